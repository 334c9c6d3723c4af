#pragma once
#include "MibSchema.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace qrxsim {

// One table row: a cell per column of the table (absent cells have type None).
using Row = std::vector<MibValue>;

struct TableData {
    const TableDef* def = nullptr;
    std::map<Oid, Row> rows; // by index sub-identifiers
};

// The agent's instances: scalar values and table rows, in OID order.
class MibStore {
public:
    explicit MibStore(const MibSchema& schema);

    const MibSchema& Schema() const { return schema_; }

    enum class Miss { None, NoSuchObject, NoSuchInstance };
    // Exact instance (GET). Not-accessible objects are not there.
    const MibValue* Get(const Oid& instance, Miss& miss) const;
    // The first instance after `from` (or at it when `inclusive`) whose OID
    // begins with `limit` (GETNEXT). False when there is none.
    bool Next(const Oid& from, bool inclusive, const Oid& limit, Oid& outName, MibValue& outValue) const;

    // Stores a value at an instance, creating the table row if needed; the
    // value must fit the schema. Used by the data loader and generators.
    bool Put(const Oid& instance, MibValue value, std::string& error);
    // Checks a value against an object's type and limits; returns an SNMP
    // error status (0 when it fits).
    static int CheckValue(const ObjectDef& object, const MibValue& value);

    MibValue* Scalar(const ObjectDef* scalar);
    MibValue* Scalar(const std::string& name);
    TableData* Table(const TableDef* def);
    TableData* Table(const std::string& name);
    // A cell by column name; null when the row or the cell is missing.
    MibValue* Cell(const std::string& columnName, const Oid& index);
    // Cells derived from the index (columns with fromindex) for a row.
    static void FillFromIndex(const TableDef& def, const Oid& index, Row& row);

private:
    const MibSchema& schema_;
    std::unordered_map<const ObjectDef*, MibValue> scalars_;
    std::unordered_map<const TableDef*, TableData> tables_;
};

} // namespace qrxsim
