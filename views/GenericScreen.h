#pragma once
#include "snmp/VarDescriptor.h"

#include <QString>
#include <cstdint>
#include <span>

class NxSNMPRequest2Edits;
class QLineEdit;
class QWidget;
class TConfigForm;
class TSNMPEditorPanel;

// A fixed size of a generic screen: `Value` pixels, multiplied by the screen
// scale factor (1.0 at 96 pixels per inch, else 1.25) when `Scaled`, and
// added to what the form chose for itself when `Relative`. 0 = unchanged.
struct ScreenSize {
    int32_t Value = 0;
    bool Scaled = false;
    bool Relative = false;
};

// How "Edit" appears on a generic table.
enum class EditButton : uint8_t {
    Shown,
    Hidden,              // no button; a double click on a row still edits
    HiddenNoDoubleClick, // no button, and a double click does nothing
};

// Another constraint format for one item's value edit, optionally with a
// check function ("%s{Z}" formats).
struct ItemFormat {
    int32_t Item = 0;
    const char* Format = nullptr;
    bool (*Check)(QLineEdit* edit) = nullptr;
};

// Everything a menu command needs to open a generic editor or table. Rows are
// constexpr data:
//   constexpr GenericScreenSpec kTrapManagerScreen{
//       .Title = "Trap Manager Table: ", .Descriptors = kTrapManagerTable, .Kind = MVT_UMV,
//       .KeyCount = 1, .AddStatusItem = 4, .AddStatusText = "enabled", .DeleteStatusItem = 4,
//       .DeleteStatusText = "disabled", .Edit = EditButton::HiddenNoDoubleClick};
struct GenericScreenSpec {
    const char* Title = "";                       // caption prefix; the address follows
    std::span<const VarDescriptor> Descriptors{}; // may end with the null row
    uint8_t Kind = SVT_SV;                        // SVT_SV (and MVT_SV) edit, MVT_FMV / MVT_UMV list
    int32_t KeyCount = 0;
    int32_t AddStatusItem = -1;
    const char* AddStatusText = nullptr;
    int32_t DeleteStatusItem = -1;
    const char* DeleteStatusText = nullptr;
    // A binding class of its own; nullptr for NxSNMPRequest2Edits.
    NxSNMPRequest2Edits* (*CreateBinding)(TConfigForm* form) = nullptr;
    int32_t TimeOut = 0; // hundredths of a second; 0 keeps the session's
    bool Synchronous = false;
    ScreenSize ItemWidth{}; // the editor's value controls
    EditButton Edit = EditButton::Shown;
    std::span<const ItemFormat> ItemFormats{};
    int32_t WaitAfterSet = 0; // ms of the waiting window after a successful set; 0 none
    // Asked (OK/Cancel) before every set of a screen whose write restarts or
    // erases the switch; Cancel sends nothing. nullptr asks nothing.
    const char* ConfirmSet = nullptr;
    ScreenSize Height{};
    ScreenSize Width{};
    // Behaviour of this screen's own (a message line, a change handler),
    // applied after the other adjustments. `panel` is the editor or the table.
    void (*Adjust)(TConfigForm* form, TSNMPEditorPanel* panel) = nullptr;

    bool IsTable() const { return Kind == MVT_FMV || Kind == MVT_UMV; }
};

// Which panel a generic screen shows: by default a table for the table
// list kinds; a menu entry may ask for an editor over a table list or a
// table over a scalar group.
enum class GenericView : uint8_t { ByKind, Editor, Table };

// Steps 1-6 of opening a generic screen: the form with its binding, list,
// panel and adjustments, captioned Title + addressText, not yet shown. The
// caller shows it (the first read starts then) and deletes it. Throws
// NxException when the row is inconsistent (a status text the status item
// does not offer, a bad constraint format).
TConfigForm* CreateGenericScreen(const GenericScreenSpec& spec, const QString& addressText, float dpiScale,
                                 QWidget* owner = nullptr, GenericView view = GenericView::ByKind);
TConfigForm* CreateGenericScreen(const GenericScreenSpec& spec, const QString& addressText);

// A size of the row scaled as the row says (truncated toward zero).
int ScaledSize(const ScreenSize& size, float dpiScale);

// Shows a created screen modally as the program's ConfigForm and deletes it,
// giving the memory its rows took back to the system. Returns the dialog's
// result.
int ShowGenericScreen(TConfigForm* form);

// Returns memory freed by a closed screen to the system (glibc keeps the
// pages of many small blocks otherwise); nothing elsewhere.
void ReleaseFreedMemory();

// The whole command: create, show modally, delete. Returns the dialog's result.
int OpenGenericScreen(const GenericScreenSpec& spec, const QString& addressText);
