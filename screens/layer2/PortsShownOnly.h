#pragma once
#include "screens/layer2/StackingPortUitForm.h"

#include <QCheckBox>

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
