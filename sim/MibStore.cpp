/*
 * Holds the agent's instance values on top of a MibSchema: scalar values keyed by their ObjectDef,
 * and table rows keyed by TableDef, each row a vector of cells indexed by column position. Get and
 * Next answer GET and GETNEXT by walking the schema's OID-ordered object map and then looking up
 * the scalar or the ordered row map. Put checks a value with CheckValue and the row index with
 * DecodeIndex before storing it. The store keeps only a reference to the schema, so the schema
 * must outlive it.
 */
#include "MibStore.h"

#include "ErrorStatus.h"

#include <algorithm>

namespace qrxsim {

namespace {

// An empty list puts no limit on the value; otherwise v must fall inside at least one closed
// interval, e.g. ranges {1..5, 10..10} accept 10 and reject 7.
bool InRanges(const std::vector<Range>& ranges, int64_t v) {
    if (ranges.empty())
        return true;
    return std::any_of(ranges.begin(), ranges.end(), [v](const Range& r) { return v >= r.lo && v <= r.hi; });
}

// Integer is kept as two's complement in `num`, so asInt brings back negatives; the unsigned types
// are read from `num` as they are.
int64_t Numeric(const MibValue& v) {
    return v.type == ValueType::Integer ? v.asInt() : static_cast<int64_t>(v.num);
}

bool IsNumeric(ValueType t) {
    return t == ValueType::Integer || t == ValueType::Counter32 || t == ValueType::Gauge32 ||
           t == ValueType::TimeTicks || t == ValueType::Counter64;
}

} // namespace

// Every schema table gets an entry here, so the tables_.at calls in Get and Next always find one.
// A scalar starts with its schema default; a scalar without one has no entry until Put or Scalar
// adds it.
MibStore::MibStore(const MibSchema& schema) : schema_(schema) {
    for (auto& t : schema.Tables())
        tables_[t.get()].def = t.get();
    for (auto& [oid, o] : schema.Objects())
        if (!o->table && o->defaultValue)
            scalars_[o] = *o->defaultValue;
}

// The order of checks decides which status comes back: type, then length, then range and enum. An
// ObjectId's length counts sub-identifiers (4 bytes each), so a 3-arc OID held in 12 bytes has
// length 3. A number must pass both the ranges and, when it is non-empty, the enum list.
int MibStore::CheckValue(const ObjectDef& o, const MibValue& v) {
    if (v.type != o.type)
        return kWrongType;
    if (v.type == ValueType::OctetString || v.type == ValueType::ObjectId) {
        int64_t len = v.type == ValueType::OctetString ? static_cast<int64_t>(v.bytes.size())
                                                       : static_cast<int64_t>(v.bytes.size() / 4);
        if (!InRanges(o.sizes, len))
            return kWrongLength;
    }
    if (v.type == ValueType::IpAddress && v.bytes.size() != 4)
        return kWrongLength;
    if (IsNumeric(v.type)) {
        int64_t n = Numeric(v);
        if (!InRanges(o.ranges, n))
            return kWrongValue;
        if (!o.enums.empty() && std::find(o.enums.begin(), o.enums.end(), n) == o.enums.end())
            return kWrongValue;
    }
    return kNoError;
}

const MibValue* MibStore::Get(const Oid& instance, Miss& miss) const {
    // The miss kind starts at NoSuchObject and becomes NoSuchInstance once the OID is known to
    // name a readable object.
    miss = Miss::NoSuchObject;
    Oid suffix;
    const ObjectDef* o = schema_.Resolve(instance, &suffix);
    if (!o) {
        auto it = schema_.Objects().find(instance);
        if (it != schema_.Objects().end() && it->second->readable())
            miss = Miss::NoSuchInstance; // the object itself, without an instance
        return nullptr;
    }
    if (!o->readable())
        return nullptr;
    miss = Miss::NoSuchInstance;
    if (!o->table) {
        // A scalar has only the instance .0; any other suffix, such as .1 or .0.0, is
        // NoSuchInstance.
        if (suffix != Oid{0})
            return nullptr;
        auto it = scalars_.find(o);
        if (it == scalars_.end() || !it->second.present())
            return nullptr;
        miss = Miss::None;
        return &it->second;
    }
    const TableData& td = tables_.at(o->table);
    // Rows are found by the whole suffix; a row that lacks this column's cell also answers
    // NoSuchInstance.
    auto row = td.rows.find(suffix);
    if (row == td.rows.end() || !row->second[o->position].present())
        return nullptr;
    miss = Miss::None;
    return &row->second[o->position];
}

bool MibStore::Next(const Oid& fromIn, bool inclusive, const Oid& limit, Oid& outName,
                    MibValue& outValue) const {
    Oid from = fromIn;
    // A start below the limit is moved up to the limit and made inclusive, e.g. a walk of
    // 1.3.6.1.2 from 1.3 begins at 1.3.6.1.2 itself.
    if (from < limit) {
        from = limit;
        inclusive = true;
    }
    const auto& objects = schema_.Objects();
    // upper_bound gives the first object after `from`; stepping back is needed when `from` lies
    // inside the previous object, e.g. at one of a column's rows, whose later rows must still be
    // visited.
    auto it = objects.upper_bound(from);
    if (it != objects.begin() && OidHasPrefix(from, std::prev(it)->first))
        --it; // `from` lies inside this object's instances
    for (; it != objects.end(); ++it) {
        const Oid& oid = it->first;
        const ObjectDef* o = it->second;
        // Objects outside `limit` are skipped while they sort before it; the first one after it
        // ends the scan, because the map is in OID order.
        if (!OidHasPrefix(oid, limit)) {
            if (oid > limit)
                break;
            continue;
        }
        if (!o->readable())
            continue;
        if (!o->table) {
            auto v = scalars_.find(o);
            if (v == scalars_.end() || !v->second.present())
                continue;
            Oid inst = oid;
            inst.push_back(0);
            // The scalar's only instance is returned when it lies strictly after `from`, or equals
            // it on an inclusive step.
            if (inst > from || (inclusive && inst == from)) {
                outName = std::move(inst);
                outValue = v->second;
                return true;
            }
            continue;
        }
        const TableData& td = tables_.at(o->table);
        auto row = td.rows.begin();
        // Only when `from` is inside this column do rows start after its index suffix (lower_bound
        // keeps an exact match on an inclusive step); otherwise every row of the column comes
        // after `from`.
        if (OidHasPrefix(from, oid)) {
            Oid suffix(from.begin() + oid.size(), from.end());
            row = inclusive ? td.rows.lower_bound(suffix) : td.rows.upper_bound(suffix);
        }
        for (; row != td.rows.end(); ++row) {
            const MibValue& cell = row->second[o->position];
            // Absent cells of a sparse row are passed over, so the walk moves to the next row or
            // the next column.
            if (!cell.present())
                continue;
            outName = oid;
            outName.insert(outName.end(), row->first.begin(), row->first.end());
            outValue = cell;
            return true;
        }
    }
    return false;
}

// The type test repeats the one in CheckValue in order to give a readable message; CheckValue then
// reports only length or range/enum faults.
bool MibStore::Put(const Oid& instance, MibValue value, std::string& error) {
    Oid suffix;
    const ObjectDef* o = schema_.Resolve(instance, &suffix);
    if (!o) {
        error = "no object of the schema holds " + OidText(instance);
        return false;
    }
    if (!o->readable()) {
        error = o->name + " is not-accessible and holds no values";
        return false;
    }
    if (value.type != o->type) {
        error = std::string("type ") + ValueTypeName(value.type) + " does not match " + o->name + " (" +
                ValueTypeName(o->type) + ")";
        return false;
    }
    if (int e = CheckValue(*o, value)) {
        error = "value out of the limits of " + o->name + (e == kWrongLength ? " (length)" : " (range/enum)");
        return false;
    }
    if (!o->table) {
        if (suffix != Oid{0}) {
            error = "scalar " + o->name + " has only the instance .0";
            return false;
        }
        scalars_[o] = std::move(value);
        return true;
    }
    // The index is checked before any row is made, so a malformed suffix never becomes a row.
    if (!o->table->DecodeIndex(suffix)) {
        error = "\"" + OidText(suffix) + "\" is no valid index of " + o->table->name;
        return false;
    }
    TableData& td = tables_[o->table];
    // A new row gets one empty (None) cell per column, so every column position indexes it; cells
    // derived from the index are not filled here.
    auto [row, fresh] = td.rows.try_emplace(suffix);
    if (fresh)
        row->second.resize(o->table->columns.size());
    row->second[o->position] = std::move(value);
    return true;
}

void MibStore::FillFromIndex(const TableDef& def, const Oid& index, Row& row) {
    auto parts = def.DecodeIndex(index);
    if (!parts)
        return;
    for (const ObjectDef* c : def.columns) {
        if (!c->fromIndex || row[c->position].present())
            continue;
        const Oid& part = (*parts)[c->fromIndex - 1];
        if (c->type == ValueType::OctetString) {
            std::string s;
            for (uint32_t b : part)
                s += static_cast<char>(b);
            row[c->position] = MibValue::Octets(std::move(s));
        } else if (c->type == ValueType::IpAddress && part.size() == 4) {
            row[c->position] = MibValue::Ip((part[0] << 24) | (part[1] << 16) | (part[2] << 8) | part[3]);
        } else if (c->type == ValueType::ObjectId) {
            row[c->position] = MibValue::FromOid(part);
        } else if (part.size() == 1) {
            row[c->position] =
                c->type == ValueType::Integer ? MibValue::Int(part[0]) : MibValue::Unsigned(c->type, part[0]);
        }
    }
}

// operator[] creates an empty (None) value when the scalar has none yet; the pointer stays valid
// across later inserts, since unordered_map never moves its elements. Null for a null object or a
// table column.
MibValue* MibStore::Scalar(const ObjectDef* scalar) {
    if (!scalar || scalar->table)
        return nullptr;
    return &scalars_[scalar];
}

MibValue* MibStore::Scalar(const std::string& name) {
    return Scalar(schema_.Object(name));
}

TableData* MibStore::Table(const TableDef* def) {
    if (!def)
        return nullptr;
    auto it = tables_.find(def);
    return it == tables_.end() ? nullptr : &it->second;
}

TableData* MibStore::Table(const std::string& name) {
    return Table(schema_.Table(name));
}

// Null when the name is no column or the row is missing; for an existing row the pointer may reach
// a None cell, which present() tells apart.
MibValue* MibStore::Cell(const std::string& columnName, const Oid& index) {
    const ObjectDef* c = schema_.Object(columnName);
    if (!c || !c->table)
        return nullptr;
    TableData* td = Table(c->table);
    auto row = td->rows.find(index);
    if (row == td->rows.end())
        return nullptr;
    return &row->second[c->position];
}

} // namespace qrxsim
