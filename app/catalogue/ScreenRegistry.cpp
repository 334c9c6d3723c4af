#include "app/catalogue/ScreenRegistry.h"

#include "app/MainForm.h"
#include "app/panel/ModelPortCount.h"
#include "screens/layer2/VlanStaticForm.h"

#include <cstring>

namespace {

void openAbout(TMainForm* mainForm, const QString&) {
    mainForm->AboutClick();
}

void openVlanStatic(TMainForm* mainForm, const QString& caption) {
    TVlanStaticForm form(mainForm, ModelPortCount(QStringLiteral("QRX-5112")));
    if (!caption.isEmpty())
        form.setWindowTitle(caption);
    form.ShowModal();
}

struct ScreenRow {
    const char* ClassName;
    ScreenOpener Open;
};

constexpr ScreenRow kScreens[] = {
    {"TAboutForm", openAbout},
    {"TVlanStaticForm", openVlanStatic},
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
