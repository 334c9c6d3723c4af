/*
 * A zero-interval timer is started before OpenGenericScreen so it fires inside that call's modal
 * loop; it polls until a TConfigForm is the active modal widget, waits for its binding to go idle,
 * runs the callback and clicks Close, which lets OpenGenericScreen return.
 */
#include "tests/support/GenericScreenRun.h"

#include "tests/support/Wait.h"
#include "views/ConfigForm.h"
#include "views/CtrlBtnPanel.h"
#include "views/GenericScreen.h"
#include "views/Request2Edits.h"
#include "views/SNMPEditorPanel.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

void OpenGenericScreenAndLook(const GenericScreenSpec& spec, const QString& addressText,
                              const std::function<void(TConfigForm* form, bool readEnded)>& look) {
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* form = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
        if (!form)
            return;
        // Stopped before the wait so the handler acts on the form once only.
        driver.stop();
        const bool readEnded =
            WaitUntil([form] { return form->CurrentBinding && !form->CurrentBinding->Busy; });
        look(form, readEnded);
        form->Panel()->Buttons->CloseBtn->click();
    });
    driver.start();
    OpenGenericScreen(spec, addressText);
}
