#pragma once
#include "snmp/Syntax.h"
#include "viewer/ViewerTables.h"
#include "views/RowText.h"

#include <QString>
#include <QStringList>
#include <optional>

// How the viewer shows, orders and rates the values it read. Pure functions:
// the grid, the copy and the export all go through them.

// The text of a value in a column: numbers in decimal, enumerations as
// "name(n)", time ticks as a duration, addresses dotted, MAC addresses as
// "00:A0:C9:12:34:56", display strings as text (hex when not printable),
// other octet strings as hex pairs. The three SNMP exceptions say what they
// are ("noSuchInstance").
QString ViewerValueText(const ViewerColumn& column, const SnmpValue& value);

// Orders two cells of the same column: numbers as numbers (signed and
// unsigned, whatever their width), addresses and octet strings octet by
// octet, object identifiers by sub-identifier, texts by their text. A missing
// value comes first. Returns <0, 0, >0.
int CompareViewerValues(const SnmpValue* a, const SnmpValue* b);
// Instances (the index) compared sub-identifier by sub-identifier.
int CompareOids(const Oid& a, const Oid& b);

// Per-second rate of a counter from two readings `seconds` apart. A reading
// lower than the one before is a wrap of the counter's width (2^32 for
// Counter32, 2^64 for Counter64). nullopt when either is no counter of that
// type, the types differ, or no time passed.
std::optional<double> CounterRate(const SnmpValue& previous, const SnmpValue& current, double seconds);
