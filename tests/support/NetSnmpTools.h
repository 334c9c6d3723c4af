#pragma once
#include <QString>
#include <QStringList>

// net-snmp's command-line tools as the tests' independent view of an agent:
// numeric OIDs (-On), no MIB files read.
struct ToolResult {
    int exitCode = -1; // -1: did not start, crashed or did not finish
    QString out;
    QString err;
    QString all() const { return out + err; }
};

// Runs `tool` ("snmpget", "snmpwalk", ...) with `args` after "-m '' -On".
ToolResult RunNetSnmpTool(const QString& tool, const QStringList& args, int timeoutMs = 120000);

// One instance's value as `snmpget -Oqv` prints it over v2c with the read
// community "fennel", trimmed; "(snmpget did not finish)" when it hangs.
QString SnmpGetValue(const QString& target, const QString& oid);

// snmpset of `varbinds` ("OID", "type", "value", ...) over v2c with the
// write community "harbour".
ToolResult SnmpSet(const QString& target, const QStringList& varbinds);

// The instances snmpwalk finds under `subtree` over v2c with the read
// community "fennel" (numeric, without the leading dot); none for an empty
// subtree.
QStringList SnmpWalkInstances(const QString& target, const QString& subtree);
