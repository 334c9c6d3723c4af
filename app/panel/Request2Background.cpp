#include "app/panel/Request2Background.h"

#include "snmp/Log.h"

NxSNMPRequest2Background::NxSNMPRequest2Background(QWidget* ownerForm, QObject* parent)
    : NxSNMPRequest2Edits(ownerForm, parent) {
    Mode = 1;
    // What the engine finds before sending goes to the log only: a switch that
    // does not answer must not produce a box every few seconds.
    Request.ErrorHandler = [](const NxSNMPError& error) {
        qCDebug(lcStatus) << "background read not sent:" << error.text;
    };
}

void NxSNMPRequest2Background::Start() {
    if (Busy)
        return;
    Mode = 1;
    bool sent = false;
    try {
        sent = Refresh();
    } catch (const NxException&) {
        end(false);
        throw;
    }
    if (!sent)
        end(false);
}

void NxSNMPRequest2Background::BeforeRefresh() {
    m_ended = false;
    NxSNMPRequest2Edits::BeforeRefresh();
}

void NxSNMPRequest2Background::ShowRow() {
    if (m_ended)
        return;
    try {
        NxSNMPRequest2Edits::ShowRow();
    } catch (const NxException& e) {
        // A value the controls cannot show is no read; nobody but the log
        // hears of it.
        qCDebug(lcStatus) << "background read not shown:" << e.text();
        end(false);
    }
}

void NxSNMPRequest2Background::OnGetError(const NxSNMPError& error) {
    qCDebug(lcStatus) << "background read failed:" << error.text;
    end(false);
}

void NxSNMPRequest2Background::AfterRefresh() {
    NxSNMPRequest2Edits::AfterRefresh();
    end(RowCount > 0);
}

void NxSNMPRequest2Background::end(bool read) {
    if (m_ended)
        return;
    m_ended = true;
    if (OnEnded)
        OnEnded(read);
}
