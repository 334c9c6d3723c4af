#include "snmp/EventProcessor.h"

#include "snmp/SnmpStack.h"

#include <QSocketNotifier>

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
    auto notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, [this, socket] { OnReadable(socket); });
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
    // the earlier fires.
    if (m_due.isActive() && m_due.remainingTime() <= ms)
        return;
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
