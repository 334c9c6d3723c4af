#pragma once
#include "snmp/Syntax.h"

#include <QString>
#include <span>

// The standard MIB groups and tables the built-in viewer shows, as data: one
// ViewerEntry per table argument ("/TMIB_IFTable"), each made of sections
// that are either a scalar group (name/value rows) or a table (a grid with
// one row per instance). Nothing here is code per table.
//
//   const ViewerEntry* e = FindViewerEntry(QStringLiteral("/TMIB_IFTable"));
//   for (const ViewerSection& s : e->Sections) ... s.Columns ...

// One object: its name and OID as the standard MIB gives them, the syntax
// code that decides how a value is shown, sorted and rated (SynCounter and
// SynCounter64 have a per-second view), and for enumerations the names of
// the values ("1:up|2:down").
struct ViewerColumn {
    const char* Name = "";
    const char* Oid = ""; // the scalar's OID (without ".0") or the column's OID
    int32_t Syntax = SynInteger;
    const char* Enum = nullptr;
};

enum class SectionKind { Group, Table };

struct ViewerSection {
    const char* Title = "";
    SectionKind Kind = SectionKind::Table;
    std::span<const ViewerColumn> Columns;
};

struct ViewerEntry {
    const char* Argument = ""; // "/T" group "_" table, as the menu passes it
    const char* Title = "";    // the menu's caption
    std::span<const ViewerSection> Sections;
};

std::span<const ViewerEntry> ViewerEntries();
// The entry for a table argument ("/TMIB_ARP"), compared exactly; nullptr
// when there is none.
const ViewerEntry* FindViewerEntry(const QString& argument);
// The name of value `value` of a column's enumeration; "" when it has none.
QString EnumName(const ViewerColumn& column, int64_t value);
// Whether a column's values are counters (rates make sense).
inline bool IsCounterColumn(const ViewerColumn& column) {
    return column.Syntax == SynCounter || column.Syntax == SynCounter64;
}
