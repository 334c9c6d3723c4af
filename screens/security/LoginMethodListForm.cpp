/*
 * Describes the login method list table for TMethodListScreen, which handles reading, validation
 * and writing. This file gives the descriptor, the editor layout, the spec and the messages, and
 * the constructor starts the first read.
 */
#include "screens/security/LoginMethodListForm.h"

#include "screens/security/AuthOptions.h"
#include "snmp/CommonOptions.h"
#include "snmp/Syntax.h"

namespace {

// Item 0, the list name, is the instance; items 1 to 8 alternate method type and server group, and
// item 9 is the row status. Each type item carries LoginMethodOptions because the shared screen
// reads type numbers from the table's options. Without them, the method reads as 0 and is treated
// as unused, so it is neither sent nor checked for order.
constexpr VarDescriptor kEntry[] = {
    {" ", "AAC Login Method List Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.5.3.1.2", "Method1 Type", SynInteger, AccReadWrite, &LoginMethodOptions},
    {"1.3.6.1.4.1.32473.12.5.3.1.3", "Method1 Server Group", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.3.1.4", "Method2 Type", SynInteger, AccReadWrite, &LoginMethodOptions},
    {"1.3.6.1.4.1.32473.12.5.3.1.5", "Method2 Server Group", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.3.1.6", "Method3 Type", SynInteger, AccReadWrite, &LoginMethodOptions},
    {"1.3.6.1.4.1.32473.12.5.3.1.7", "Method3 Server Group", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.3.1.8", "Method4 Type", SynInteger, AccReadWrite, &LoginMethodOptions},
    {"1.3.6.1.4.1.32473.12.5.3.1.9", "Method4 Server Group", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.3.1.10", "MethodList Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Each method on its own line: its type, then its server group.
constexpr EditorRow kEditor[] = {
    {.Item = 0, .Label = "AAC Login Method List Name", .Format = "%s{l15}", .Name = "ListnameEdit"},
    {.Item = 9, .Label = "MethodList Row Status", .Kind = EditorKind::Combo, .Name = "RowComboBox"},
    {.Item = 1, .Label = "Method1 Type", .Kind = EditorKind::Combo, .Name = "ComboBoxType1"},
    {.Item = 2, .Label = "Method1 Server Group", .Format = "%s{l15}", .Name = "Server1Edit"},
    {.Item = 3, .Label = "Method2 Type", .Kind = EditorKind::Combo, .Name = "ComboBoxType2"},
    {.Item = 4, .Label = "Method2 Server Group", .Format = "%s{l15}", .Name = "Server2Edit"},
    {.Item = 5, .Label = "Method3 Type", .Kind = EditorKind::Combo, .Name = "ComboBoxType3"},
    {.Item = 6, .Label = "Method3 Server Group", .Format = "%s{l15}", .Name = "Server3Edit"},
    {.Item = 7, .Label = "Method4 Type", .Kind = EditorKind::Combo, .Name = "ComboBoxType4"},
    {.Item = 8, .Label = "Method4 Server Group", .Format = "%s{l15}", .Name = "Server4Edit"},
};

// Add and Edit choose their columns themselves; these name the buttons.
constexpr int kAll[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// Add and Edit send the list through the shared screen's own column choice, with the status only
// on Add.
constexpr TableScreenSpec kSpec{.Caption = "Login Method List",
                                .Table = kEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 1,
                                .ListName = "ListView1",
                                .CountName = "CountLabel",
                                .Editor = kEditor,
                                .StatusItem = TMethodListScreen::kStatusItem,
                                .AddColumns = kAll,
                                .SetColumns = kAll,
                                .Status = StatusPlace::StatusBar,
                                .Buttons = {.SetCaption = "Edit"},
                                .Width = 820,
                                .Height = 600};

// With EditYesGoesOn false, a Yes to EditQuestion on Edit cancels so the operator can change the
// methods. A No drops every method after the first local, local-enable or none method and writes
// the rest. For example, with types server group, local, server group, No writes only the first
// two methods.
constexpr MethodListTexts kTexts{
    .NameMissing = "AAC Login Method List Name must be set.",
    .NameTaken =
        "Has already a record with the same Login Method List Name. Please Change Login Method List Name.",
    .EditQuestion = "Method(s) after method local and none is(are) ineffective. Do you want to change your "
                    "configurations?",
    .EditYesGoesOn = false};

} // namespace

TLoginMethodListForm::TLoginMethodListForm(QWidget* parent, int portCount)
    : TMethodListScreen(parent, portCount, kSpec, kTexts) {
    StartFirstRead();
}
