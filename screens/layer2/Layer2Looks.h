#pragma once
#include "screens/TableScreen.h"
#include "screens/layer2/StackingPortUitForm.h"
#include "views/ListView.h"

#include <QCheckBox>

// How the layer-2 screens present what they read.

// A port selector that only shows a list the switch reports: its boxes keep
// their look but take neither clicks nor the focus.
inline void ShowPortsOnly(TStackingPortUitForm* ports) {
    if (!ports)
        return;
    for (QCheckBox* box : std::as_const(ports->PortCheckBoxes)) {
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
    }
}

// Values wider than their column's caption (MAC addresses, port lists,
// status words) are shown whole: after every read the columns fit what is
// in view.
inline void FitColumnsAfterEachRead(TTableScreen* screen) {
    if (!screen || !screen->TableBinding)
        return;
    QObject::connect(screen->TableBinding.data(), &NxSNMPRequest2Controls::RefreshEnded, screen, [screen] {
        NxListView* list = screen->List();
        for (int c = 0; c < list->ColumnCount(); ++c)
            list->resizeColumnToContents(c);
    });
}
