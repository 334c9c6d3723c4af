#include "app/catalogue/ScreenRegistry.h"

#include "app/MainForm.h"
#include "app/panel/ModelPortCount.h"
#include "screens/ScreenBase.h"
#include "screens/acl/AclCounterForm.h"
#include "screens/acl/TimeRangeForm.h"
#include "screens/layer2/DscpColorMapForm.h"
#include "screens/layer2/ForwardUnregisteredInformationForm.h"
#include "screens/layer2/GARPForm.h"
#include "screens/layer2/GuestVlanForm.h"
#include "screens/layer2/MacStatisticTableForm.h"
#include "screens/layer2/MulticastFilterInformationForm.h"
#include "screens/layer2/MulticastForwardingInformationForm.h"
#include "screens/layer2/ProtocolVLANGroupForm.h"
#include "screens/layer2/TpGroupDestinationForwardedForm.h"
#include "screens/layer2/UnicastFilterInformationForm.h"
#include "screens/layer2/VLanCurrentTableForm.h"
#include "screens/layer2/VLanGeneralInfoForm.h"
#include "screens/layer2/VLanPortInfomationForm.h"
#include "screens/layer2/VlanStaticForm.h"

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
