#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The module's About box. Shift+Alt+F3 on "OK" reveals the full release
// build in the version line.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* owner = nullptr);

    QLabel* ProductLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QPushButton* OKBtn = nullptr;

    static QString ReleaseVersionText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
