#pragma once
#include "views/SNMPListViewPanel.h"

class TConfigForm;

// Adjustment of a generic table whose item `Item` is a password the agent
// returns: the list does not show it, the row hint leaves it out and its
// edit shows bullets (`.Adjust = MaskSecretItem<1>`).
template <int Item> void MaskSecretItem(TConfigForm*, TSNMPEditorPanel* panel) {
    if (auto* table = qobject_cast<TSNMPListViewPanel*>(panel))
        table->MaskSecret(Item);
}
