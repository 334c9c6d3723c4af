#pragma once
#include "snmp/Oid.h"
#include "snmp/VarDescriptor.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

// One item of a variable list: an owned copy of its descriptor row plus the
// current value text and instance OID. The option list is shared.
struct NxSNMPVarItem {
    QString Oid;
    QString Label;
    int32_t Syntax = 0;
    int32_t Flags = 0;
    const NxOptionList* Options = nullptr;
    QString GetExpression; // null when the row has none
    QString SetExpression;
    QString Spare;
    QString Value;
    QString InstanceOid;
};

// The items a request sends and receives, built from a descriptor table.
class NxSNMPVarList {
public:
    NxSNMPVarList() = default;
    // Copies the rows up to the terminating row (Oid null).
    NxSNMPVarList(const VarDescriptor* descriptors, uint8_t kind, int32_t keyCount);
    // Copies every row of the span, stopping early at a row whose Oid is null.
    NxSNMPVarList(std::span<const VarDescriptor> descriptors, uint8_t kind, int32_t keyCount);

    int Count() const { return static_cast<int>(m_items.size()); }
    // No range check: callers stay within Count().
    NxSNMPVarItem& Item(int i) { return m_items[size_t(i)]; }
    const NxSNMPVarItem& Item(int i) const { return m_items[size_t(i)]; }

    // Takes the items, Kind, KeyCount and Caption of `other`; keeps InstanceSuffix.
    void Assign(const NxSNMPVarList& other);
    void AppendRows(const VarDescriptor* descriptors);
    void AppendRows(std::span<const VarDescriptor> descriptors);
    // Every item's Oid becomes Oid + "." + suffix.
    void AppendInstance(const QString& suffix);

    bool IsTable() const { return Kind == MVT_FMV || Kind == MVT_UMV; }
    bool IsRequested(int i) const;
    bool IsWritten(int i) const;
    bool IsShownColumn(int i) const;
    bool IsHiddenColumn(int i) const;
    bool IsImplied(int i) const { return (Item(i).Flags & Implied) != 0; }
    int ShownColumnCount() const;
    int HiddenColumnCount() const;

    // Instance coding of the index items (the first KeyCount items).
    // DecodeIndex stores index item i's value from the front of `rest` and
    // returns what follows; EncodeIndex gives item i's sub-identifiers. Both
    // throw NxException -511 for an unknown syntax; DecodeIndex -514 when the
    // instance is too short.
    std::span<const uint32_t> DecodeIndex(int i, std::span<const uint32_t> rest);
    ::Oid EncodeIndex(int i) const;
    // Every index item from a row's instance (the returned OID after the
    // column OID and "."). Throws -514 when the instance runs out before the
    // last index item. Sub-identifiers left over are ignored.
    void DecodeInstance(std::span<const uint32_t> instance);
    // The row's instance from the index items' values.
    ::Oid EncodeInstance() const;

    QString InstanceSuffix;
    int32_t KeyCount = 0;
    uint8_t Kind = SVT_SV;
    QString Caption;

private:
    bool isImpliedLastIndex(int i) const { return i == KeyCount - 1 && IsImplied(i); }

    std::vector<NxSNMPVarItem> m_items;
};
