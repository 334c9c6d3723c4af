/*
 * Describes the Ethernet mask table for TAclMaskForm and adds two steps for a new mask. AddChecks
 * refuses the mask if its ID or name is taken or missing, if its status is not create-and-go, or
 * if a MAC mask that the MAC state uses is not 12 hex digits. AddColumns picks which kWritable
 * columns go with the new mask, leaving out switches with no choice and any MAC mask the state
 * does not use or that is empty.
 */
#include "screens/acl/EthernetMaskInformationForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// Items of the Ethernet mask rows; the instance of every column is the ID.
enum EtherMaskColumn {
    // The enumerators follow kSwAclEtherEntry row for row, so ColName is row 10 with OID suffix
    // 11.
    ColId,
    ColUseVlan,
    ColMacState,
    ColSrcMac,
    ColDstMac,
    ColUse8021p,
    ColUseEtherType,
    ColStatus,
    ColOwner,
    ColUnused,
    ColName
};

// These are the MAC mask state choices, whose values are the AclMask constants as integers.
// AddChecks and AddColumns both switch on them.
constexpr OptionEntry kMacMaskState[] = {{AclMask::Other, "other"},
                                         {AclMask::Dst, "dst-mac-addr"},
                                         {AclMask::Src, "src-mac-addr"},
                                         {AclMask::DstSrc, "dst-src-mac-addr"},
                                         {}};
const NxOptionList MacMaskStateOptions(kMacMaskState, OptIntegerValues);

// The table has one key row with no OID, the mask ID. Owner and Unused Rule Entries are read-only.
constexpr VarDescriptor kSwAclEtherEntry[] = {
    {" ", "Ethernet Mask ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.2", "Use VLAN", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.3", "MAC Address Mask State", SynInteger, AccReadWrite,
     &MacMaskStateOptions},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.4", "MAC Address Mask Sourcc", SynMacAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.5", "MAC Address Mask Destination", SynMacAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.6", "Use 802.1p", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.7", "Use Ethernet Type", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.8", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.9", "Owner", SynInteger, AccReadOnly, &AclMask::OwnerOptions},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.10", "Unused Rule Entries", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.11", "Ethernet Profile Name", SynDisplayString, AccReadWrite},
    {},
};

// All of these are plain rows, with no check boxes. Owner and Unused Rule Entries are shown even
// though they cannot be written.
constexpr EditorRow kEditor[] = {
    {.Item = ColId, .Label = "Ethernet Mask ID (1-12)", .Format = "%i{n1x12l2}", .Name = "IDEdit"},
    {.Item = ColName, .Label = "Profile Name", .Name = "NameEdit"},
    {.Item = ColUseVlan, .Label = "Use VLAN", .Kind = EditorKind::Combo, .Name = "UseVLanComBo"},
    {.Item = ColMacState,
     .Label = "MAC Address Mask State",
     .Kind = EditorKind::Combo,
     .Name = "MacMaskStateComBo"},
    {.Item = ColSrcMac, .Label = "Source MAC Mask", .Name = "MacAddMaskSourceEdit"},
    {.Item = ColDstMac, .Label = "Destination MAC Mask", .Name = "MacMaskDstEdit"},
    {.Item = ColUse8021p, .Label = "Use 802.1p", .Kind = EditorKind::Combo, .Name = "Use8021pComBo"},
    {.Item = ColUseEtherType,
     .Label = "Use Ethernet Type",
     .Kind = EditorKind::Combo,
     .Name = "UseEthTypeCombo"},
    {.Item = ColStatus, .Label = "Row Status", .Kind = EditorKind::Combo, .Name = "RowStatusComBo"},
    {.Item = ColOwner, .Label = "Owner", .Kind = EditorKind::Combo, .Name = "cbxOwner"},
    {.Item = ColUnused, .Label = "Unused Rule Entries", .Format = "%i", .Name = "EntiesEdit"},
};

// Every column a new mask may carry; AddColumns leaves out what says nothing.
constexpr int kWritable[] = {ColUseVlan,  ColMacState,     ColSrcMac, ColDstMac,
                             ColUse8021p, ColUseEtherType, ColStatus, ColName};
// These two columns match the read-only descriptors, and neither is in kWritable.
constexpr int kReadOnly[] = {ColOwner, ColUnused};
// A new mask starts with VLAN enabled, 802.1p and Ethernet type disabled, MAC state other, status
// create-and-go and owner ACL.
constexpr ItemValue kDefaults[] = {
    {ColUseVlan, OnOffState::Enabled},   {ColUse8021p, OnOffState::Disabled},
    {ColMacState, AclMask::Other},       {ColUseEtherType, OnOffState::Disabled},
    {ColStatus, RowStatus::CreateAndGo}, {ColOwner, AclMask::OwnerAcl}};

// KeyCount 1 makes the mask ID alone the key. IdItem and NameItem name the two columns whose
// values must be unique.
constexpr AclMaskSpec kSpec{
    .Table = {.Caption = "Ethernet Mask Information",
              .Table = kSwAclEtherEntry,
              .Kind = MVT_UMV,
              .KeyCount = 1,
              .ListName = "lvEtherMask",
              .CountName = "lblCount",
              .Editor = kEditor,
              .StatusItem = ColStatus,
              .AddColumns = kWritable,
              .Status = StatusPlace::StatusBar,
              .Width = 860,
              .Height = 560},
    .IdItem = ColId,
    .NameItem = ColName,
    .ReadOnly = kReadOnly,
    .Defaults = kDefaults,
    .IdTakenText = "There is already a record with the same Ethernet Mask ID. Please modified it.",
    .NameTakenText = "There is already a record with the same Name. Please modified it!"};

} // namespace

TEthernetMaskInformationForm::TEthernetMaskInformationForm(QWidget* parent, int portCount)
    : TAclMaskForm(parent, portCount, kSpec) {
    Open();
}

// The base checks for a free ID, a free name and a create-and-go status run first. The first one
// that fails ends the check before the empty-field checks below.
bool TEthernetMaskInformationForm::AddChecks() {
    if (!IdFree() || !NameFree() || !StatusIsCreateAndGo())
        return false;
    // Each refusal names the edit it concerns and returns at once, so only one message is shown.
    if (Empty(ColId)) {
        Refuse(Edit(ColId), "Mask ID must be set");
        return false;
    }
    if (Empty(ColName)) {
        Refuse(Edit(ColName), "Mask Name must be set");
        return false;
    }
    // Only the MAC masks the state names are checked. For example, Dst checks only the
    // destination, while DstSrc checks destination first and then source. Other, or any value not
    // in the list, checks neither.
    const int32_t state = Value(ColMacState);
    std::vector<int> masks;
    if (state == AclMask::Dst || state == AclMask::DstSrc)
        masks.push_back(ColDstMac);
    if (state == AclMask::Src || state == AclMask::DstSrc)
        masks.push_back(ColSrcMac);
    // An empty mask passes. A filled one must be 12 hex digits, for example 001A2B3C4D5E.
    for (int item : masks)
        if (!Empty(item) && !HexDigits(item, 12, "Invalid MAC Address"))
            return false;
    return true;
}

std::vector<int> TEthernetMaskInformationForm::AddColumns() {
    // This set collects the columns to leave out of kWritable, and being a set, a column added
    // twice is dropped only once.
    std::set<int> out;
    // A negative value on one of the three switches means no choice, so that column is not sent.
    for (int item : {ColUseVlan, ColUse8021p, ColUseEtherType})
        if (Value(item) < 0)
            out.insert(item);
    // For example, with state Dst, the source mask is dropped and the destination mask is sent
    // unless it is empty.
    switch (Value(ColMacState)) {
    case AclMask::Other:
        out.insert({ColSrcMac, ColDstMac});
        break;
    case AclMask::Dst:
        out.insert(ColSrcMac);
        break;
    case AclMask::Src:
        out.insert(ColDstMac);
        break;
    case AclMask::DstSrc:
        break;
    default: // nothing shown
        out.insert({ColMacState, ColSrcMac, ColDstMac});
    }
    // Even a MAC mask the state uses is not sent while its edit is empty.
    for (int item : {ColSrcMac, ColDstMac})
        if (Empty(item))
            out.insert(item);
    // The result is kWritable without the collected columns. With state DstSrc, both masks filled
    // and every switch chosen, all eight columns are sent.
    return WritableBut(out);
}
