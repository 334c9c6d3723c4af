/*
 * After the base class reads the chosen row into the request, every item from FirstThresholdItem
 * onward has its last three characters cut before ShowValues fills the editors; an NxException on
 * the way is reported, not passed on.
 */
#include "app/NewRequest2EditsForDDMThreshold.h"

#include "views/ConfigForm.h"

// The saved handler runs first for selections and deselections alike; only a selection goes on to
// the conversion.
void NewRequest2EditsForDDMThreshold::OnListViewSelect(int row, bool selected) {
    if (SavedSelectHandler)
        SavedSelectHandler(row, selected);
    if (!selected)
        return;
    try {
        if (ListView)
            ReadListRow();
        NxSNMPVarList& list = Request.VarList;
        // A text of three characters or fewer leaves nothing.
        for (int i = FirstThresholdItem; i < list.Count(); ++i)
            list.Item(i).Value.chop(3);
        ShowValues(-1);
    } catch (const NxException& e) {
        ReportException(e);
    }
}

NxSNMPRequest2Edits* NewRequest2EditsForDDMThreshold::Create(TConfigForm* form) {
    return new NewRequest2EditsForDDMThreshold(form, form);
}
