#pragma once
#include <QFile>
#include <QString>
#include <cstdint>

// A device settings file that points the program at an agent on `port` with
// SNMP v2c, as the host writes one per switch (the keys of v3 present and
// empty). False when it could not be written.
//   WriteV2cDeviceFile(work.filePath("127.0.0.1.cfg"), sim.port());
inline bool WriteV2cDeviceFile(const QString& path, uint16_t port) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray text = "[Program Information]\nAgentPort=" + QByteArray::number(port) +
                            "\nVersion=1\nContextName=\nContextEngineID=\nSecurityModel=1\nSecurityLevel=0\n"
                            "SecurityName=\nAuthProtocol=0\nPrivProtocol=0\n";
    return f.write(text) == text.size();
}
