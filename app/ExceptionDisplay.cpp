/*
 * Turns a caught exception into an error box. It prefers the QString message of NxException or
 * ConvertError and otherwise falls back to what(), decoded from the local 8-bit encoding.
 */
#include "app/ExceptionDisplay.h"

#include "app/ConvertError.h"
#include "snmp/Messages.h"
#include "views/Dialogs.h"

namespace ExceptionDisplay {

QString TextOf(const std::exception& e) {
    if (const auto* nx = dynamic_cast<const NxException*>(&e))
        return nx->text();
    if (const auto* conv = dynamic_cast<const ConvertError*>(&e))
        return conv->text();
    return QString::fromLocal8Bit(e.what());
}

void Show(QWidget* parent, const std::exception& e) {
    Dialogs::Error(parent, TextOf(e));
}

void ShowUnknown(QWidget* parent) {
    Dialogs::Error(parent, QStringLiteral("Unknown exception"));
}

} // namespace ExceptionDisplay
