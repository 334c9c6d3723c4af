#include "views/MsgPanel.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TMsgPanel::TMsgPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("MsgPanel"));
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    // Two lines are enough; the content takes the rest of the height.
    Memo->setMinimumHeight(20);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo);
    resize(width(), DefaultHeight);
}

QSize TMsgPanel::sizeHint() const {
    return {QFrame::sizeHint().width(), DefaultHeight};
}
