/*
 * Maps the class names that menu entries give for hand-written screens to functions that open
 * them. Each row of kScreens pairs a name with an opener. Most openers are instances of Open,
 * which builds the form on the stack, titles it with the caption when one is given and shows it
 * modally. The About row forwards to the main window instead. FindScreen is the by-name lookup for
 * EntryKind::Screen rows, and RegisteredScreens hands the whole table, in its order, to callers
 * that walk every screen.
 */
#include "app/catalogue/ScreenRegistry.h"

#include "app/MainForm.h"
#include "app/panel/ModelPortCount.h"
#include "screens/ScreenBase.h"
#include "screens/acl/AclCounterForm.h"
#include "screens/acl/CPUFilterEthernetRuleForm.h"
#include "screens/acl/CPUFilterIPRuleForm.h"
#include "screens/acl/CPUFilterIPV6RuleForm.h"
#include "screens/acl/CPUFilterPktCntRuleForm.h"
#include "screens/acl/EthernetInformationRuleForm.h"
#include "screens/acl/EthernetMaskInformationForm.h"
#include "screens/acl/IPMaskInformationForm.h"
#include "screens/acl/IPRuleForm.h"
#include "screens/acl/IPv6MaskInfoForm.h"
#include "screens/acl/Ipv6RuleForm.h"
#include "screens/acl/PktContentMaskForm.h"
#include "screens/acl/PktContentRuleForm.h"
#include "screens/acl/TimeRangeForm.h"
#include "screens/layer2/AggregatorPortTableForm.h"
#include "screens/layer2/Dot3ControlForm.h"
#include "screens/layer2/Dot3PauseForm.h"
#include "screens/layer2/DscpColorMapForm.h"
#include "screens/layer2/ForwardUnregisteredInformationForm.h"
#include "screens/layer2/GARPForm.h"
#include "screens/layer2/GuestVlanForm.h"
#include "screens/layer2/LLDPBitMapTableForm.h"
#include "screens/layer2/LLDPDot1ConfigForm.h"
#include "screens/layer2/LLDPLocSysDataForm.h"
#include "screens/layer2/LLDPPortConfigForm.h"
#include "screens/layer2/Layer2ControlForm.h"
#include "screens/layer2/MSTPPortStateForm.h"
#include "screens/layer2/MacStatisticTableForm.h"
#include "screens/layer2/MulticastFilterInformationForm.h"
#include "screens/layer2/MulticastForwardingInformationForm.h"
#include "screens/layer2/PBridgeConfigForm.h"
#include "screens/layer2/PortCapabilities8021dForm.h"
#include "screens/layer2/PortMirrorForm.h"
#include "screens/layer2/PortTrunkForm.h"
#include "screens/layer2/ProtocolVLANGroupForm.h"
#include "screens/layer2/RSPANForm.h"
#include "screens/layer2/STPInfoForm.h"
#include "screens/layer2/SpanningTreeAlgorithmForm.h"
#include "screens/layer2/TpGroupDestinationForwardedForm.h"
#include "screens/layer2/TrafficSegmentationForm.h"
#include "screens/layer2/UnicastFilterInformationForm.h"
#include "screens/layer2/VLanCurrentTableForm.h"
#include "screens/layer2/VLanGeneralInfoForm.h"
#include "screens/layer2/VLanPortInfomationForm.h"
#include "screens/layer2/VlanStaticForm.h"
#include "screens/layer3/ArpIpv6ControlForm.h"
#include "screens/layer3/BootCtrlTableForm.h"
#include "screens/layer3/DhcpPermitForm.h"
#include "screens/layer3/IpCtrlForm.h"
#include "screens/layer3/Ipv6AddressControlForm.h"
#include "screens/layer3/Ipv6StaticRouteForm.h"
#include "screens/multicast/MulticastVlanForm.h"
#include "screens/multicast/SnoopingDataDrivenGroupForm.h"
#include "screens/multicast/SnoopingForwardingForm.h"
#include "screens/multicast/SnoopingGroupForm.h"
#include "screens/multicast/SnoopingRouterPortsForm.h"
#include "screens/multicast/SnoopingStaticGroupForm.h"
#include "screens/security/AAASrvCtrlForm.h"
#include "screens/security/BulwarkCtrlForm.h"
#include "screens/security/EnableMethodForm.h"
#include "screens/security/IpBindAclViews.h"
#include "screens/security/IpMacBindBlockedForm.h"
#include "screens/security/IpMacBindingForm.h"
#include "screens/security/LoginMethodListForm.h"
#include "screens/security/ServerGroupForm.h"
#include "screens/security/ServerInformationForm.h"
#include "screens/system/AgentSupportedUpdateFiles.h"
#include "screens/system/CertificateFileForm.h"
#include "screens/system/DiagnosticsInformationForm.h"
#include "screens/system/EquipmentBasicInfoForm.h"
#include "screens/system/HostTableForm.h"
#include "screens/system/LogSaveControlForm.h"
#include "screens/system/MBAControlForm.h"
#include "screens/system/MultipleConfigControlForm.h"
#include "screens/system/PingctrlTableForm.h"
#include "screens/system/ProbeBasicInformationForm.h"
#include "screens/system/SSLManagementForm.h"
#include "screens/system/SummerTimeForm.h"
#include "screens/system/SystemLogHostForm.h"

#include <cstring>

namespace {

// Fits the About box into the ScreenOpener signature so it can sit in kScreens next to the kit
// screens. The caption is ignored and the whole job goes to the main window's AboutClick, so a
// Title set on the About menu row does not reach the box through this path. The row is marked
// KitScreen false, which keeps it apart from screens that read the switch.
void openAbout(TMainForm* mainForm, const QString&) {
    mainForm->AboutClick();
}

// Every kit screen opens alike: made for the main window and the model's
// port count, captioned by the menu, shown modally, freed when it closes.
template <class Screen> void Open(TMainForm* mainForm, const QString& caption) {
    // The form is a local object, so its destructor runs as soon as ShowModal returns and no
    // pointer to it escapes. Every class used with Open needs a constructor taking the main window
    // and the result of ModelPortCount, plus a ShowModal method. A row naming a class without them
    // fails to compile instead of failing when chosen. The port count comes from the one model
    // name in TScreenBase, read as Latin-1, so every screen opened here gets the same count.
    Screen form(mainForm, ModelPortCount(QString::fromLatin1(TScreenBase::kModelName)));
    // An empty caption leaves the title the screen's constructor set. Any non-empty text replaces
    // that title wholesale.
    if (!caption.isEmpty())
        form.setWindowTitle(caption);
    // The opener returns only after the modal screen is done, so its caller regains control once
    // the screen has closed and been destroyed. That is when a follow-up such as the
    // UpdateAuthAfter re-read can act.
    form.ShowModal();
}

// Lookup is an exact, case-sensitive match of ClassName against MenuEntry::ScreenClass, so each
// string must be spelled exactly as the menu row spells it, or the entry finds no opener. If a
// name appeared twice, FindScreen would return the first row's opener while RegisteredScreens
// still listed both. Rows that omit the third field take KitScreen's default of true; only the
// About row sets it false. The grouping comments are for readers only; order matters only to
// RegisteredScreens and to duplicates.
constexpr ScreenRow kScreens[] = {
    {"TAboutForm", openAbout, false},
    {"TVlanStaticForm", Open<TVlanStaticForm>},
    {"TTimeRangeForm", Open<TTimeRangeForm>},
    {"TACLCounterForm", Open<TACLCounterForm>},
    {"TDSCPMapColorControlForm", Open<TDSCPMapColorControlForm>},
    {"TEthernetMaskInformationForm", Open<TEthernetMaskInformationForm>},
    {"TIPMaskInformationForm", Open<TIPMaskInformationForm>},
    {"TPktContentMaskForm", Open<TPktContentMaskForm>},
    {"TIPv6MaskInfoForm", Open<TIPv6MaskInfoForm>},
    {"TIPMACBindingForm", Open<TIPMACBindingForm>},
    {"TIpMacBindBlockedForm", Open<TIpMacBindBlockedForm>},
    {"TFilterDHCPPermitForm", Open<TFilterDHCPPermitForm>},
    {"TIBPACLEtherMaskForm", Open<TIBPACLEtherMaskForm>},
    {"TIBPEtherRuleForm", Open<TIBPEtherRuleForm>},
    {"TIBPIPMaskForm", Open<TIBPIPMaskForm>},
    {"TIBPIPRuleForm", Open<TIBPIPRuleForm>},
    {"TBulwarkCtrlForm", Open<TBulwarkCtrlForm>},
    // Authentication, trusted hosts, system log and ping tests.
    {"TLoginMethodListForm", Open<TLoginMethodListForm>},
    {"TEnableMethodForm", Open<TEnableMethodForm>},
    {"TServerGroupForm", Open<TServerGroupForm>},
    {"TServerInformationForm", Open<TServerInformationForm>},
    {"TAAASrvCtrlForm", Open<TAAASrvCtrlForm>},
    {"THostTableForm", Open<THostTableForm>},
    {"TSystemLogHostForm", Open<TSystemLogHostForm>},
    {"TLogSaveControlForm", Open<TLogSaveControlForm>},
    {"TPingctrlTableForm", Open<TPingctrlTableForm>},
    // System and security
    {"TProbeBasicInformationForm", Open<TProbeBasicInformationForm>},
    {"TEquipmentBasicInfoForm", Open<TEquipmentBasicInfoForm>},
    {"TDiagnosticsInformationForm", Open<TDiagnosticsInformationForm>},
    {"TSSLManagementForm", Open<TSSLManagementForm>},
    {"TCertificateFileForm", Open<TCertificateFileForm>},
    {"TMultipleConfigControlForm", Open<TMultipleConfigControlForm>},
    {"TfrmAgentSupportedUpdateFiles", Open<TfrmAgentSupportedUpdateFiles>},
    {"TSummerTimeForm", Open<TSummerTimeForm>},
    {"TMBAControlForm", Open<TMBAControlForm>},
    // VLAN information, GARP, guest and protocol VLANs, forwarding and filtering
    {"TVLanGeneralInfoForm", Open<TVLanGeneralInfoForm>},
    {"TVLanPortInfomationForm", Open<TVLanPortInfomationForm>},
    {"TVLanCurrentTableForm", Open<TVLanCurrentTableForm>},
    {"TGARPForm", Open<TGARPForm>},
    {"TGuestVlanForm", Open<TGuestVlanForm>},
    {"TProtocolVLANGroupForm", Open<TProtocolVLANGroupForm>},
    {"TUnicastFilterInformationForm", Open<TUnicastFilterInformationForm>},
    {"TMulticastFilterInformationForm", Open<TMulticastFilterInformationForm>},
    {"TTpGroupDestinationForwardedForm", Open<TTpGroupDestinationForwardedForm>},
    {"TMulticastForwardingInformationForm", Open<TMulticastForwardingInformationForm>},
    {"TForwardUnregisteredInformationForm", Open<TForwardUnregisteredInformationForm>},
    {"TMacStatisticTableForm", Open<TMacStatisticTableForm>},
    {"TEthernetInformationRuleForm", Open<TEthernetInformationRuleForm>},
    {"TIPRuleForm", Open<TIPRuleForm>},
    {"TPktContentRuleForm", Open<TPktContentRuleForm>},
    {"TIpv6RuleForm", Open<TIpv6RuleForm>},
    {"TCPUFilterEthernetRuleForm", Open<TCPUFilterEthernetRuleForm>},
    {"TCPUFilterIPRuleForm", Open<TCPUFilterIPRuleForm>},
    {"TCPUFilterPktCntRuleForm", Open<TCPUFilterPktCntRuleForm>},
    {"TCPUFilterIPV6RuleForm", Open<TCPUFilterIPV6RuleForm>},
    // IP interfaces, IPv6 addresses, routes and neighbours, DHCP relay servers
    {"TIpCtrlForm", Open<TIpCtrlForm>},
    {"TIPv6AddressControlForm", Open<TIPv6AddressControlForm>},
    {"TIpv6StaticRouteForm", Open<TIpv6StaticRouteForm>},
    {"TARPIPV6ControlForm", Open<TARPIPV6ControlForm>},
    {"TBOOTCtrlTableForm", Open<TBOOTCtrlTableForm>},
    // IGMP and MLD snooping, multicast VLANs and router ports
    {"TIGMPSnoopingForwardingForm", Open<TIGMPSnoopingForwardingForm>},
    {"TMLDSnoopingForwardingTableForm", Open<TMLDSnoopingForwardingTableForm>},
    {"TIGMPSnoopingGroupForm", Open<TIGMPSnoopingGroupForm>},
    {"TMLDSnoopingGroupForm", Open<TMLDSnoopingGroupForm>},
    {"TIGMPSnoopingStaticGroupForm", Open<TIGMPSnoopingStaticGroupForm>},
    {"TMLDSnoopingStaticGroupForm", Open<TMLDSnoopingStaticGroupForm>},
    {"TIGMPSnoopingDataDrivenLearingGroupForm", Open<TIGMPSnoopingDataDrivenLearingGroupForm>},
    {"TMLDSnoopingDataDrivenLearingGroupForm", Open<TMLDSnoopingDataDrivenLearingGroupForm>},
    {"TIGMPRouterPortsForm", Open<TIGMPRouterPortsForm>},
    {"TMLDRouterProtsForm", Open<TMLDRouterProtsForm>},
    {"TIGMPMulticastVlanForm", Open<TIGMPMulticastVlanForm>},
    {"TMLDMulticastVlanForm", Open<TMLDMulticastVlanForm>},
    // Spanning tree, layer-2 device control, segmentation, 802.1p and Ethernet counters
    {"TTrafficSegmentationForm", Open<TTrafficSegmentationForm>},
    {"TPBridgeConfigForm", Open<TPBridgeConfigForm>},
    {"TPortCapabilities8021dForm", Open<TPortCapabilities8021dForm>},
    {"TSpanningTreeAlgorithmForm", Open<TSpanningTreeAlgorithmForm>},
    {"TSTP_Info", Open<TSTP_Info>},
    {"Tdot3ControlForm", Open<Tdot3ControlForm>},
    {"Tdot3PauseForm", Open<Tdot3PauseForm>},
    // Trunks, the port mirror, RSPAN sessions and aggregation ports
    {"TPortTrunkForm", Open<TPortTrunkForm>},
    {"TPortMirrorForm", Open<TPortMirrorForm>},
    {"TRSPANForm", Open<TRSPANForm>},
    {"TAggregatorPortTableForm", Open<TAggregatorPortTableForm>},
    // LLDP
    {"TLLDPPortConfigForm", Open<TLLDPPortConfigForm>},
    {"TLLDPDot3PortConfigForm", Open<TLLDPDot3PortConfigForm>},
    {"TLLDPRemoteForm", Open<TLLDPRemoteForm>},
    {"TLLDPDot3LinkAggForm", Open<TLLDPDot3LinkAggForm>},
    {"TLLDPLocSysDataForm", Open<TLLDPLocSysDataForm>},
    {"TLLDPConfigVLANNameForm", Open<TLLDPConfigVLANNameForm>},
    {"TLLDPConfigProtocolVLANForm", Open<TLLDPConfigProtocolVLANForm>},
    {"TLLDPConfigProtocolForm", Open<TLLDPConfigProtocolForm>},
    {"TMSTPPortStateForm", Open<TMSTPPortStateForm>},
    {"TLayer2ControlForm", Open<TLayer2ControlForm>},
};

} // namespace

// Walks kScreens from the top and returns the opener of the first row whose name equals className
// under strcmp. For example, the RMON row with ScreenClass "TProbeBasicInformationForm" gets
// Open<TProbeBasicInformationForm>, which the caller then runs with the main window and a caption.
// The search is linear over the fixed table on every call.
ScreenOpener FindScreen(const char* className) {
    // Rows that are not screens leave ScreenClass at its nullptr default, and strcmp must not be
    // given a null pointer, so a missing name is answered before the loop.
    if (!className)
        return nullptr;
    for (const ScreenRow& row : kScreens)
        if (std::strcmp(row.ClassName, className) == 0)
            return row.Open;
    // Any name not in the table ends here, including an empty string, since no row has an empty
    // name. The header's rule then keeps the menu entry but disables it.
    return nullptr;
}

// The span views the static table itself, so it stays valid for the whole run and follows registry
// order, with the About row first.
std::span<const ScreenRow> RegisteredScreens() {
    return kScreens;
}
