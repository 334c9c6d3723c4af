#pragma once
#include <QString>
#include <exception>
#include <string>

// A setting that should hold a decimal number does not. Raised while the
// device file or the command line is read; the text names the key and file,
// or the switch, so the operator can find the fault.
class ConvertError : public std::exception {
public:
    explicit ConvertError(QString text);
    const QString& text() const { return m_text; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_text;
    std::string m_what;
};
