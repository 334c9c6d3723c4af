/*
 * Reads MIB schema text files line by line into table and object definitions, then checks and
 * indexes them as a whole. LoadFile tokenizes each line and handles root, table, scalar and column
 * lines. It attaches columns to the most recent table and keeps each table's columns sorted by
 * number. Finish is called once every file is read: it resolves row-status and delete columns to
 * positions, builds the OID map, rejects duplicate or nested OIDs and merges the declared roots.
 * Resolve and DecodeIndex then map an instance to its object and split a table index into parts.
 */
#include "MibSchema.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace qrxsim {

namespace {

// Maps the access words of the schema files to Access values.
struct Access1 {
    const char* name;
    Access access;
};
constexpr Access1 kAccessNames[] = {{"na", Access::NotAccessible},
                                    {"ro", Access::ReadOnly},
                                    {"rw", Access::ReadWrite},
                                    {"rc", Access::ReadCreate}};

struct IndexKindName {
    const char* name;
    IndexPart::Kind kind;
};
// Index component words; mac is handled apart in ParseIndex as a fixed part of six.
constexpr IndexKindName kIndexKinds[] = {
    {"integer", IndexPart::Kind::Integer},           {"octets", IndexPart::Kind::Octets},
    {"implied", IndexPart::Kind::Implied},           {"fixed", IndexPart::Kind::Fixed},
    {"ipaddress", IndexPart::Kind::IpAddress},       {"oid", IndexPart::Kind::ObjectId},
    {"impliedoid", IndexPart::Kind::ImpliedObjectId}};

// Accepts only a whole decimal integer: "12" passes, while "12x", "", "+1" and values that
// overflow fail.
bool ParseInt(std::string_view s, int64_t& out) {
    if (s.empty())
        return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Splits a line at blanks; a double-quoted stretch ("a b") stays in one token
// without its quotes, and a "#" that starts a token starts a comment. Returns
// false on an unterminated quote.
bool Tokenize(const std::string& line, std::vector<std::string>& out) {
    std::string cur;
    bool inToken = false, quoted = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                cur += c;
            continue;
        }
        // So "x a#b #c" gives the tokens x and a#b.
        if (c == '#' && !inToken)
            break; // a comment runs to the end of the line
        // A quote marks a token even when it is empty, so "" yields one empty token; quotes inside
        // a word join, so a"b c"d gives ab cd.
        if (c == '"') {
            quoted = true;
            inToken = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inToken)
                out.push_back(cur);
            cur.clear();
            inToken = false;
        } else {
            cur += c;
            inToken = true;
        }
    }
    if (quoted)
        return false;
    if (inToken)
        out.push_back(cur);
    return true;
}

// "1..10|20..30|42" -> ranges
bool ParseRanges(std::string_view text, std::vector<Range>& out) {
    while (!text.empty()) {
        size_t bar = text.find('|');
        std::string_view part = text.substr(0, bar);
        size_t dots = part.find("..");
        Range r;
        // A lone number is a one-value range, so 42 becomes 42..42; a range with lo above hi, such
        // as 5..3, fails.
        if (dots == std::string_view::npos) {
            if (!ParseInt(part, r.lo))
                return false;
            r.hi = r.lo;
        } else if (!ParseInt(part.substr(0, dots), r.lo) || !ParseInt(part.substr(dots + 2), r.hi) ||
                   r.lo > r.hi) {
            return false;
        }
        out.push_back(r);
        if (bar == std::string_view::npos)
            break;
        text.remove_prefix(bar + 1);
    }
    // An empty text fails here unless out already held ranges from an earlier call.
    return !out.empty();
}

// "1|2:disabled|3:enabled" -> 1, 2, 3 (names are documentation)
bool ParseEnums(std::string_view text, std::vector<int64_t>& out) {
    while (!text.empty()) {
        size_t bar = text.find('|');
        std::string_view part = text.substr(0, bar);
        // Only the part before a colon counts: 2:disabled gives 2, and a name with no number
        // fails.
        std::string_view num = part.substr(0, part.find(':'));
        int64_t v = 0;
        if (!ParseInt(num, v))
            return false;
        out.push_back(v);
        if (bar == std::string_view::npos)
            break;
        text.remove_prefix(bar + 1);
    }
    return !out.empty();
}

// No ranges means no limit, so every value passes.
bool InRanges(const std::vector<Range>& ranges, int64_t v) {
    if (ranges.empty())
        return true;
    for (const auto& r : ranges)
        if (v >= r.lo && v <= r.hi)
            return true;
    return false;
}

bool ParseIndex(std::string_view text, std::vector<IndexPart>& out) {
    while (!text.empty()) {
        // split at commas outside parentheses
        size_t end = 0;
        int depth = 0;
        for (; end < text.size(); ++end) {
            if (text[end] == '(')
                ++depth;
            else if (text[end] == ')')
                --depth;
            else if (text[end] == ',' && depth == 0)
                break;
        }
        std::string_view part = text.substr(0, end);
        std::string_view arg;
        // A "(" needs a ")" closing the component; the argument is what lies between them.
        size_t paren = part.find('(');
        if (paren != std::string_view::npos) {
            if (part.back() != ')')
                return false;
            // Example: for octets(1..4) the paren is at 6, and the argument is the 4 characters
            // from 7, which are 1..4.
            arg = part.substr(paren + 1, part.size() - paren - 2);
            part = part.substr(0, paren);
        }
        IndexPart ip;
        bool known = false;
        for (const auto& k : kIndexKinds)
            if (part == k.name) {
                ip.kind = k.kind;
                known = true;
            }
        // mac stands for a fixed component of length 6.
        if (part == "mac") {
            ip.kind = IndexPart::Kind::Fixed;
            ip.fixedLength = 6;
            known = true;
        }
        if (!known)
            return false;
        if (ip.kind == IndexPart::Kind::Fixed && part != "mac") {
            int64_t n = 0;
            // A fixed component needs a length from 1 to 128 in its parentheses, so fixed(4) takes
            // four sub-identifiers.
            if (!ParseInt(arg, n) || n < 1 || n > 128)
                return false;
            ip.fixedLength = static_cast<uint32_t>(n);
        } else if (!arg.empty()) {
            if (ip.kind == IndexPart::Kind::IpAddress || ip.kind == IndexPart::Kind::ObjectId)
                return false;
            if (!ParseRanges(arg, ip.ranges))
                return false;
        }
        out.push_back(ip);
        if (end >= text.size())
            break;
        text.remove_prefix(end + 1);
    }
    for (size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i].kind == IndexPart::Kind::Implied || out[i].kind == IndexPart::Kind::ImpliedObjectId)
            return false; // only the last component may be implied
    return !out.empty();
}

} // namespace

// Splits an index suffix into one Oid per index component, in order, and fails unless the
// components use up the suffix exactly. Octets and oid parts carry a length sub-identifier in
// front, which is consumed but not kept. Byte-valued parts may hold only sub-identifiers up to
// 255. Example: with index integer,octets, the suffix 7.3.97.98.99 gives 7 and 97.98.99.
std::optional<std::vector<Oid>> TableDef::DecodeIndex(const Oid& suffix) const {
    std::vector<Oid> parts;
    size_t at = 0;
    auto octetsOk = [&](size_t from, size_t n) {
        for (size_t i = from; i < from + n; ++i)
            if (suffix[i] > 255)
                return false;
        return true;
    };
    for (const auto& ip : index) {
        // Each case checks take and skip against left, so at never passes suffix.size() and this
        // subtraction cannot wrap.
        size_t left = suffix.size() - at;
        size_t take = 0;
        size_t skip = 0; // a length sub-id in front of the value
        switch (ip.kind) {
        case IndexPart::Kind::Integer:
            if (left < 1 || !InRanges(ip.ranges, suffix[at]))
                return std::nullopt;
            take = 1;
            break;
        case IndexPart::Kind::Octets:
        case IndexPart::Kind::ObjectId:
            // The length must not exceed what follows it: with 3 left, a length of 2 passes and 3
            // fails.
            if (left < 1 || suffix[at] > left - 1)
                return std::nullopt;
            skip = 1;
            take = suffix[at];
            if (ip.kind == IndexPart::Kind::Octets &&
                (!octetsOk(at + 1, take) || !InRanges(ip.ranges, static_cast<int64_t>(take))))
                return std::nullopt;
            break;
        case IndexPart::Kind::Implied:
            // An implied part takes everything left, which is why it must come last; zero bytes
            // are allowed unless a range forbids them.
            take = left;
            if (!octetsOk(at, take) || !InRanges(ip.ranges, static_cast<int64_t>(take)))
                return std::nullopt;
            break;
        case IndexPart::Kind::ImpliedObjectId:
            // Sub-identifiers of any size: an object identifier to the end.
            take = left;
            if (take < 1 || !InRanges(ip.ranges, static_cast<int64_t>(take)))
                return std::nullopt;
            break;
        case IndexPart::Kind::Fixed:
            take = ip.fixedLength;
            if (left < take || !octetsOk(at, take))
                return std::nullopt;
            break;
        case IndexPart::Kind::IpAddress:
            take = 4;
            if (left < take || !octetsOk(at, take))
                return std::nullopt;
            break;
        }
        at += skip;
        parts.emplace_back(suffix.begin() + at, suffix.begin() + at + take);
        at += take;
    }
    // Sub-identifiers left over after the last component mean the suffix does not fit this index.
    if (at != suffix.size())
        return std::nullopt;
    return parts;
}

// Linear search by column number; nullptr when the table has no such column.
const ObjectDef* TableDef::ColumnByNumber(uint32_t number) const {
    for (auto* c : columns)
        if (c->column == number)
            return c;
    return nullptr;
}

// The column's place in a row, or -1 for an unknown number.
int TableDef::PositionOf(uint32_t number) const {
    const ObjectDef* c = ColumnByNumber(number);
    return c ? c->position : -1;
}

// Parses one schema file into tables_, objects_ and byName_, and stops at the first bad line with
// error set to path:line: message. A column line belongs to the table declared most recently, and
// a scalar line ends that table. Tables and scalars must lie under a root declared earlier in the
// same file.
bool MibSchema::LoadFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    std::vector<Oid> fileRoots;
    TableDef* table = nullptr;
    std::string line;
    int lineNo = 0;
    // Always returns false, so each error path can return fail(...) directly.
    auto fail = [&](const std::string& what) {
        error = path + ":" + std::to_string(lineNo) + ": " + what;
        return false;
    };
    auto underRoot = [&](const Oid& oid) {
        for (const auto& r : fileRoots)
            if (OidHasPrefix(oid, r))
                return true;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        std::vector<std::string> tok;
        if (!Tokenize(line, tok))
            return fail("unterminated quote");
        if (tok.empty())
            continue;
        const std::string& kw = tok[0];
        if (kw == "root") {
            if (tok.size() != 2)
                return fail("expected: root OID");
            auto oid = ParseOid(tok[1]);
            if (!oid)
                return fail("bad OID \"" + tok[1] + "\"");
            fileRoots.push_back(*oid);
            // declaredRoots_ keeps every root across files, with its file and line, for Finish to
            // merge.
            declaredRoots_.emplace_back(*oid, path + ":" + std::to_string(lineNo));
            continue;
        }
        if (kw == "table") {
            if (tok.size() < 3)
                return fail("expected: table NAME ENTRY-OID index=... [rowstatus=N] [create=implicit] "
                            "[delete=N:V]");
            auto t = std::make_unique<TableDef>();
            t->name = tok[1];
            t->file = path;
            t->line = lineNo;
            auto oid = ParseOid(tok[2]);
            if (!oid)
                return fail("bad OID \"" + tok[2] + "\"");
            if (!underRoot(*oid))
                return fail("table " + t->name + " lies under no root of this file");
            t->entry = *oid;
            // Zero stands for no such column, which Finish reads as absent.
            int64_t rowStatusCol = 0, deleteCol = 0;
            for (size_t i = 3; i < tok.size(); ++i) {
                const std::string& a = tok[i];
                size_t eq = a.find('=');
                // An attribute with no "=" gets an empty value, so a bare index fails as a bad
                // index and a bare create fails as an unknown attribute.
                std::string key = a.substr(0, eq), val = eq == std::string::npos ? "" : a.substr(eq + 1);
                if (key == "index") {
                    if (!ParseIndex(val, t->index))
                        return fail("bad index \"" + val + "\"");
                } else if (key == "rowstatus") {
                    if (!ParseInt(val, rowStatusCol) || rowStatusCol < 1)
                        return fail("bad rowstatus column \"" + val + "\"");
                } else if (key == "create" && val == "implicit") {
                    t->implicitCreate = true;
                } else if (key == "delete") {
                    size_t colon = val.find(':');
                    // delete=3:6 gives column 3 and deleteValue 6; a missing colon or a column
                    // below 1 fails.
                    if (colon == std::string::npos || !ParseInt(val.substr(0, colon), deleteCol) ||
                        deleteCol < 1 || !ParseInt(val.substr(colon + 1), t->deleteValue))
                        return fail("bad delete \"" + val + "\" (expected COLUMN:VALUE)");
                } else {
                    return fail("unknown table attribute \"" + a + "\"");
                }
            }
            if (t->index.empty())
                return fail("table " + t->name + " needs index=");
            // Columns follow; the row-status and delete columns are resolved
            // once every file is read.
            t->rowStatusColumn = static_cast<uint32_t>(std::min<int64_t>(rowStatusCol, UINT32_MAX));
            t->deleteColumn = static_cast<uint32_t>(std::min<int64_t>(deleteCol, UINT32_MAX));
            // The column lines that follow attach to this table.
            table = t.get();
            tables_.push_back(std::move(t));
            continue;
        }
        if (kw == "scalar" || kw == "column") {
            bool isColumn = kw == "column";
            if (tok.size() < 5)
                return fail(isColumn ? "expected: column NAME NUMBER TYPE ACCESS [attr=value ...]"
                                     : "expected: scalar NAME OID TYPE ACCESS [attr=value ...]");
            if (isColumn && !table)
                return fail("column outside a table");
            auto o = std::make_unique<ObjectDef>();
            o->name = tok[1];
            o->file = path;
            o->line = lineNo;
            if (isColumn) {
                int64_t n = 0;
                // Column numbers run from 1 to UINT32_MAX and must be unique within the table.
                if (!ParseInt(tok[2], n) || n < 1 || n > UINT32_MAX)
                    return fail("bad column number \"" + tok[2] + "\"");
                o->column = static_cast<uint32_t>(n);
                if (table->ColumnByNumber(o->column))
                    return fail("column " + tok[2] + " declared twice in " + table->name);
                // A column's OID is the entry OID plus its number, so it needs no root check of
                // its own.
                o->oid = table->entry;
                o->oid.push_back(o->column);
                o->table = table;
            } else {
                // A scalar closes the current table, so a column after it fails as outside a
                // table.
                table = nullptr;
                auto oid = ParseOid(tok[2]);
                if (!oid)
                    return fail("bad OID \"" + tok[2] + "\"");
                o->oid = *oid;
                if (!underRoot(o->oid))
                    return fail("scalar " + o->name + " lies under no root of this file");
            }
            auto type = ValueTypeFromName(tok[3]);
            if (!type || *type == ValueType::Null)
                return fail("unknown type \"" + tok[3] + "\"");
            o->type = *type;
            bool accessKnown = false;
            for (const auto& a : kAccessNames)
                if (tok[4] == a.name) {
                    o->access = a.access;
                    accessKnown = true;
                }
            if (!accessKnown)
                return fail("unknown access \"" + tok[4] + "\" (na, ro, rw, rc)");
            // Attributes may repeat: range, size and enum lists then grow, while default, grow and
            // fromindex keep the last value.
            for (size_t i = 5; i < tok.size(); ++i) {
                const std::string& a = tok[i];
                size_t eq = a.find('=');
                if (eq == std::string::npos)
                    return fail("expected attr=value, got \"" + a + "\"");
                std::string key = a.substr(0, eq), val = a.substr(eq + 1);
                if (key == "range") {
                    if (!ParseRanges(val, o->ranges))
                        return fail("bad range \"" + val + "\"");
                } else if (key == "size") {
                    // Sizes are lengths, so the first range must not start below zero.
                    if (!ParseRanges(val, o->sizes) || o->sizes.front().lo < 0)
                        return fail("bad size \"" + val + "\"");
                } else if (key == "enum") {
                    if (!ParseEnums(val, o->enums))
                        return fail("bad enum \"" + val + "\"");
                } else if (key == "default" || key == "defaultx") {
                    std::string why;
                    auto v = ParseValueText(o->type, key == "defaultx", val, why);
                    if (!v)
                        return fail("bad default: " + why);
                    o->defaultValue = *v;
                } else if (key == "grow") {
                    int64_t n = 0;
                    // grow is a per-second amount from 1 to 1000000000, for counters only.
                    if (o->type != ValueType::Counter32 && o->type != ValueType::Counter64)
                        return fail("grow is for counter32 and counter64 objects");
                    if (!ParseInt(val, n) || n < 1 || n > 1000000000)
                        return fail("bad grow \"" + val + "\"");
                    o->growPerSecond = static_cast<uint64_t>(n);
                } else if (key == "fromindex" && isColumn) {
                    int64_t n = 0;
                    if (!ParseInt(val, n) || n < 1 || n > static_cast<int64_t>(table->index.size()))
                        return fail("bad fromindex \"" + val + "\"");
                    o->fromIndex = static_cast<int>(n);
                } else {
                    return fail("unknown attribute \"" + key + "\"");
                }
            }
            // Names are unique across every file loaded into this schema, for scalars and columns
            // alike.
            if (!byName_.emplace(o->name, o.get()).second)
                return fail("name " + o->name + " declared twice");
            if (isColumn) {
                auto& cols = table->columns;
                // Inserting at the sorted place keeps columns ordered by number, and every
                // position is renumbered: adding column 2 to columns 1 and 5 moves column 5 from
                // position 1 to 2.
                auto at = std::lower_bound(cols.begin(), cols.end(), o->column,
                                           [](const ObjectDef* c, uint32_t n) { return c->column < n; });
                cols.insert(at, o.get());
                for (size_t p = 0; p < cols.size(); ++p)
                    cols[p]->position = static_cast<int>(p);
            }
            objects_.push_back(std::move(o));
            continue;
        }
        return fail("unknown keyword \"" + kw + "\"");
    }
    if (fileRoots.empty()) {
        lineNo = 1;
        return fail("no root declared");
    }
    return true;
}

// Every table needs at least one column. Row-status and delete columns must be writable integer
// columns, and their positions are stored on the table.
bool MibSchema::Finish(std::string& error) {
    for (auto& t : tables_) {
        auto where = t->file + ":" + std::to_string(t->line) + ": ";
        if (t->columns.empty()) {
            error = where + "table " + t->name + " has no columns";
            return false;
        }
        if (t->rowStatusColumn) {
            uint32_t col = t->rowStatusColumn;
            const ObjectDef* c = t->ColumnByNumber(col);
            if (!c || c->type != ValueType::Integer || !c->writable()) {
                error = where + "rowstatus column " + std::to_string(col) + " is no writable integer column";
                return false;
            }
            t->rowStatusPos = c->position;
        }
        if (t->deleteColumn) {
            uint32_t col = t->deleteColumn;
            const ObjectDef* c = t->ColumnByNumber(col);
            if (!c || c->type != ValueType::Integer || !c->writable()) {
                error = where + "delete column " + std::to_string(col) + " is no writable integer column";
                return false;
            }
            t->deletePos = c->position;
        }
    }
    // Rebuilt from scratch, so calling Finish again after loading more files takes in every
    // object.
    byOid_.clear();
    for (auto& o : objects_) {
        // When two objects share an OID, the error names the one later in objects_ and the one
        // already in the map.
        auto [it, fresh] = byOid_.emplace(o->oid, o.get());
        if (!fresh) {
            error = o->file + ":" + std::to_string(o->line) + ": " + o->name + " has the OID of " +
                    it->second->name;
            return false;
        }
    }
    // No object may lie inside another one's subtree: instances would be ambiguous.
    const ObjectDef* prev = nullptr;
    for (auto& [oid, o] : byOid_) {
        if (prev && OidHasPrefix(oid, prev->oid)) {
            error = o->file + ":" + std::to_string(o->line) + ": " + o->name + " lies inside " + prev->name;
            return false;
        }
        prev = o;
    }
    // Columns lie under their entry by construction, so only scalars are checked against each
    // table's entry OID.
    for (auto& t : tables_)
        for (auto& [oid, o] : byOid_)
            if (!o->table && OidHasPrefix(oid, t->entry)) {
                error = o->file + ":" + std::to_string(o->line) + ": scalar " + o->name +
                        " lies inside table " + t->name;
                return false;
            }
    roots_.clear();
    std::vector<Oid> all;
    for (auto& [r, where] : declaredRoots_)
        all.push_back(r);
    std::sort(all.begin(), all.end());
    for (auto& r : all)
        if (roots_.empty() || !OidHasPrefix(r, roots_.back()))
            roots_.push_back(r);
    return true;
}

// Finds the object whose OID is a proper prefix of the instance. The last object at or before the
// instance in OID order is the only candidate, since Finish allows no nesting. On success the rest
// of the instance goes to suffix when one is given. An instance equal to an object's OID resolves
// to nothing. Example: object 1.3.6.1.2.1.1.1 and instance 1.3.6.1.2.1.1.1.0 give the suffix 0.
const ObjectDef* MibSchema::Resolve(const Oid& instance, Oid* suffix) const {
    auto it = byOid_.upper_bound(instance);
    if (it == byOid_.begin())
        return nullptr;
    --it;
    if (!OidHasPrefix(instance, it->first) || instance.size() == it->first.size())
        return nullptr;
    if (suffix)
        suffix->assign(instance.begin() + it->first.size(), instance.end());
    return it->second;
}

// nullptr for a name that no loaded file declared.
const ObjectDef* MibSchema::Object(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

// Linear search over tables in load order; nullptr when absent.
const TableDef* MibSchema::Table(const std::string& name) const {
    for (auto& t : tables_)
        if (t->name == name)
            return t.get();
    return nullptr;
}

} // namespace qrxsim
