/*
 * Defines the SNMP variables, option lists and screen specs for the Layer 3 screens, plus the MAC
 * check used by the DHCP Option61 table. SVT_SV specs pair a descriptor array of scalars with a
 * single editor. MVT_UMV specs show table rows, and KeyCount equals the number of leading
 * not-accessible descriptors. Row-status tables name the row status descriptor by position and
 * give the texts used to add and delete rows. Only RelayOption61Screen has an Adjust hook, which
 * keeps the client ID edit's constraint in step with the chosen client type.
 */
#include "app/catalogue/Layer3Tables.h"

#include "snmp/CommonOptions.h"
#include "snmp/ConstraintFormat.h"
#include "snmp/EditConstraint.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/EditsPanel.h"
#include "views/Request2Edits.h"
#include "views/SNMPEditorPanel.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The number in each entry is the integer paired with its label under OptIntegerValues; for
// example, choosing "all" pairs with 4. Each list ends with an empty entry.
constexpr OptionEntry kNeighborDeleteAction[] = {{1, "other"}, {2, "static"}, {3, "dynamic"}, {4, "all"}, {}};
constexpr OptionEntry kOption82Policy[] = {{1, "other"}, {2, "replace"}, {3, "drop"}, {4, "keep"}, {}};
constexpr OptionEntry kRelayMode[] = {{1, "relay"}, {2, "drop"}, {}};
constexpr OptionEntry kOption60MatchType[] = {{1, "exact"}, {2, "partial"}, {}};
constexpr OptionEntry kOption61ClientType[] = {{1, "mac"}, {2, "string"}, {}};

// The descriptors below hold these lists by address, so each list must be defined before the
// arrays that use it.
const NxOptionList NeighborDeleteActionOptions(kNeighborDeleteAction, OptIntegerValues);
const NxOptionList Option82PolicyOptions(kOption82Policy, OptIntegerValues);
const NxOptionList RelayModeOptions(kRelayMode, OptIntegerValues);
const NxOptionList Option60MatchTypeOptions(kOption60MatchType, OptIntegerValues);
const NxOptionList Option61ClientTypeOptions(kOption61ClientType, OptIntegerValues);

constexpr VarDescriptor kAllInterfaceState[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.3.2.1.7", "All Interface State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

// Interface Name is not accessible and is the one table key, matching KeyCount 1 in
// Ipv6ControlScreen.
constexpr VarDescriptor kIpv6Control[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.3.2.1.4.1.1", "Interface Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.3.2.1.4.1.3", "NS Retrans Timer", SynGauge, AccReadWrite},
    {},
};

// Index 1 is the zero-based position of NS Retrans Timer in kIpv6Control.
constexpr ItemFormat kIpv6ControlFormats[] = {{1, "%i{n0x4294967295l10}"}};

constexpr VarDescriptor kIpv6NeighborCacheDeleteAction[] = {
    {"1.3.6.1.4.1.32473.12.26.4.2", "IPv6 Neighbor Cache Delete Action", SynInteger, AccReadWrite,
     &NeighborDeleteActionOptions},
    {},
};

constexpr VarDescriptor kDhcpBasicConfiguration[] = {
    {"1.3.6.1.4.1.32473.12.42.1.1", "DHCP Relay State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.42.1.2", "DHCP Relay Hop Count", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.42.1.3", "DHCP Relay Time Threshold", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.42.3.2.1", "DHCP Relay Option82 State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.42.3.2.2", "DHCP Relay Option82 Check State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.42.3.2.3", "DHCP Relay Option82 Policy", SynInteger, AccReadWrite,
     &Option82PolicyOptions},
    {"1.3.6.1.4.1.32473.12.42.3.3.1", "DHCP Relay Option60 State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.42.3.3.2", "DHCP Relay Option60 Default Mode", SynInteger, AccReadWrite,
     &RelayModeOptions},
    {"1.3.6.1.4.1.32473.12.42.3.4.1", "DHCP Relay Option61 State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.42.3.4.2", "DHCP Relay Option61 Default Mode", SynInteger, AccReadWrite,
     &RelayModeOptions},
    {"1.3.6.1.4.1.32473.12.42.3.4.3", "DHCP Relay Option61 Default Relay IP", SynIpAddress, AccReadWrite},
    {},
};

// The indices 1, 2 and 10 match the zero-based positions of the hop count, the time threshold and
// the Option61 default relay IP in kDhcpBasicConfiguration. Inserting a descriptor above any of
// them shifts those numbers.
constexpr ItemFormat kDhcpBasicConfigurationFormats[] = {
    {1, "%i{n1x16l2}"}, {2, "%i{n0x65535l5}"}, {10, "%s{I}"}};

// Row Status sits at position 1, which is the value both status items of
// RelayOption60DefaultScreen refer to.
constexpr VarDescriptor kRelayOption60Default[] = {
    {"1.3.6.1.4.1.32473.12.42.3.3.3.1.1", "DHCP Relay Option60 Default Relay IP", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.42.3.3.3.1.2", "DHCP Relay Option60 Default Row Status", SynInteger, AccReadWrite,
     &RowStatusOptions},
    {},
};

constexpr VarDescriptor kRelayOption60[] = {
    {"1.3.6.1.4.1.32473.12.42.3.3.4.1.1", "DHCP Relay Option60 String", SynDisplayString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.42.3.3.4.1.2", "DHCP Relay Option60 Relay IP", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.42.3.3.4.1.3", "DHCP Relay Option60 Match Type", SynInteger, AccReadWrite,
     &Option60MatchTypeOptions},
    {"1.3.6.1.4.1.32473.12.42.3.3.4.1.4", "DHCP Relay Option60 Row Status", SynInteger, AccReadWrite,
     &RowStatusOptions},
    {},
};

// Positions 0 and 1, client type and client ID, are the two not-accessible keys. Position 4, Row
// Status, is the status item of RelayOption61Screen. The two constants below depend on this order.
constexpr VarDescriptor kRelayOption61[] = {
    {"1.3.6.1.4.1.32473.12.42.3.4.4.1.1", "DHCP Relay Option61 Client Type", SynInteger, AccNotAccess,
     &Option61ClientTypeOptions},
    {"1.3.6.1.4.1.32473.12.42.3.4.4.1.2", "DHCP Relay Option61 Client ID", SynDisplayString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.42.3.4.4.1.3", "DHCP Relay Option61 Mode", SynInteger, AccReadWrite,
     &RelayModeOptions},
    {"1.3.6.1.4.1.32473.12.42.3.4.4.1.4", "DHCP Relay Option61 Relay IP", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.42.3.4.4.1.5", "DHCP Relay Option61 Row Status", SynInteger, AccReadWrite,
     &RowStatusOptions},
    {},
};

// These are indices into panel->Edits->Items, matching the positions of Client Type and Client ID
// in kRelayOption61.
constexpr int kClientTypeItem = 0;
constexpr int kClientIdItem = 1;

// Item 1 follows the client type: a MAC address for the first type ("mac"),
// any text for the others. Only the edit's constraint is replaced: the
// selection also changes while the binding is showing values, when its
// bindings must stay as they are.
void FormatClientId(TSNMPEditorPanel* panel, bool mac) {
    // The call does nothing without a binding, or when the panel built fewer than two items.
    NxSNMPRequest2Edits* binding = panel->Binding;
    if (!binding || int(panel->Edits->Items.size()) <= kClientIdItem)
        return;
    UISnmpVar& ui = panel->Edits->Items[size_t(kClientIdItem)];
    auto* edit = qobject_cast<QLineEdit*>(ui.Control);
    if (!edit)
        return;
    // With mac set, the item's format becomes "%s{Z}" and CheckMacAddressEdit is attached as its
    // validator. Otherwise the format is plain "%s", and a default-constructed validator replaces
    // the MAC check.
    ui.Format = mac ? QStringLiteral("%s{Z}") : QStringLiteral("%s");
    binding->Constraint.Attach(ui.Format, edit,
                               mac ? ConstraintValidator(CheckMacAddressEdit) : ConstraintValidator());
}

// Runs as the Adjust hook of RelayOption61Screen. It sets the client ID format once for the
// current selection, then follows every later change of the client type combo box.
void AdjustRelayOption61(TConfigForm*, TSNMPEditorPanel* panel) {
    if (int(panel->Edits->Items.size()) <= kClientTypeItem)
        return;
    auto* combo = qobject_cast<QComboBox*>(panel->Edits->Items[size_t(kClientTypeItem)].Control);
    if (!combo)
        return;
    // Filling the combo box already chose its first entry.
    FormatClientId(panel, combo->currentIndex() == 0);
    // Index 0 is "mac", the first entry of kOption61ClientType. Passing panel as the context
    // object ends the connection when the panel is destroyed.
    QObject::connect(combo, &QComboBox::currentIndexChanged, panel,
                     [panel](int index) { FormatClientId(panel, index == 0); });
}

constexpr VarDescriptor kDhcpScreeningPort[] = {
    {"1.3.6.1.4.1.32473.12.37.1.2.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.37.1.2.1.2", "Port State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {},
};

constexpr VarDescriptor kNetBios[] = {
    {"1.3.6.1.4.1.32473.12.37.2.1.1.1", "NetBIOS Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.37.2.1.1.2", "NetBIOS State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {},
};

constexpr VarDescriptor kExtensiveNetBios[] = {
    {"1.3.6.1.4.1.32473.12.37.3.1.1.1", "Extend NetBIOS Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.37.3.1.1.2", "Extend NetBIOS State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

} // namespace

// A null edit yields false. Otherwise the text is checked against the "%s{M}" format, which is
// parsed once and then kept in a function-local static. Every message from the check is reported
// to the edit's window, whether or not the check passes, and check.ok is the result.
bool CheckMacAddressEdit(QLineEdit* edit) {
    if (!edit)
        return false;
    static const ConstraintFormat mac = ParseConstraintFormat(QStringLiteral("%s{M}"));
    const ConstraintCheck check = CheckConstraintText(mac, edit->text());
    for (const QString& message : check.messages)
        ReportConstraintMessage(edit->window(), message);
    return check.ok;
}

// A single scalar, shown and written through the enabled/disabled options.
const GenericScreenSpec AllInterfaceStateScreen{
    .Title = "All Interface State: ",
    .Descriptors = kAllInterfaceState,
    .Kind = SVT_SV,
};

const GenericScreenSpec Ipv6ControlScreen{
    .Title = "IPv6 Control Table: ",
    .Descriptors = kIpv6Control,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .ItemFormats = kIpv6ControlFormats,
    .Height = {450, true, false},
};

const GenericScreenSpec Ipv6NeighborCacheDeleteActionScreen{
    .Title = "IPv6 Neighbor Cache Delete Action: ",
    .Descriptors = kIpv6NeighborCacheDeleteAction,
    .Kind = SVT_SV,
};

const GenericScreenSpec DhcpBasicConfigurationScreen{
    .Title = "DHCP Basic Configuration: ",
    .Descriptors = kDhcpBasicConfiguration,
    .Kind = SVT_SV,
    .ItemFormats = kDhcpBasicConfigurationFormats,
};

// Row Status is item 1, so the add and delete status items both point at it. Rows are created with
// "createAndGo" and removed with "destroy", and the Edit button is hidden.
const GenericScreenSpec RelayOption60DefaultScreen{
    .Title = "DHCP Relay Option60 Default Table: ",
    .Descriptors = kRelayOption60Default,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 1,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 1,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::Hidden,
};

// String and relay IP form the two keys; the row status is item 3.
const GenericScreenSpec RelayOption60Screen{
    .Title = "DHCP Relay Option60 Table: ",
    .Descriptors = kRelayOption60,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 3,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 3,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::Hidden,
};

// Client type and client ID are the keys, and the row status is item 4. AdjustRelayOption61 then
// sets the client ID edit's constraint once the panel is built.
const GenericScreenSpec RelayOption61Screen{
    .Title = "DHCP Relay Option61 Table: ",
    .Descriptors = kRelayOption61,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 4,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 4,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::Hidden,
    .Adjust = AdjustRelayOption61,
};

// Port Index is the single not-accessible key; only Port State is writable.
const GenericScreenSpec DhcpScreeningPortScreen{
    .Title = "DHCP Port Table: ",
    .Descriptors = kDhcpScreeningPort,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};

// Uses the same Height and Width settings as ExtensiveNetBiosScreen.
const GenericScreenSpec NetBiosScreen{
    .Title = "NetBIOS Table: ",
    .Descriptors = kNetBios,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = {450, true, false},
    .Width = {100, true, true},
};

const GenericScreenSpec ExtensiveNetBiosScreen{
    .Title = "Extensive NetBIOS Table: ",
    .Descriptors = kExtensiveNetBios,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = {450, true, false},
    .Width = {100, true, true},
};
