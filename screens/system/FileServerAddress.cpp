/*
 * Reports an invalid file-server address and refocuses the edit. A null edit also counts as
 * invalid.
 */
#include "screens/system/FileServerAddress.h"

#include "snmp/AddressChecks.h"
#include "views/Dialogs.h"

#include <QLineEdit>

bool CheckFileServerAddress(QWidget* screen, QLineEdit* edit) {
    if (edit && IsUnicastIPv4(edit->text()))
        return true;
    Dialogs::Info(screen, QStringLiteral("Please input a valid ip"));
    if (edit)
        edit->setFocus();
    return false;
}
