/*
 * Turns the OAM "Functions Supported" value into words for the list. ShowRow replaces item
 * ConvertedItem with the result of FunctionsText before the base class adds the row. kFunctions
 * maps each bit of one decimal digit to its text, and Create sets the converted item to 6.
 */
#include "app/NewRequest2EditsForOAM.h"

#include "app/DecimalValue.h"
#include "views/ConfigForm.h"

namespace {

struct FunctionBit {
    int Bit;
    const char* Text;
};

constexpr FunctionBit kFunctions[] = {
    {8, "Variable Request, "},
    {4, "Link Monitoring, "},
    {2, "Remote Loopback, "},
    {1, "Unidirection, "},
};

} // namespace

QString NewRequest2EditsForOAM::FunctionsText(const QString& value) {
    // The value passes through DecimalValue and back to text, so only its leading digit counts:
    // "90" gives 9 = 8 + 1, so "Variable Request, Unidirection".
    const QString digits = QString::number(DecimalValue(value));
    // A negative number starts with "-", which fails the digit test and throws.
    const QChar first = digits.at(0);
    if (!first.isDigit())
        throw NxException(QStringLiteral("'%1' is not a valid integer value").arg(first), -1);
    const int d = first.digitValue();
    QString text;
    for (const FunctionBit& f : kFunctions)
        if ((d & f.Bit) != 0)
            text += QString::fromLatin1(f.Text);
    // This drops the trailing ", " after the last word; a leading digit with none of the four bits
    // set gives an empty text.
    text.chop(2);
    return text;
}

void NewRequest2EditsForOAM::ShowRow() {
    if (!ListView)
        return;
    QString& value = Request.VarList.Item(ConvertedItem).Value;
    value = FunctionsText(value);
    NxSNMPRequest2Edits::ShowRow();
}

NxSNMPRequest2Edits* NewRequest2EditsForOAM::Create(TConfigForm* form) {
    auto* binding = new NewRequest2EditsForOAM(form, form);
    binding->ConvertedItem = 6;
    return binding;
}
