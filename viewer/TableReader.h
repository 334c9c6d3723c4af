#pragma once
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "viewer/ViewerTables.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <map>
#include <optional>
#include <vector>

// Where the viewer reads from: the settings of a session, copied.
struct ViewerTarget {
    NxSNMPDevice device;
    NxSNMPScope scope;
    NxSNMPSecurity security;
    int32_t timeout = 100; // hundredths of a second
    int32_t retries = 1;

    // The program's own session settings (SessionDefaults).
    static ViewerTarget FromSessionDefaults();
};

// One row of a read: the instance (for a group: empty) and a value per
// column, none where the column has no such instance.
struct ViewerRow {
    Oid instance;
    std::vector<std::optional<SnmpValue>> cells;
};

// Reads one section of a viewer entry asynchronously: a table with get-bulk
// over all its columns per request (v2c and v3; repetitions sized to the
// number of columns) or get-next of all columns (v1), a group with one get.
// Nothing here waits: Start() sends and returns, Finished() follows on the UI
// thread. One read at a time; a silent switch ends the read with an error,
// never with an empty result.
//
//   TableReader reader(section, ViewerTarget::FromSessionDefaults());
//   connect(&reader, &TableReader::Finished, [&](bool ok) { ok ? show(reader.Rows()) : say(reader.Error()); });
//   reader.Start();
class TableReader : public QObject {
    Q_OBJECT
public:
    TableReader(const ViewerSection& section, ViewerTarget target, QObject* parent = nullptr);
    ~TableReader() override;

    // Starts a read; false (and nothing sent) while one is outstanding.
    bool Start();
    bool Busy() const { return m_busy; }

    // The last read that succeeded, in instance order; its start time.
    const std::vector<ViewerRow>& Rows() const { return m_rows; }
    std::chrono::steady_clock::time_point ReadTime() const { return m_readTime; }
    // Why the last read failed ("" after a success).
    QString Error() const { return m_error; }
    // Requests the last read sent.
    int Requests() const { return m_requests; }
    const ViewerSection& Section() const { return m_section; }
    const ViewerTarget& Target() const { return m_target; }

    // get-bulk's max-repetitions for a table of `columns` columns: about
    // 60 values per answer, which keeps an answer under one Ethernet frame
    // for typical columns while needing few round trips.
    static int Repetitions(int columns);
    // A bound on the rows of one read (an agent whose walk never ends).
    static constexpr int kMaxRows = 200000;

signals:
    void Finished(bool ok);

private:
    void send();
    void sendTo(const NxTarget& target);
    void onReply(const StackReply& reply);
    void onTableReply(const StackReply& reply);
    void onGroupReply(const StackReply& reply);
    void finish(const QString& error);

    ViewerSection m_section;
    ViewerTarget m_target;
    std::vector<Oid> m_bases; // column (or scalar) OIDs

    bool m_busy = false;
    int m_pendingId = 0;
    int m_requests = 0;
    std::vector<Oid> m_position;      // per column: the last OID returned
    std::vector<bool> m_done;         // per column: walked to its end (or absent from a group)
    std::vector<int> m_sent;          // the columns of the request outstanding, in varbind order
    std::map<Oid, ViewerRow> m_found; // the read so far, by instance
    std::chrono::steady_clock::time_point m_started;

    std::vector<ViewerRow> m_rows;
    std::chrono::steady_clock::time_point m_readTime;
    QString m_error;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
