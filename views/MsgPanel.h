#pragma once
#include <QFrame>

class QPlainTextEdit;

// The strip under the content that collects a binding's status lines.
class TMsgPanel : public QFrame {
    Q_OBJECT
public:
    explicit TMsgPanel(QWidget* parent = nullptr);

    static constexpr int DefaultHeight = 50;
    QPlainTextEdit* Memo = nullptr;

    QSize sizeHint() const override;
};
