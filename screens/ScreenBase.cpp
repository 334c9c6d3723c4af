#include "screens/ScreenBase.h"

#include "snmp/Messages.h"
#include "views/ControlFit.h"
#include "views/Dialogs.h"
#include "views/ItemExclusion.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>

TScreenBase::TScreenBase(QWidget* parent) : QDialog(parent) {}

TScreenBase::~TScreenBase() {
    ReleaseBindings();
}

QString TScreenBase::PortPositions(int count) {
    QStringList positions;
    for (int i = 0; i < count; ++i)
        positions << QString::number(i);
    return positions.join(QLatin1Char(','));
}

NxSNMPRequest2Edits* TScreenBase::NewBinding(const VarDescriptor* table, uint8_t kind, int keyCount) {
    auto binding = std::make_unique<NxSNMPRequest2Edits>(this);
    binding->Request.VarList.Assign(NxSNMPVarList(table, kind, keyCount));
    return AdoptBinding(std::move(binding));
}

// ---- status target ----

QPlainTextEdit* TScreenBase::CreateStatusMemo() {
    if (!m_statusMemo) {
        m_statusMemo = new QPlainTextEdit(this);
        m_statusMemo->setObjectName(QStringLiteral("Memo1"));
        m_statusMemo->setReadOnly(true);
    }
    return m_statusMemo;
}

QStatusBar* TScreenBase::CreateStatusBar() {
    if (!m_statusBar) {
        m_statusBar = new QStatusBar(this);
        m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
        m_statusBar->setSizeGripEnabled(false);
        m_statusPanel = new QLabel(m_statusBar);
        m_statusPanel->setObjectName(QStringLiteral("StatusPanel0"));
        m_statusBar->addWidget(m_statusPanel, 1);
        // The last write's outcome stays in view after the read that follows
        // it: a refusal must not look like success once "Get: Ok!" is shown.
        m_writePanel = new QLabel(m_statusBar);
        m_writePanel->setObjectName(QStringLiteral("StatusPanel1"));
        m_statusBar->addPermanentWidget(m_writePanel);
    }
    return m_statusBar;
}

void TScreenBase::AttachStatus(NxSNMPRequest2Controls& binding, bool tracked) {
    if (m_statusMemo)
        binding.SetStatusTarget(m_statusMemo.data());
    else if (m_statusPanel)
        binding.SetStatusTarget(m_statusPanel.data());
    binding.OnGetDone = [](NxSNMPRequest2Controls* b, const NxSNMPError& result) {
        // The binding hands failed reads here instead of showing them.
        if (result.code != 0)
            b->OnGetError(result);
    };
    if (tracked) {
        // Every end of its refresh, however it ended, makes the screen usable.
        m_tracked = &binding;
        connect(&binding, &NxSNMPRequest2Controls::RefreshEnded, this, [this] { DataComplete = true; });
    }
    // What a read brought shows whole: controls too narrow for their values
    // widen, and the window with them.
    connect(&binding, &NxSNMPRequest2Controls::RefreshEnded, this, [this] { WidenToShowAll(this); });
    // An agent's refusal of a write belongs with the other results, not in a
    // box the operator must dismiss; a chain of writes goes on or ends here.
    binding.OnSetDone = [this](NxSNMPRequest2Controls* b, const NxSNMPError& result) {
        b->StatusKind = 1;
        b->ShowStatus(result.text);
        if (m_writePanel && m_statusPanel)
            m_writePanel->setText(m_statusPanel->text());
        if (m_chain.binding != b)
            return;
        if (result.code != 0) {
            endChain(false);
            return;
        }
        if (!Guarded(*b, [this] { sendNextPdu(); }))
            endChain(false);
    };
}

void TScreenBase::ShowStatusText(NxSNMPRequest2Controls& binding, const QString& text) {
    binding.ShowStatus(text);
}

QStringList TScreenBase::StatusLines() const {
    if (m_statusMemo)
        return m_statusMemo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (m_statusPanel && !m_statusPanel->text().isEmpty())
        return {m_statusPanel->text()};
    return {};
}

QString TScreenBase::LastWriteText() const {
    if (m_writePanel)
        return m_writePanel->text();
    const QStringList lines = StatusLines();
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        if (line->startsWith(QLatin1String("Set: ")))
            return *line;
    return {};
}

QStringList TScreenBase::StatusErrors() const {
    const QString ok = LibraryMessage(LibOk);
    QStringList errors;
    for (const QString& line : StatusLines()) {
        // "Get: <result> Request:..." -- the result follows the kind.
        const int colon = line.indexOf(QLatin1String(": "));
        if (colon < 0 || !line.mid(colon + 2).startsWith(ok))
            errors << line;
    }
    return errors;
}

bool TScreenBase::Idle() const {
    for (const auto& binding : m_bindings)
        if (Busy(*binding))
            return false;
    return !ChainRunning();
}

// ---- cycles ----

bool TScreenBase::CheckReady(const NxSNMPRequest2Controls* binding) {
    if (!binding) // freed by the close sequence: nothing may start any more
        return false;
    if (DataComplete && !Busy(*binding) && !ChainRunning())
        return true;
    Dialogs::Info(this, QString::fromLatin1(kNotCompleteText));
    return false;
}

bool TScreenBase::CheckAllReady(const NxSNMPRequest2Controls* binding) {
    if (binding && !Idle()) {
        Dialogs::Info(this, QString::fromLatin1(kNotCompleteText));
        return false;
    }
    return CheckReady(binding);
}

bool TScreenBase::Guarded(NxSNMPRequest2Controls& binding, const std::function<void()>& steps) {
    QPointer<NxSNMPRequest2Controls> alive(&binding);
    try {
        steps();
        return true;
    } catch (const NxException& e) {
        // Usable again, unless the tracked binding's walk still runs.
        DataComplete = DataComplete || !m_tracked || !Busy(*m_tracked);
        if (m_chain.binding == &binding)
            m_chain = Chain{};
        if (alive)
            ShowStatusText(binding, e.text());
        return false;
    }
}

bool TScreenBase::RunCycle(NxSNMPRequest2Controls& binding, const std::function<void()>& steps) {
    DataComplete = false;
    binding.Request.Active = true;
    return Guarded(binding, steps);
}

void TScreenBase::StartRefresh(NxSNMPRequest2Controls& binding) {
    if (!binding.Refresh() || binding.Mode == 0)
        DataComplete = true;
}

void TScreenBase::WriteChain(NxSNMPRequest2Controls& binding, std::vector<Pdu> pdus,
                             std::function<void(bool)> after) {
    binding.CollectValues();
    m_chain = Chain{&binding, std::move(pdus), 0, std::move(after)};
    sendNextPdu();
}

void TScreenBase::sendNextPdu() {
    NxSNMPRequest2Controls* binding = m_chain.binding;
    while (binding && m_chain.next < m_chain.pdus.size()) {
        bool sent = false;
        {
            const ItemExclusion others = ItemExclusion::AllBut(binding, m_chain.pdus[m_chain.next++]);
            sent = binding->Apply(false, false);
        }
        if (!sent) {
            endChain(false); // refused before sending, or stopped
            return;
        }
        if (binding->Mode != 0)
            return; // the reply goes on (OnSetDone)
    }
    if (binding)
        endChain(true);
}

void TScreenBase::endChain(bool allOk) {
    m_lastChainSent = m_chain.next;
    std::function<void(bool)> after = std::move(m_chain.after);
    m_chain = Chain{};
    if (after)
        after(allOk);
}

// ---- closing ----

bool TScreenBase::FormCloseQuery() {
    if (DataComplete && !ChainRunning())
        return true;
    Dialogs::Info(this, QString::fromLatin1(kNotCompleteText));
    return false;
}

void TScreenBase::FormClose() {
    ReleaseBindings();
}

void TScreenBase::closeEvent(QCloseEvent* event) {
    if (m_closed) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_closed = true;
    FormClose();
    event->accept(); // hiding ends a modal loop too
}

void TScreenBase::reject() {
    close();
}

void TScreenBase::ReleaseBindings() {
    m_chain = Chain{};
    for (auto& binding : m_bindings) {
        binding->Request.Active = false;
        // A stopped walk ends with its outstanding reply or its time-out; the
        // cap only guards against a binding that never reports back.
        const NxSNMPRequest& request = binding->Request;
        const qint64 cap = qint64(request.TimeOut) * 10 * (request.Retries + 1) + 2000;
        QElapsedTimer waited;
        waited.start();
        while (Busy(*binding) && waited.elapsed() < cap) {
            QEventLoop pause;
            QTimer::singleShot(10, &pause, &QEventLoop::quit);
            pause.exec();
        }
        // Nothing of the screen may run once it goes; the binding itself goes
        // now, or when a step of its own still on the stack has returned.
        binding->OnGetDone = nullptr;
        binding->OnSetDone = nullptr;
        binding->disconnect(this);
        binding.release()->Release();
    }
    m_bindings.clear();
}

bool TScreenBase::Require(bool ok, QWidget* control, const QString& message) {
    if (ok)
        return true;
    Dialogs::Info(this, message);
    if (control && control->isEnabled())
        control->setFocus();
    return false;
}
