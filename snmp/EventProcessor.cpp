#include "snmp/EventProcessor.h"

#include "snmp/SnmpStack.h"

#include <QEvent>
#include <QSocketNotifier>
#include <functional>

namespace {
// A read notifier that hands its activation straight to the pump: one
// virtual call per datagram instead of two signal emissions.
class ReadNotifier final : public QSocketNotifier {
public:
    ReadNotifier(qintptr socket, std::function<void(qintptr)> onReadable)
        : QSocketNotifier(socket, QSocketNotifier::Read), m_onReadable(std::move(onReadable)) {}

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::SockAct && e->type() != QEvent::SockClose)
            return QSocketNotifier::event(e);
        m_onReadable(socket());
        return true;
    }

private:
    std::function<void(qintptr)> m_onReadable;
};
} // namespace

SnmpEventProcessor& SnmpEventProcessor::Instance() {
    static SnmpEventProcessor* instance = new SnmpEventProcessor; // lives to the end of the run
    return *instance;
}

SnmpEventProcessor::SnmpEventProcessor() {
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &SnmpEventProcessor::OnTick);
    m_due.setSingleShot(true);
    m_due.setTimerType(Qt::PreciseTimer);
    connect(&m_due, &QTimer::timeout, this, &SnmpEventProcessor::OnTimeoutDue);
}

SnmpEventProcessor::~SnmpEventProcessor() = default;

void SnmpEventProcessor::Start() {
    m_running = true;
    m_tick.start();
}

void SnmpEventProcessor::Stop() {
    m_running = false;
    m_tick.stop();
    m_due.stop();
}

void SnmpEventProcessor::WatchSocket(qintptr socket) {
    if (socket < 0 || m_notifiers.count(socket))
        return;
    auto notifier = std::make_unique<ReadNotifier>(socket, [this](qintptr s) { OnReadable(s); });
    m_notifiers.emplace(socket, std::move(notifier));
}

void SnmpEventProcessor::UnwatchSocket(qintptr socket) {
    auto it = m_notifiers.find(socket);
    if (it == m_notifiers.end())
        return;
    it->second->setEnabled(false);
    // The notifier may be the sender of the signal being handled right now.
    it->second.release()->deleteLater();
    m_notifiers.erase(it);
}

void SnmpEventProcessor::ArmTimeout(int ms) {
    if (ms < 0) {
        m_due.stop();
        return;
    }
    // Only ever bring the next firing closer; a later one is re-armed when
    // the earlier fires. (Compared with when it was armed for: asking the
    // timer what remains costs a timer-list search on every reply.)
    const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    if (m_due.isActive() && m_dueAt <= due)
        return;
    m_dueAt = due;
    m_due.start(ms);
}

void SnmpEventProcessor::OnTick() {
    // As specified for the pump: disable, process, enable again.
    m_tick.stop();
    if (SnmpStack* stack = SnmpStack::Instance())
        ArmTimeout(stack->ProcessPending());
    if (m_running)
        m_tick.start();
}

void SnmpEventProcessor::OnReadable(qintptr socket) {
    if (SnmpStack* stack = SnmpStack::Instance())
        ArmTimeout(stack->ReadSocket(socket));
}

void SnmpEventProcessor::OnTimeoutDue() {
    if (SnmpStack* stack = SnmpStack::Instance())
        ArmTimeout(stack->ProcessPending());
}
