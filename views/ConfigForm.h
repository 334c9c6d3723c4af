#pragma once
#include <QDialog>

// The generic configuration form: one window that shows a scalar group as an
// editor or a MIB table as a list, built from a descriptor table.
class TConfigForm : public QDialog {
    Q_OBJECT
public:
    explicit TConfigForm(QWidget* owner = nullptr);
};

// The form the application creates at start; menu handlers replace it with
// the form they open.
extern TConfigForm* ConfigForm;
