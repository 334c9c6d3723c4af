/*
 * Runs net-snmp's command-line tools as child processes with MIB loading off and collects their
 * exit code and output. The helpers fix v2c, a two-second timeout and one retry, and the walk
 * helper turns printed lines into instance OIDs.
 */
#include "tests/support/NetSnmpTools.h"

#include <QProcess>
#include <QProcessEnvironment>

ToolResult RunNetSnmpTool(const QString& tool, const QStringList& args, int timeoutMs) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Empty MIBS and MIBDIRS together with -m "" keep the tools from loading MIB files, so output
    // stays numeric whatever is installed.
    env.insert("MIBS", "");
    env.insert("MIBDIRS", "");
    p.setProcessEnvironment(env);
    p.start(tool, QStringList{"-m", "", "-On"} + args);
    ToolResult r;
    if (!p.waitForStarted(5000)) {
        r.err = tool + " did not start";
        return r;
    }
    const bool finished = p.waitForFinished(timeoutMs);
    if (!finished)
        p.kill();
    // A timeout and a crash both give -1, as ToolResult documents; output read before the kill is
    // still returned.
    r.exitCode = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    if (!finished)
        r.err += tool + " did not finish";
    return r;
}

QString SnmpGetValue(const QString& target, const QString& oid) {
    const ToolResult r =
        RunNetSnmpTool("snmpget", {"-Oqv", "-v2c", "-c", "fennel", "-t", "2", "-r", "1", target, oid}, 10000);
    // The timeout is recognised by the text appended to err, since exit code -1 also covers a
    // crash or a failed start.
    if (r.err.contains("did not finish"))
        return "(snmpget did not finish)";
    return r.out.trimmed();
}

ToolResult SnmpSet(const QString& target, const QStringList& varbinds) {
    return RunNetSnmpTool("snmpset",
                          QStringList{"-v2c", "-c", "harbour", "-t", "2", "-r", "1", target} + varbinds);
}

QStringList SnmpWalkInstances(const QString& target, const QString& subtree) {
    const ToolResult r =
        RunNetSnmpTool("snmpwalk", {"-v2c", "-c", "fennel", "-t", "2", "-r", "1", target, subtree});
    QStringList instances;
    // Under -On each value line starts with a dot; exception lines are dropped, and the first
    // space-separated field minus its dot is the instance, so ".1.3.6.1.2.1.1.1.0 = STRING: x"
    // gives "1.3.6.1.2.1.1.1.0".
    for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts))
        if (line.startsWith('.') && !line.contains("No Such") && !line.contains("No more variables"))
            instances << line.section(' ', 0, 0).mid(1);
    return instances;
}
