#pragma once
#include "snmp/BitNames.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QCheckBox;
class QLineEdit;

// The TLV picker of the LLDP port configuration screens: one check box per
// TLV name. Opening it ticks the boxes whose names occur in the screen's TLV
// edit; "Set Checked" puts the names text of the ticked boxes (a blank, then
// the names joined by commas, in the list's order) into the edit; "Close"
// leaves the edit as it was. Either way the boxes are left clear. It lives
// as long as its screen and does not block it (window-modal).
//
//   auto* dialog = new TLLDPTlvDialog(this, kLldpTlvNames, "TLLDPPortConfigurationForm",
//                                     "Port Configuration Table Setting: ");
//   dialog->Open(tlvsEdit, "10.90.90.90");
class TLLDPTlvDialog : public QDialog {
    Q_OBJECT
public:
    TLLDPTlvDialog(QWidget* screen, BitNameList names, const char* objectName, const char* captionPrefix);

    // FormActivate: the caption ends in the switch's address; the boxes show
    // what `target` names.
    void Open(QLineEdit* target, const QString& address);
    const QList<QCheckBox*>& Boxes() const { return m_boxes; }

    void SetButtonClick();
    void CloseButtonClick();

private:
    void clearBoxes();

    BitNameList m_names;
    QString m_captionPrefix;
    QList<QCheckBox*> m_boxes;
    QPointer<QLineEdit> m_target;
};
