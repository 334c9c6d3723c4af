#pragma once
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>

// The edit-constraint language without widgets: a format such as
// "%i{n1x4094l4}" parsed into its settings, the character filter and the
// check of a whole text. NxEditConstraint applies these to edit boxes.

enum class AddressKind : uint8_t {
    None = 0,
    IPv4 = 1,
    MulticastIPv4 = 2,
    IPv6 = 3,
    MulticastIPv6 = 4,
    Mac = 5,
    MulticastMac = 6,
    UnicastMac = 7,
};

// Bits of ConstraintFormat::lengthOptions.
enum LengthOption : int {
    LengthAdvance = 1,  // "a": move to the next control when the length is reached
    LengthExact = 2,    // "f": the length is exact
    LengthNotEmpty = 4, // "n": an empty value is refused
};

struct ConstraintFormat {
    QChar conversion;   // f, h, i, n, s or u
    QChar delimiter;    // for "n" only
    double minimum = 0; // value range for f, i, u; range of each number for n
    double maximum = 0;
    int length = 0;        // 0 = no limit; text length (h, s) or number count (n)
    int lengthOptions = 0; // LengthOption bits
    bool custom = false;   // "Z"
    AddressKind addressKind = AddressKind::None;
    QChar exitCharacter; // null = none
    int width = 0;       // pixels; applied when > 0
};

// Parses one format. Throws NxException with CommonMessages entry 2
// (" Bad format specifier of edit's constraint!") and code -2 when the format
// is not valid.
ConstraintFormat ParseConstraintFormat(const QString& format);

// Cuts a format of several conversions before every "%" that is not its first
// character: "%i{l3}%i{l3}" gives two pieces.
QStringList SplitConstraintFormats(const QString& format);

// "(NULL)" and "(NOTDONE)" stand for values not read or not applicable; they
// pass the filter and the exit check untouched.
bool IsConstraintPlaceholder(const QString& text);

// Position of the first character the change filter removes, or -1 when the
// text is acceptable while typing.
int FirstRefusedCharacter(const ConstraintFormat& format, const QString& text);

// Result of the exit check. A refusal normally carries one message; the MAC
// checks first show how to type a MAC address when the text has no separator.
struct ConstraintCheck {
    bool ok = true;
    QStringList messages;
};

// The built-in exit check of a whole text (everything but a "Z" validator).
ConstraintCheck CheckConstraintText(const ConstraintFormat& format, const QString& text);

// The address checks on their own. `hint` (optional) receives the advice shown
// before a MAC text without separator is refused.
bool CheckIPv4(const QString& text);
bool CheckMulticastIPv4(const QString& text);
bool CheckIPv6(const QString& text);
bool CheckMulticastIPv6(const QString& text);
bool CheckMac(const QString& text, QString* hint = nullptr);
bool CheckMulticastMac(const QString& text, QString* hint = nullptr);
bool CheckUnicastMac(const QString& text, QString* hint = nullptr);

// A bound as shown in a message: 1 and 4094 as "1" and "4094", 0.5 as "0.5",
// the extremes of double in exponent form.
QString ConstraintNumberText(double value);
