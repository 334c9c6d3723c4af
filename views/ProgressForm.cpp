/*
 * Builds the spanning-tree progress window and sends the binding's set at once, so the switch's
 * work and the window's count, already running from the base constructor, start together.
 */
#include "views/ProgressForm.h"

#include "snmp/Messages.h"
#include "views/Request2Controls.h"

#include <QLabel>

TProgressForm::TProgressForm(QWidget* owner, QWidget* screen, NxSNMPRequest2Controls* binding,
                             QLabel* statusPanel)
    : TProgressWindow(owner, screen, QStringLiteral("ProgressForm")) {
    // Without a binding the window only counts.
    if (!binding)
        return;
    try {
        binding->Apply(true, true, QString(), nullptr);
    } catch (const NxException& e) {
        if (statusPanel)
            statusPanel->setText(e.text());
    }
}
