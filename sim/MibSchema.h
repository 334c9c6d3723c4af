#pragma once
#include "MibValue.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qrxsim {

struct Range {
    int64_t lo = 0;
    int64_t hi = 0;
};

enum class Access : uint8_t { NotAccessible, ReadOnly, ReadWrite, ReadCreate };

struct TableDef;

// A scalar or a table column, as the schema declares it.
struct ObjectDef {
    std::string name;
    Oid oid;
    ValueType type = ValueType::Integer;
    Access access = Access::ReadOnly;
    std::vector<Range> ranges;  // allowed numbers (empty: any)
    std::vector<Range> sizes;   // allowed octet-string lengths (empty: any)
    std::vector<int64_t> enums; // allowed numbers of an enumeration (empty: any)
    std::optional<MibValue> defaultValue;
    int fromIndex = 0;          // 1-based index component this column repeats (0: none)
    uint64_t growPerSecond = 0; // a counter that goes up by this much a second while the agent runs
    TableDef* table = nullptr;  // null for a scalar
    int position = -1;          // cell position within a row
    uint32_t column = 0;        // column number (last arc of `oid`)
    std::string file;
    int line = 0;

    bool writable() const { return access == Access::ReadWrite || access == Access::ReadCreate; }
    bool readable() const { return access != Access::NotAccessible; }
};

struct IndexPart {
    enum class Kind : uint8_t { Integer, Octets, Implied, Fixed, IpAddress, ObjectId, ImpliedObjectId };
    Kind kind = Kind::Integer;
    std::vector<Range> ranges; // value range (Integer) or length range (Octets, Implied, ImpliedObjectId)
    uint32_t fixedLength = 0;  // Fixed
};

struct TableDef {
    std::string name;
    Oid entry;
    std::vector<IndexPart> index;
    std::vector<ObjectDef*> columns; // by column number
    int rowStatusPos = -1;           // position of the RowStatus column
    bool implicitCreate = false;     // a set on a missing row creates it (static filtering tables)
    int deletePos = -1;              // setting this column to `deleteValue` removes the row
    int64_t deleteValue = 0;
    uint32_t rowStatusColumn = 0; // as declared; resolved to positions by MibSchema::Finish
    uint32_t deleteColumn = 0;
    std::string file;
    int line = 0;

    // The index components of an instance suffix (each component's sub-ids);
    // nullopt when the suffix is no valid index of this table.
    std::optional<std::vector<Oid>> DecodeIndex(const Oid& suffix) const;
    const ObjectDef* ColumnByNumber(uint32_t number) const;
    int PositionOf(uint32_t number) const;
};

// Everything the agent needs to know beyond the values: which objects exist,
// their types, access, value limits, table indexes and row handling. Loaded
// from one schema file per MIB group; see sim/data/README.md for the syntax.
class MibSchema {
public:
    // Reads one schema file and adds its objects. On a fault returns false
    // and sets `error` to "FILE:LINE: what".
    bool LoadFile(const std::string& path, std::string& error);
    // Checks what spans files (overlapping objects, roots). Call once after
    // the last LoadFile.
    bool Finish(std::string& error);

    // The object whose OID is a prefix of `instance` (scalar or column), with
    // the remaining sub-identifiers in `suffix`.
    const ObjectDef* Resolve(const Oid& instance, Oid* suffix = nullptr) const;
    const ObjectDef* Object(const std::string& name) const;
    const TableDef* Table(const std::string& name) const;
    const std::map<Oid, const ObjectDef*>& Objects() const { return byOid_; }
    const std::vector<std::unique_ptr<TableDef>>& Tables() const { return tables_; }
    // The subtrees to register with the agent, none inside another.
    const std::vector<Oid>& Roots() const { return roots_; }

private:
    std::vector<std::unique_ptr<ObjectDef>> objects_;
    std::vector<std::unique_ptr<TableDef>> tables_;
    std::map<Oid, const ObjectDef*> byOid_;
    std::map<std::string, const ObjectDef*> byName_;
    std::vector<std::pair<Oid, std::string>> declaredRoots_; // root, "file:line"
    std::vector<Oid> roots_;
};

} // namespace qrxsim
