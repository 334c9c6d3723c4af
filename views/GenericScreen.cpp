/*
 * Builds a generic editor or table screen from one constant row and shows it modally.
 * CreateGenericScreen makes the form and binding, fills the binding's list, then picks a table or
 * an editor panel and applies the row's sizes, formats, wait, confirmation and own adjustment, in
 * that order. ShowGenericScreen then takes the form over. It makes the form the program's
 * ConfigForm while it runs, deletes it, puts the previous ConfigForm back and trims freed memory.
 * OpenGenericScreen chains the two.
 */
#include "views/GenericScreen.h"

#include "snmp/VarList.h"
#include "views/ConfigForm.h"
#include "views/CtrlBtnPanel.h"
#include "views/EditsPanel.h"
#include "views/FormPlacement.h"
#include "views/Request2Edits.h"
#include "views/SNMPListViewPanel.h"

#include <QPushButton>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// A scaled size is truncated toward zero: Value 150 at 1.25 gives 187.5, returned as 187. An
// unscaled size returns Value unchanged.
int ScaledSize(const ScreenSize& size, float dpiScale) {
    return size.Scaled ? int(float(size.Value) * dpiScale) : int(size.Value);
}

TConfigForm* CreateGenericScreen(const GenericScreenSpec& spec, const QString& addressText) {
    return CreateGenericScreen(spec, addressText, ScreenDpiScale());
}

TConfigForm* CreateGenericScreen(const GenericScreenSpec& spec, const QString& addressText, float dpiScale,
                                 QWidget* owner, GenericView view) {
    const QString caption = QString::fromUtf8(spec.Title) + addressText;
    // Held in a unique_ptr so that a throwing step below deletes the form; release() at the end
    // hands it to the caller only on success.
    auto form = std::make_unique<TConfigForm>(owner);

    NxSNMPRequest2Edits* binding =
        spec.CreateBinding ? spec.CreateBinding(form.get()) : new NxSNMPRequest2Edits(form.get(), form.get());
    // The binding's list is replaced from the row's descriptors, kind and key count before either
    // panel receives the binding.
    binding->Request.VarList.Assign(NxSNMPVarList(spec.Descriptors, spec.Kind, spec.KeyCount));
    if (spec.TimeOut > 0)
        binding->Request.TimeOut = spec.TimeOut;
    if (spec.Synchronous)
        binding->Mode = 0;

    TSNMPEditorPanel* editor = nullptr;
    TSNMPListViewPanel* table = nullptr;
    // ByKind follows the row (MVT_FMV or MVT_UMV gives a table); Editor and Table override it
    // either way.
    const bool asTable = view == GenericView::ByKind ? spec.IsTable() : view == GenericView::Table;
    if (asTable) {
        const QString addText = spec.AddStatusText ? QString::fromUtf8(spec.AddStatusText) : QString();
        const QString deleteText =
            spec.DeleteStatusText ? QString::fromUtf8(spec.DeleteStatusText) : QString();
        // A null or empty status text passes -1 as its item, whatever item number the row gives.
        table = form->ShowTable(binding, addText.isEmpty() ? -1 : spec.AddStatusItem, addText,
                                deleteText.isEmpty() ? -1 : spec.DeleteStatusItem, deleteText);
        // The table is used through its editor-panel type, so the formats, wait and confirmation
        // below reach both views.
        editor = table;
    } else {
        editor = form->ShowEditor(binding);
    }

    if (spec.ItemWidth.Value > 0) {
        if (table) {
            // The hidden edit area shapes the Add and Edit dialogs.
            table->Edits->SetItemWidth(ScaledSize(spec.ItemWidth, dpiScale));
        } else {
            editor->SetItemWidth(ScaledSize(spec.ItemWidth, dpiScale));
        }
    }
    // Editors have no such button; only a table hides it, and ArrangeButtons lays out the
    // remaining buttons again.
    if (table && spec.Edit != EditButton::Shown) {
        table->Buttons->EditBtn->hide();
        table->Buttons->ArrangeButtons();
        if (spec.Edit == EditButton::HiddenNoDoubleClick)
            table->RemoveDoubleClickEdit();
    }
    for (const ItemFormat& f : spec.ItemFormats) {
        if (f.Check) {
            bool (*check)(QLineEdit*) = f.Check;
            editor->SetItemFormatChecked(f.Item, QString::fromUtf8(f.Format),
                                         [check](QLineEdit* edit) { return check(edit); });
        } else {
            editor->SetItemFormat(f.Item, QString::fromUtf8(f.Format));
        }
    }
    // Zero or negative leaves the editor's own wait settings untouched.
    if (spec.WaitAfterSet > 0) {
        editor->WaitAfterSet = true;
        editor->WaitDuration = spec.WaitAfterSet;
    }
    if (spec.ConfirmSet)
        editor->ConfirmSet = QString::fromUtf8(spec.ConfirmSet);
    // Height goes first, and each resize keeps the other dimension. Example: form 300 high, Value
    // 50 scaled at 1.25 gives 62; Relative makes it 362, otherwise 62.
    if (spec.Height.Value != 0) {
        const int h = ScaledSize(spec.Height, dpiScale);
        form->resize(form->width(), spec.Height.Relative ? form->height() + h : h);
    }
    if (spec.Width.Value != 0) {
        const int w = ScaledSize(spec.Width, dpiScale);
        form->resize(spec.Width.Relative ? form->width() + w : w, form->height());
    }
    // Runs last, so the row's own code sees every adjustment above and may override it.
    if (spec.Adjust)
        spec.Adjust(form.get(), editor);
    form->setWindowTitle(caption);
    return form.release();
}

void ReleaseFreedMemory() {
#ifdef __GLIBC__
    // A long table is many small blocks; once its screen is gone they are
    // free, but glibc keeps the pages (measured: 165 MB still resident
    // after closing a table of 168,000 rows, 39 MB after a trim).
    malloc_trim(0);
#endif
}

int ShowGenericScreen(TConfigForm* created) {
    std::unique_ptr<TConfigForm> form(created);
    // The open form is the program's ConfigForm while it is shown.
    TConfigForm* previous = ConfigForm;
    ConfigForm = form.get();
    const int result = form->exec();
    // The form is deleted before the trim, so the memory its rows held is already free when
    // malloc_trim runs.
    form.reset();
    ConfigForm = previous;
    ReleaseFreedMemory();
    return result;
}

int OpenGenericScreen(const GenericScreenSpec& spec, const QString& addressText) {
    return ShowGenericScreen(CreateGenericScreen(spec, addressText));
}
