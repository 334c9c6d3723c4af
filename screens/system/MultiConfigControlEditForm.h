#pragma once
#include <QDialog>

class QComboBox;
class QPushButton;
class TMultipleConfigControlForm;

// The edit dialog of the configuration slots: the slot (fixed by the row
// chosen) and the action to take on it. Its two boxes are bound to the list
// screen's binding; "Set" writes through the list screen.
class TMultiConfigControlEditForm : public QDialog {
    Q_OBJECT
public:
    explicit TMultiConfigControlEditForm(TMultipleConfigControlForm* screen);

    QComboBox* cbxCtrlID = nullptr;
    QComboBox* cbxCfgAction = nullptr;
    QPushButton* btnSet = nullptr;
    QPushButton* btnClose = nullptr;

    void btnSetClick();

private:
    TMultipleConfigControlForm* m_screen;
};
