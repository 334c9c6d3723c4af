#pragma once
#include <QString>
#include <exception>

class QWidget;

// The program's standard display of an exception that nobody handled: an
// error box with the exception's text (through the dialog seam, so it is
// logged as well).
namespace ExceptionDisplay {

// The text shown for an exception: the message of our own exception types,
// what() for any other.
QString TextOf(const std::exception& e);

void Show(QWidget* parent, const std::exception& e);
// For anything thrown that is not a std::exception.
void ShowUnknown(QWidget* parent);

} // namespace ExceptionDisplay
