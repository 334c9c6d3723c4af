/*
 * Moves one SNMP variable's value between its text form and the Qt controls bound to it, either
 * whole or as a slice at Part. Each call first classifies the bound controls with shapeOf. Show
 * maps the value through option lists, slices it and spreads it onto the controls. readText,
 * ReadWhole and ReadInto go the other way, and ReadInto writes the piece back into the item's
 * octets through PutSlice. Syntaxes shown over several edits go through splitForEdits and
 * joinFromEdits, which must stay the reverse of each other.
 */
#include "views/ControlBinding.h"

#include "snmp/DateTime.h"
#include "snmp/EditConstraint.h"
#include "snmp/Messages.h"
#include "snmp/OptionList.h"
#include "snmp/PortList.h"
#include "snmp/Syntax.h"
#include "snmp/VarList.h"
#include "views/OptionControls.h"
#include "views/ValueOctets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

// How a binding's controls show a value.
enum class Shape { Label, BitCheckBoxes, CheckBox, Combo, ComboWithEdit, RadioGroup, Edit, Edits };

// Null when the control has been destroyed or is of another type; shapeOf relies on this to test
// types.
template <typename T> T* as(const QPointer<QWidget>& w) {
    return qobject_cast<T*>(w.data());
}

// The checks run in a fixed order. A destroyed control fails first. Bit positions require every
// control to be a check box. A single control is classified by its type. Two controls form a pair
// only as a combo followed by an edit. Any other set of controls is accepted only when every one
// is a line edit, and anything else throws LibBadControlType.
Shape shapeOf(const ControlBinding& b) {
    const auto& c = b.Controls;
    if (c.empty())
        ThrowLibraryError(LibNotEnoughControls);
    for (const QPointer<QWidget>& w : c)
        if (!w)
            ThrowLibraryError(LibBadControlType);
    const auto all = [&c](auto pred) { return std::all_of(c.begin(), c.end(), pred); };
    if (b.UsesBitPositions) {
        if (!all([](const QPointer<QWidget>& w) { return as<QCheckBox>(w) != nullptr; }))
            ThrowLibraryError(LibBadControlType);
        return Shape::BitCheckBoxes;
    }
    if (c.size() == 1) {
        if (as<QLabel>(c[0]))
            return Shape::Label;
        if (as<QCheckBox>(c[0]))
            return Shape::CheckBox;
        if (as<QComboBox>(c[0]))
            return Shape::Combo;
        if (as<QGroupBox>(c[0]))
            return Shape::RadioGroup;
        if (as<QLineEdit>(c[0]))
            return Shape::Edit;
        ThrowLibraryError(LibBadControlType);
    }
    // A line edit followed by a combo is not this shape; it falls through to the all-edits test
    // and throws there.
    if (c.size() == 2 && as<QComboBox>(c[0]) && as<QLineEdit>(c[1]))
        return Shape::ComboWithEdit;
    if (all([](const QPointer<QWidget>& w) { return as<QLineEdit>(w) != nullptr; }))
        return Shape::Edits;
    ThrowLibraryError(LibBadControlType);
}

bool isBooleanSyntax(int32_t syntax) {
    return syntax == SynBoolean || syntax == SynBool8 || syntax == SynBool16;
}

// These syntaxes show one octet per edit, as that octet's hex.
bool isHexPerEdit(int32_t syntax) {
    return syntax == SynOctetString || syntax == SynBitString || syntax == SynOpaque ||
           syntax == SynMacAddress || syntax == SynIpv6Address;
}

// Edits a multi-edit syntax needs whatever the value; 0 when it depends on it.
int fixedEditCount(int32_t syntax) {
    // These counts match the fields joinFromEdits reads by position: four dotted numbers, five
    // time fields, ten date-time fields, and seven for SynBcDateTime as splitForEdits fills them.
    switch (syntax) {
    case SynIpAddress:
    case SynNsapAddress:
        return 4;
    case SynTimeTicks:
        return 5;
    case SynDateTime:
        return 10;
    case SynBcDateTime:
        return 7;
    default:
        return 0;
    }
}

// A NULL value leaves these edits as they are.
bool keepsEditsOnNull(int32_t syntax) {
    // A NULL of any syntax not listed here goes on to be split like any other text.
    switch (syntax) {
    case SynIpAddress:
    case SynTimeTicks:
    case SynMacAddress:
    case SynDateTime:
    case SynBcDateTime:
    case SynIpv6Address:
        return true;
    default:
        return false;
    }
}

// Three slash-separated numbers, then an optional hours:minutes with optional seconds. Groups left
// out capture empty, and their toInt gives 0. The expression is static, so it is compiled once.
const QRegularExpression& bcDateTimePattern() {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d+)/(\\d+)/(\\d+)(?:\\s+(\\d+):(\\d+)(?::(\\d+))?)?\\s*$"));
    return re;
}

// The text of each edit for a value shown over several edits; nullopt leaves
// the edits as they are. Throws -522 when there are too few edits.
std::optional<QStringList> splitForEdits(int32_t syntax, const QString& text, int edits) {
    const int fixed = fixedEditCount(syntax);
    // This check comes before the NULL test, so a binding with too few edits fails even for a NULL
    // value.
    if (fixed > edits)
        ThrowLibraryError(LibNotEnoughControls);
    if (text == NullText() && keepsEditsOnNull(syntax))
        return std::nullopt;
    QStringList parts;
    // Each octet is re-encoded on its own, so "0A1B" becomes the parts "0A" and "1B".
    if (isHexPerEdit(syntax)) {
        const QByteArray octets = HexToOctets(text);
        for (char c : octets)
            parts << OctetsToHex(QByteArray(1, c));
    } else if (syntax == SynObjectId) {
        // Empty parts are dropped here, so a leading dot does not use up an edit. IP and NSAP
        // below keep empty parts so that each number stays at its position.
        parts = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    } else if (syntax == SynIpAddress || syntax == SynNsapAddress) {
        parts = text.split(QLatin1Char('.'));
    } else if (syntax == SynTimeTicks) {
        // Hundredths of a second split into days, hours, minutes, seconds and hundredths. For
        // example, 9000123 gives 1, 1, 0, 1 and 23.
        const uint32_t t = TextToTimeTicks(text);
        parts << QString::number(t / 8640000u) << QString::number(t % 8640000u / 360000u)
              << QString::number(t % 360000u / 6000u) << QString::number(t % 6000u / 100u)
              << QString::number(t % 100u);
    } else if (syntax == SynDateTime) {
        const NxDateTime dt(text);
        for (int n : {dt.Year, dt.Month, dt.Day, dt.Hour, dt.Minutes, dt.Seconds, dt.DeciSeconds})
            parts << QString::number(n);
        // Seven numbers, then the UTC direction character and its hours and minutes, making the
        // ten fields joinFromEdits reads.
        parts << QString(QLatin1Char(dt.Direction)) << QString::number(dt.UtcHours)
              << QString::number(dt.UtcMinutes);
    } else if (syntax == SynBcDateTime) {
        const QRegularExpressionMatch m = bcDateTimePattern().match(text);
        // A text that does not match fills all six fields with 0 instead of failing.
        for (int g = 1; g <= 6; ++g)
            parts << QString::number(m.hasMatch() ? m.captured(g).toInt() : 0);
        parts << QStringLiteral("0"); // the text carries no milliseconds
    } else {
        return QStringList{text}; // the first edit only
    }
    // More parts than edits cannot be shown, for example an object id with more arcs than edits.
    if (parts.size() > edits)
        ThrowLibraryError(LibNotEnoughControls);
    // Pads with empty strings up to the fixed count, or up to every edit for hex and object ids,
    // so edits past the value are cleared. For example, "0A0B" over six edits gives two octets and
    // four empty edits. Fixed syntaxes leave any edits beyond their count untouched.
    while (parts.size() < std::max(fixed, isHexPerEdit(syntax) || syntax == SynObjectId ? edits : 0))
        parts << QString();
    return parts;
}

// A blank edit counts as 0; anything else must parse as an unsigned number or LibBadPartialValue
// is thrown.
uint32_t editNumber(const QString& text) {
    if (text.trimmed().isEmpty())
        return 0;
    bool ok = false;
    const uint n = text.trimmed().toUInt(&ok);
    if (!ok)
        ThrowLibraryError(LibBadPartialValue);
    return n;
}

// The reverse of splitForEdits.
QString joinFromEdits(int32_t syntax, const QStringList& t) {
    if (isHexPerEdit(syntax)) {
        QString hex;
        for (const QString& e : t) {
            const QString s = e.trimmed();
            // A blank edit becomes 00 and a single digit gets a leading 0, so the edits "a", ""
            // and "1F" join to "0A001F".
            hex += s.isEmpty() ? QStringLiteral("00") : s.size() == 1 ? QLatin1Char('0') + s : s;
        }
        return hex.toUpper();
    }
    // The edits are joined as they stand, so an empty edit gives an empty dot-separated part.
    if (syntax == SynObjectId || syntax == SynIpAddress || syntax == SynNsapAddress)
        return t.join(QLatin1Char('.'));
    if (syntax == SynTimeTicks) {
        // The sum is taken in 64 bits so that a day count too large for 32 bits is caught below
        // instead of wrapping. The edits 1, 1, 0, 1 and 23 give 9000123, the reverse of the split.
        const uint64_t sum = uint64_t(editNumber(t[0])) * 8640000u + uint64_t(editNumber(t[1])) * 360000u +
                             uint64_t(editNumber(t[2])) * 6000u + uint64_t(editNumber(t[3])) * 100u +
                             editNumber(t[4]);
        if (sum > UINT32_MAX)
            ThrowLibraryError(LibBadPartialValue);
        return TimeTicksToText(uint32_t(sum));
    }
    if (syntax == SynDateTime) {
        NxDateTime dt;
        dt.Year = int(editNumber(t[0]));
        dt.Month = int(editNumber(t[1]));
        dt.Day = int(editNumber(t[2]));
        dt.Hour = int(editNumber(t[3]));
        dt.Minutes = int(editNumber(t[4]));
        dt.Seconds = int(editNumber(t[5]));
        dt.DeciSeconds = int(editNumber(t[6]));
        // Only a leading minus counts as "-"; anything else, including a blank edit, becomes "+".
        dt.Direction = t[7].trimmed().startsWith(QLatin1Char('-')) ? '-' : '+';
        dt.UtcHours = int(editNumber(t[8]));
        dt.UtcMinutes = int(editNumber(t[9]));
        return dt.ToText();
    }
    if (syntax == SynBcDateTime) {
        const auto two = [&t](int i) {
            return QStringLiteral("%1").arg(editNumber(t[i]), 2, 10, QLatin1Char('0'));
        };
        // The first field is padded to four digits and the rest to two, so the edits 7, 3, 5, 9, 4
        // and 0 give "0007/03/05 09:04:00". The seventh edit is never read.
        return QStringLiteral("%1/%2/%3 %4:%5:%6")
            .arg(editNumber(t[0]), 4, 10, QLatin1Char('0'))
            .arg(two(1), two(2), two(3), two(4), two(5));
    }
    // Other syntaxes take the first edit only, where splitForEdits put the whole text.
    return t.value(0);
}

// A column that ended early or a NULL value: shown as it is, never read as
// a port list (as list cells are).
bool isNoValue(const QString& text) {
    return text == NotDoneText() || text == NullText();
}

void showInEdit(QLineEdit* edit, const QString& text, NxEditConstraint* constraint) {
    edit->setText(text);
    // A value wider than its edit shows its beginning, not its end.
    edit->setCursorPosition(0);
    // Only an edit the constraint is attached to has its newly shown text passed to RememberText.
    if (constraint && constraint->IsAttached(edit))
        constraint->RememberText(edit);
}

} // namespace

// Compares by address. A destroyed control's QPointer reads null, so it can match only a null
// argument.
bool ControlBinding::HasControl(const QWidget* control) const {
    return std::any_of(Controls.begin(), Controls.end(),
                       [control](const QPointer<QWidget>& w) { return w.data() == control; });
}

// True when the binding shows the item's entire value: no slice offset, and the item's own syntax.
bool ControlBinding::IsWhole(const NxSNMPVarItem& item) const {
    return Part == 0 && DisplaySyntax == item.Syntax;
}

// The binding's own list wins. The item's list is used only when the binding shows the whole
// value.
const NxOptionList* ControlBinding::EffectiveOptions(const NxSNMPVarItem& item) const {
    if (Options)
        return Options;
    return IsWhole(item) ? item.Options : nullptr;
}

void ControlBinding::Show(const NxSNMPVarItem& item, NxEditConstraint* constraint) const {
    const Shape shape = shapeOf(*this);
    // The item's value is first mapped through the item's own options. Only after that is it
    // sliced, and then mapped through the effective options for display.
    const QString value = item.Options ? item.Options->TextToValue(item.Value) : item.Value;
    const bool whole = IsWhole(item);

    if (shape == Shape::BitCheckBoxes) {
        QByteArray octets = ValueTextToOctets(item.Syntax, value);
        if (!whole)
            octets = SliceOf(octets, Part, DisplaySyntax);
        // Controls or positions beyond the shorter list are ignored. Bit 0 is the top bit of the
        // first octet, so position 10 tests octet 1 with mask 0x20. A position past the value's
        // octets throws.
        const size_t n = std::min(Controls.size(), BitPositions.size());
        for (size_t k = 0; k < n; ++k) {
            const int p = BitPositions[k];
            if (p < 0 || p / 8 >= octets.size())
                ThrowLibraryError(LibPartialIndexRange);
            as<QCheckBox>(Controls[k])->setChecked((uint8_t(octets[p / 8]) & (0x80u >> (p % 8))) != 0);
        }
        return;
    }

    // A binding that is not whole decodes the item's octets, takes the DisplaySyntax slice at Part
    // and turns it back into text.
    QString text = whole ? value
                         : SliceToText(DisplaySyntax,
                                       SliceOf(ValueTextToOctets(item.Syntax, value), Part, DisplaySyntax));
    const NxOptionList* options = EffectiveOptions(item);
    if (options)
        text = options->ValueToText(text);

    switch (shape) {
    case Shape::Label:
        as<QLabel>(Controls[0])->setText(text);
        break;
    case Shape::CheckBox:
        // With options, the box is checked for any option but the first. This matches readText,
        // which writes option 1 when checked and option 0 when unchecked.
        if (options)
            as<QCheckBox>(Controls[0])->setChecked(options->SelectIndex(text) > 0);
        else if (isBooleanSyntax(DisplaySyntax))
            as<QCheckBox>(Controls[0])
                ->setChecked(text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
        else
            ThrowLibraryError(LibBadPartialSyntax);
        break;
    case Shape::Combo:
    case Shape::ComboWithEdit: {
        auto* combo = as<QComboBox>(Controls[0]);
        // Without options the combo's own items are matched, so only an empty combo with no
        // options is refused.
        if (!options && combo->count() == 0)
            ThrowLibraryError(LibNoOptionList);
        const int index = SelectInComboBox(combo, options, text);
        if (shape == Shape::ComboWithEdit) {
            // The edit takes what follows the selected item's text. For example, item "1.3.6" with
            // value "1.3.6.1.4" leaves "1.4" once an object id's leading dot is dropped. With no
            // item selected the whole text goes to the edit; with an item that is not a prefix,
            // nothing does.
            QString rest = text;
            if (index >= 0)
                rest = text.startsWith(combo->itemText(index), Qt::CaseInsensitive)
                           ? text.mid(combo->itemText(index).size())
                           : QString();
            if (DisplaySyntax == SynObjectId && rest.startsWith(QLatin1Char('.')))
                rest.remove(0, 1);
            showInEdit(as<QLineEdit>(Controls[1]), rest, constraint);
        }
        break;
    }
    case Shape::RadioGroup: {
        auto* group = as<QGroupBox>(Controls[0]);
        if (!options && RadioButtons(group).isEmpty())
            ThrowLibraryError(LibNoOptionList);
        SelectInRadioGroup(group, options, text);
        break;
    }
    case Shape::Edit:
        // ShownPortList keeps the hex value behind the port-list text, so readText can size the
        // list when no current value is passed. It is cleared for a missing value.
        if (DisplaySyntax == SynBitList && isNoValue(text)) {
            ShownPortList.clear();
            showInEdit(as<QLineEdit>(Controls[0]), text, constraint);
        } else if (DisplaySyntax == SynBitList) {
            ShownPortList = text;
            showInEdit(as<QLineEdit>(Controls[0]), PortListToText(text, false), constraint);
        } else {
            showInEdit(as<QLineEdit>(Controls[0]), text, constraint);
        }
        break;
    case Shape::Edits: {
        // nullopt, a NULL of a syntax that keeps its edits, leaves every edit unchanged.
        const std::optional<QStringList> parts = splitForEdits(DisplaySyntax, text, ControlCount());
        if (!parts)
            break;
        for (int k = 0; k < parts->size() && k < ControlCount(); ++k)
            showInEdit(as<QLineEdit>(Controls[size_t(k)]), (*parts)[k], constraint);
        break;
    }
    case Shape::BitCheckBoxes:
        break;
    }
}

// Returns the controls' text before options are mapped back; ReadWhole and ReadInto convert it
// with TextToValue. Only a port-list edit uses `current`.
QString ControlBinding::readText(const NxSNMPVarItem& item, const QString& current) const {
    const NxOptionList* options = EffectiveOptions(item);
    switch (shapeOf(*this)) {
    case Shape::Label:
        return as<QLabel>(Controls[0])->text();
    case Shape::CheckBox: {
        const bool checked = as<QCheckBox>(Controls[0])->isChecked();
        if (options) {
            // A check box maps onto the first two options, so a list with fewer than two cannot
            // represent it.
            if (options->Count() < 2)
                ThrowLibraryError(LibNoOptionList);
            return options->Text(checked ? 1 : 0);
        }
        if (!isBooleanSyntax(DisplaySyntax))
            ThrowLibraryError(LibBadPartialSyntax);
        return checked ? QStringLiteral("true") : QStringLiteral("false");
    }
    case Shape::Combo:
    case Shape::ComboWithEdit: {
        auto* combo = as<QComboBox>(Controls[0]);
        QString text = combo->currentIndex() >= 0 ? combo->currentText() : QString();
        // This tests the control count, not the shape, so only the combo-and-edit pair appends the
        // edit. A non-empty rest is joined with a dot for object ids, the reverse of Show.
        if (ControlCount() == 2) {
            const QString rest = as<QLineEdit>(Controls[1])->text();
            if (!rest.isEmpty())
                text += (DisplaySyntax == SynObjectId ? QStringLiteral(".") : QString()) + rest;
        }
        return text;
    }
    case Shape::RadioGroup:
        return RadioGroupText(as<QGroupBox>(Controls[0]));
    case Shape::Edit: {
        const QString text = as<QLineEdit>(Controls[0])->text();
        if (DisplaySyntax != SynBitList || isNoValue(text))
            return text;
        // The port count comes from the current value; a list that names a
        // port beyond it must not be sent as the old value.
        QByteArray size = ValueTextToOctets(SynBitList, current);
        // With no current value, the port count falls back to the value last shown.
        if (size.isEmpty())
            size = ValueTextToOctets(SynBitList, ShownPortList);
        const std::optional<QString> hex = TextToPortList(text, OctetsToHex(size));
        if (!hex)
            ThrowLibraryError(LibBadPartialValue);
        return *hex;
    }
    case Shape::Edits: {
        // Too few edits are caught here, before joinFromEdits reads them by position.
        const int needed = fixedEditCount(DisplaySyntax);
        if (needed > ControlCount())
            ThrowLibraryError(LibNotEnoughControls);
        QStringList texts;
        for (const QPointer<QWidget>& w : Controls)
            texts << as<QLineEdit>(w)->text();
        return joinFromEdits(DisplaySyntax, texts);
    }
    // Bit check boxes have no text form, so this returns an empty string; ReadInto reads them bit
    // by bit instead.
    case Shape::BitCheckBoxes:
        break;
    }
    return {};
}

// The whole value as text, with option text mapped back to the option's value.
QString ControlBinding::ReadWhole(const NxSNMPVarItem& item, const QString& current) const {
    const QString text = readText(item, current);
    const NxOptionList* options = EffectiveOptions(item);
    return options ? options->TextToValue(text) : text;
}

// Builds this binding's piece and hands it to PutSlice at offset Part within `octets`.
void ControlBinding::ReadInto(const NxSNMPVarItem& item, QByteArray& octets) const {
    QByteArray piece;
    if (shapeOf(*this) == Shape::BitCheckBoxes) {
        const size_t n = std::min(Controls.size(), BitPositions.size());
        for (size_t k = 0; k < n; ++k) {
            const int p = BitPositions[k];
            if (p < 0)
                ThrowLibraryError(LibPartialIndexRange);
            // The piece grows zero-filled up to the octet of each position. For example, position
            // 10 yields a two-octet piece with mask 0x20 set or cleared in its second octet.
            if (piece.size() <= p / 8)
                piece.append(QByteArray(p / 8 + 1 - piece.size(), '\0'));
            const auto bit = char(0x80u >> (p % 8));
            if (as<QCheckBox>(Controls[k])->isChecked())
                piece[p / 8] = char(piece[p / 8] | bit);
            else
                piece[p / 8] = char(piece[p / 8] & ~bit);
        }
    } else {
        // For a port list, the current value is the octets from Part onward, which gives readText
        // the port count.
        const QString current = DisplaySyntax == SynBitList ? OctetsToHex(octets.mid(Part)) : QString();
        QString text = readText(item, current);
        if (const NxOptionList* options = EffectiveOptions(item))
            text = options->TextToValue(text);
        piece = ValueTextToOctets(DisplaySyntax, text);
    }
    PutSlice(octets, Part, piece);
}
