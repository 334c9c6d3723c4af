#include "views/ConfigForm.h"

#include "snmp/Messages.h"
#include "views/EventWait.h"
#include "views/FormPlacement.h"
#include "views/MsgPanel.h"
#include "views/Request2Edits.h"
#include "views/SNMPListViewPanel.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShowEvent>

TConfigForm* ConfigForm = nullptr;

TConfigForm::TConfigForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("ConfigForm"));
    setWindowTitle(QStringLiteral("ConfigForm"));
    // Small until a panel is shown: FitForm only ever raises the size.
    resize(160, 120);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    // The first read runs once the form's event loop runs, i.e. when it is
    // shown, after the opener has finished setting it up.
    QMetaObject::invokeMethod(this, &TConfigForm::RefreshCurrent, Qt::QueuedConnection);
}

TConfigForm::~TConfigForm() {
    FormClose();
    if (ConfigForm == this)
        ConfigForm = nullptr;
}

void TConfigForm::takeBinding(NxSNMPRequest2Edits* binding, uint8_t type) {
    if (FormType != 0)
        throw NxException(QStringLiteral("Can not change Type of a Config Form!"), -1);
    FormType = type;
    Bindings.push_back(binding);
}

TSNMPEditorPanel* TConfigForm::ShowEditor(NxSNMPRequest2Edits* binding) {
    takeBinding(binding, 1);
    auto* panel = new TSNMPEditorPanel(this, binding);
    m_panel = panel;
    panel->MessagePanel->Memo->setReadOnly(true);
    panel->FitForm(this);
    return panel;
}

TSNMPListViewPanel* TConfigForm::ShowTable(NxSNMPRequest2Edits* binding, int addStatusItem,
                                           const QString& addStatusText, int deleteStatusItem,
                                           const QString& deleteStatusText) {
    takeBinding(binding, 2);
    auto* panel = new TSNMPListViewPanel(this, binding);
    m_panel = panel;
    panel->MessagePanel->Memo->setReadOnly(true);
    if (!addStatusText.isEmpty())
        panel->SetAddStatus(addStatusItem, addStatusText);
    if (!deleteStatusText.isEmpty())
        panel->SetDeleteStatus(deleteStatusItem, deleteStatusText);
    panel->FitForm(this);
    return panel;
}

void TConfigForm::RefreshCurrent() {
    if (FormType == 0 || Bindings.empty() || m_closing)
        return;
    NxSNMPRequest2Edits* binding = Bindings.front();
    if (CurrentBinding && CurrentBinding != binding)
        CurrentBinding->Request.Active = false;
    CurrentBinding = binding;
    binding->Request.Active = true;
    try {
        binding->Refresh();
    } catch (const NxException& e) {
        binding->ShowStatus(e.text());
    }
}

void TConfigForm::FormClose() {
    if (Bindings.empty())
        return;
    m_closing = true;
    // Taken out first: a close asked for again while this one waits finds
    // nothing left to do.
    std::vector<NxSNMPRequest2Edits*> bindings;
    bindings.swap(Bindings);
    CurrentBinding = nullptr;
    for (NxSNMPRequest2Edits* binding : bindings) {
        QPointer<NxSNMPRequest2Edits> alive(binding);
        binding->Request.Active = false;
        // A binding with a step on the stack (a synchronous re-read showing
        // its rows) cannot be waited for from here, beneath it: it goes when
        // that step returns.
        if (!binding->InCall()) {
            // A stopped walk ends with its outstanding reply or its time-out;
            // the cap only guards against a binding that never reports back.
            const qint64 cap =
                qint64(binding->Request.TimeOut) * 10 * (binding->Request.Retries + 1) + 2000;
            QElapsedTimer waited;
            waited.start();
            while (alive && !alive->IsIdle() && waited.elapsed() < cap)
                if (!ProcessEventsFor(10, QEventLoop::ExcludeUserInputEvents))
                    break; // the application is quitting
        }
        if (alive)
            alive->Release();
    }
}

void TConfigForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        CentreOnMainForm(this);
}

void TConfigForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QDialog::closeEvent(event);
}

void TConfigForm::done(int result) {
    FormClose();
    QDialog::done(result);
}
