/*
 * A window-modal picker builds one check box per bit name. Open remembers the target edit and
 * ticks each box whose name occurs in that edit's text. Set Checked writes the ticked names back
 * and accepts. Close leaves the target as it was and rejects. Either way the boxes are cleared for
 * the next Open.
 */
#include "screens/layer2/LLDPTlvDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

TLLDPTlvDialog::TLLDPTlvDialog(QWidget* screen, BitNameList names, const char* objectName,
                               const char* captionPrefix)
    : QDialog(screen), m_names(names), m_captionPrefix(QString::fromLatin1(captionPrefix)) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    for (size_t i = 0; i < names.size(); ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(names[i]), this);
        // Box object names count from 1: CheckBox1 for the first name.
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        layout->addWidget(box);
        m_boxes << box;
    }
    auto* buttons = new QHBoxLayout;
    auto* set = new QPushButton(QStringLiteral("Set Checked"), this);
    set->setObjectName(QStringLiteral("SetButton"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    for (QPushButton* b : {set, close}) {
        // With auto-default off, Enter in the dialog triggers neither button.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(set, &QPushButton::clicked, this, &TLLDPTlvDialog::SetButtonClick);
    connect(close, &QPushButton::clicked, this, &TLLDPTlvDialog::CloseButtonClick);
}

void TLLDPTlvDialog::Open(QLineEdit* target, const QString& address) {
    m_target = target;
    setWindowTitle(m_captionPrefix + address);
    // Names are found anywhere in the text, as a typed names text is read.
    const QString text = target ? target->text() : QString();
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(text.contains(QString::fromUtf8(m_names[size_t(i)])));
    open();
}

void TLLDPTlvDialog::SetButtonClick() {
    QStringList checked;
    for (QCheckBox* box : std::as_const(m_boxes))
        if (box->isChecked())
            checked << box->text();
    // m_target is a QPointer, so an edit destroyed while the dialog is open is skipped.
    if (m_target)
        m_target->setText(QLatin1Char(' ') + checked.join(QLatin1Char(',')));
    clearBoxes();
    accept();
}

void TLLDPTlvDialog::CloseButtonClick() {
    clearBoxes();
    reject();
}

void TLLDPTlvDialog::clearBoxes() {
    for (QCheckBox* box : std::as_const(m_boxes))
        box->setChecked(false);
}
