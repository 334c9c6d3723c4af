#include "app/catalogue/ScreenRegistry.h"

#include "app/MainForm.h"
#include "app/panel/ModelPortCount.h"
#include "screens/ScreenBase.h"
#include "screens/acl/TimeRangeForm.h"
#include "screens/layer2/VlanStaticForm.h"
#include "screens/system/AgentSupportedUpdateFiles.h"
#include "screens/system/CertificateFileForm.h"
#include "screens/system/DiagnosticsInformationForm.h"
#include "screens/system/EquipmentBasicInfoForm.h"
#include "screens/system/MBAControlForm.h"
#include "screens/system/MultipleConfigControlForm.h"
#include "screens/system/ProbeBasicInformationForm.h"
#include "screens/system/SSLManagementForm.h"
#include "screens/system/SummerTimeForm.h"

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
