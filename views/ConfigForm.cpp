#include "views/ConfigForm.h"

TConfigForm* ConfigForm = nullptr;

TConfigForm::TConfigForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("ConfigForm"));
    setWindowTitle(QStringLiteral("ConfigForm"));
}
