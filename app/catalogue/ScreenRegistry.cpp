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
#include "screens/layer2/DscpColorMapForm.h"
#include "screens/layer2/VlanStaticForm.h"
#include "screens/security/IpMacBindingForm.h"

#include <cstring>

namespace {

void openAbout(TMainForm* mainForm, const QString&) {
    mainForm->AboutClick();
}

// Every kit screen opens alike: made for the main window and the model's
// port count, captioned by the menu, shown modally, freed when it closes.
template <class Screen> void Open(TMainForm* mainForm, const QString& caption) {
    Screen form(mainForm, ModelPortCount(QString::fromLatin1(TScreenBase::kModelName)));
    if (!caption.isEmpty())
        form.setWindowTitle(caption);
    form.ShowModal();
}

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
    {"TEthernetInformationRuleForm", Open<TEthernetInformationRuleForm>},
    {"TIPRuleForm", Open<TIPRuleForm>},
    {"TPktContentRuleForm", Open<TPktContentRuleForm>},
    {"TIpv6RuleForm", Open<TIpv6RuleForm>},
    {"TCPUFilterEthernetRuleForm", Open<TCPUFilterEthernetRuleForm>},
    {"TCPUFilterIPRuleForm", Open<TCPUFilterIPRuleForm>},
    {"TCPUFilterPktCntRuleForm", Open<TCPUFilterPktCntRuleForm>},
    {"TCPUFilterIPV6RuleForm", Open<TCPUFilterIPV6RuleForm>},
};

} // namespace

ScreenOpener FindScreen(const char* className) {
    if (!className)
        return nullptr;
    for (const ScreenRow& row : kScreens)
        if (std::strcmp(row.ClassName, className) == 0)
            return row.Open;
    return nullptr;
}

std::span<const ScreenRow> RegisteredScreens() {
    return kScreens;
}
