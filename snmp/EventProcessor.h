#pragma once
#include <QObject>
#include <QTimer>
#include <chrono>
#include <map>
#include <memory>

class QSocketNotifier;

// The event pump of the SNMP stack, on the UI thread. Replies are read as
// soon as a session's socket is readable; a single-shot timer fires when the
// next retransmission or time-out is due; a 20 ms tick is the safety net that
// also processes whatever the other two missed. One instance for the run.
class SnmpEventProcessor : public QObject {
    Q_OBJECT
public:
    static SnmpEventProcessor& Instance();

    // The 20 ms tick (created disabled; CreateGlobalSession starts it).
    void Start();
    void Stop();
    bool IsActive() const { return m_tick.isActive(); }
    static constexpr int kTickMs = 20;

    // The stack's sockets: each gets a read notifier.
    void WatchSocket(qintptr socket);
    void UnwatchSocket(qintptr socket);
    // Fire the single-shot timer in `ms` milliseconds (-1: nothing due).
    void ArmTimeout(int ms);

    ~SnmpEventProcessor() override;

private:
    SnmpEventProcessor();
    void OnTick();
    void OnReadable(qintptr socket);
    void OnTimeoutDue();

    bool m_running = false;
    QTimer m_tick;
    QTimer m_due;
    std::chrono::steady_clock::time_point m_dueAt; // when m_due fires
    std::map<qintptr, std::unique_ptr<QSocketNotifier>> m_notifiers;
};
