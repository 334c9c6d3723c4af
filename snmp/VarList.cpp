/*
 * Builds a variable list by copying rows of a descriptor table into owned items, stopping at the
 * first row whose Oid is null. Each item's access flags decide whether it is requested, written,
 * or shown or hidden as a list column. In a table list the first KeyCount items are the index
 * items. DecodeInstance and EncodeInstance turn those items' values into a row's instance
 * sub-identifiers and back, one item after another in item order. Kind and KeyCount are set at
 * construction and copied by Assign; the coding methods read both.
 */
#include "snmp/VarList.h"

#include "snmp/Messages.h"
#include "snmp/Syntax.h"

namespace {

// A null pointer gives a null QString, not an empty one, so a row with no expression keeps a null
// text.
QString text(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

NxSNMPVarItem copyRow(const VarDescriptor& d) {
    NxSNMPVarItem item;
    item.Oid = text(d.Oid);
    item.Label = text(d.Label);
    item.Syntax = d.Syntax;
    item.Flags = d.Flags;
    item.Options = d.Options;
    item.GetExpression = text(d.GetExpression);
    item.SetExpression = text(d.SetExpression);
    item.Spare = text(d.Spare);
    // Value and InstanceOid differ from the other texts: a missing one becomes an empty string
    // rather than a null one.
    item.Value = d.Value ? QString::fromUtf8(d.Value) : QString(QLatin1String(""));
    item.InstanceOid = d.InstanceOid ? QString::fromUtf8(d.InstanceOid) : QString(QLatin1String(""));
    return item;
}

} // namespace

NxSNMPVarList::NxSNMPVarList(const VarDescriptor* descriptors, uint8_t kind, int32_t keyCount)
    : KeyCount(keyCount), Kind(kind) {
    AppendRows(descriptors);
}

NxSNMPVarList::NxSNMPVarList(std::span<const VarDescriptor> descriptors, uint8_t kind, int32_t keyCount)
    : KeyCount(keyCount), Kind(kind) {
    AppendRows(descriptors);
}

void NxSNMPVarList::Assign(const NxSNMPVarList& other) {
    if (this == &other)
        return;
    m_items = other.m_items;
    Kind = other.Kind;
    KeyCount = other.KeyCount;
    Caption = other.Caption;
}

// A null descriptors pointer appends nothing, and the loop never reads past the first row with a
// null Oid.
void NxSNMPVarList::AppendRows(const VarDescriptor* descriptors) {
    for (const VarDescriptor* d = descriptors; d && d->Oid; ++d)
        m_items.push_back(copyRow(*d));
}

// Copying ends at the end of the span or at the first null Oid, whichever comes first, so a span
// needs no terminating row.
void NxSNMPVarList::AppendRows(std::span<const VarDescriptor> descriptors) {
    for (const VarDescriptor& d : descriptors) {
        if (!d.Oid)
            break;
        m_items.push_back(copyRow(d));
    }
}

// For example, Oid "1.3.6.1.2.1.2.2.1.2" with suffix "5" becomes "1.3.6.1.2.1.2.2.1.2.5". A second
// call appends again, and an empty suffix leaves a trailing dot.
void NxSNMPVarList::AppendInstance(const QString& suffix) {
    for (NxSNMPVarItem& item : m_items)
        item.Oid += QLatin1Char('.') + suffix;
}

bool NxSNMPVarList::IsRequested(int i) const {
    const int32_t f = Item(i).Flags;
    return (f & AccReadOnly) && !(f & AccInvalid);
}

// In a table, each of the first KeyCount items is written even without the write-only bit, so a
// row's index values go out with it.
bool NxSNMPVarList::IsWritten(int i) const {
    const int32_t f = Item(i).Flags;
    if (f & AccInvalid)
        return false;
    return (f & AccWriteOnly) || (IsTable() && i < KeyCount);
}

bool NxSNMPVarList::IsShownColumn(int i) const {
    const int32_t f = Item(i).Flags;
    return !(f & (AccInvalid | AccHidden)) && (f & (AccNotAccess | AccReadOnly | AccDerived));
}

bool NxSNMPVarList::IsHiddenColumn(int i) const {
    const int32_t f = Item(i).Flags;
    return f == AccWriteOnly || (f & (AccHidden | AccInvalid));
}

int NxSNMPVarList::ShownColumnCount() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += IsShownColumn(i) ? 1 : 0;
    return n;
}

int NxSNMPVarList::HiddenColumnCount() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += IsHiddenColumn(i) ? 1 : 0;
    return n;
}

// The decoded text goes straight into item i's Value. Only the last index item is decoded as
// implied.
std::span<const uint32_t> NxSNMPVarList::DecodeIndex(int i, std::span<const uint32_t> rest) {
    NxSNMPVarItem& item = Item(i);
    return DecodeIndexValue(item.Syntax, isImpliedLastIndex(i), item.Options, rest, item.Value);
}

::Oid NxSNMPVarList::EncodeIndex(int i) const {
    const NxSNMPVarItem& item = Item(i);
    return EncodeIndexValue(item.Syntax, isImpliedLastIndex(i), item.Options, item.Value);
}

void NxSNMPVarList::DecodeInstance(std::span<const uint32_t> instance) {
    // Decode everything first so that a bad instance leaves every value as it was.
    const int keys = std::min(KeyCount, Count());
    // KeyCount can be negative, which leaves keys negative; max keeps the vector size at zero in
    // that case.
    std::vector<QString> values(size_t(std::max(keys, 0)));
    for (int i = 0; i < keys; ++i) {
        // This catches only an instance that is used up before an item starts. A span that runs
        // short inside an item is left to DecodeIndexValue.
        if (instance.empty())
            ThrowLibraryError(LibBadKeyCount);
        const NxSNMPVarItem& item = Item(i);
        // Each item takes its sub-identifiers from the front. With KeyCount 2 and instance {5, 3},
        // item 0 reads from {5, 3} and item 1 reads from whatever item 0 left.
        instance =
            DecodeIndexValue(item.Syntax, isImpliedLastIndex(i), item.Options, instance, values[size_t(i)]);
    }
    for (int i = 0; i < keys; ++i)
        Item(i).Value = values[size_t(i)];
}

::Oid NxSNMPVarList::EncodeInstance() const {
    ::Oid out;
    // With zero keys the result is an empty Oid. The parts are joined in item order, so
    // DecodeInstance reads them back in the same order.
    const int keys = std::min(KeyCount, Count());
    for (int i = 0; i < keys; ++i) {
        const ::Oid part = EncodeIndex(i);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}
