#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>

// qrx5112-sim on a free loopback UDP port with a private state directory,
// for end-to-end tests. Without `configText` the simulator's own access
// applies: read community "fennel", write community "harbour".
//
//   SimProcess::Options options;          // optional
//   options.extraArgs = {"--fdb-rows", "10000"};
//   SimProcess sim(options);
//   ASSERT_TRUE(sim.Ok()) << sim.Error().toStdString();
//   ... talk to 127.0.0.1:sim.port() ...
//
// The destructor stops it (SIGTERM, then kill).
class SimProcess {
public:
    struct Options {
        QStringList extraArgs; // appended to the command line
        QString configText;    // written to a file passed with --config (empty: no --config)
        QString dataDir;       // --data (empty: the data shipped with the sources)
        bool ipv6 = false;     // listen on udp6:[::1] instead of udp:127.0.0.1
    };

    SimProcess();
    explicit SimProcess(const Options& options);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    bool Ok() const { return m_ok; }
    QString Error() const { return m_error; }
    uint16_t port() const { return m_port; }
    // "127.0.0.1" or "[::1]"; with ":port" for the net-snmp tools: Target().
    QString Host() const;
    QString Target() const;
    QString StateDir() const { return m_dir.filePath(QStringLiteral("state")); }
    // What the simulator wrote to stderr so far.
    QString Log();

    // Stops the simulator; returns its exit code (-1 when it had to be killed
    // or was not running).
    int Stop();
    // Starts it again on the same port and state directory.
    bool Restart();

private:
    bool StartOn(uint16_t port);

    Options m_options;
    QTemporaryDir m_dir;
    QProcess m_process;
    uint16_t m_port = 0;
    bool m_ok = false;
    QString m_error;
    QByteArray m_stderr;
};
