/*
 * Describes the enable method list table for TMethodListScreen, which does the reading, checking
 * and writing. The descriptor gives each item's object and options, and the editor places the
 * controls. The spec ties both to the list and the status bar, and the texts give this table's
 * messages. The constructor hands all four to the shared screen and starts the first read.
 */
#include "screens/security/EnableMethodForm.h"

#include "screens/security/AuthOptions.h"
#include "snmp/CommonOptions.h"
#include "snmp/Syntax.h"

namespace {

// Item 0 is the list name, the row's instance, so it has no object of its own. Items 1 to 8 pair
// each method's type with its server group, and item 9 is the row status. TMethodListScreen reads
// each type's choices from this table's options, so a type item left without EnableMethodOptions
// always reads as 0, an unused method.
constexpr VarDescriptor kEntry[] = {
    {" ", "Enable MethodList Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.5.4.1.2", "Enable Method1 Type", SynInteger, AccReadWrite, &EnableMethodOptions},
    {"1.3.6.1.4.1.32473.12.5.4.1.3", "Enable Method1 Server Group", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.4.1.4", "Enable Method2 Type", SynInteger, AccReadWrite, &EnableMethodOptions},
    {"1.3.6.1.4.1.32473.12.5.4.1.5", "Enable Method2 Server Group", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.4.1.6", "Enable Method3Type", SynInteger, AccReadWrite, &EnableMethodOptions},
    {"1.3.6.1.4.1.32473.12.5.4.1.7", "Enable Method3 Server Group", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.4.1.8", "Enable Method4 Type", SynInteger, AccReadWrite, &EnableMethodOptions},
    {"1.3.6.1.4.1.32473.12.5.4.1.9", "Enable Method4 Server Group", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.4.1.10", "Enable Method List Row Status", SynInteger, AccReadWrite,
     &RowStatusOptions},
    {},
};

// Each method on its own line: its type, then its server group.
constexpr EditorRow kEditor[] = {
    {.Item = 0, .Label = "Enable MethodList Name", .Format = "%s{l15}", .Name = "NameEdit"},
    {.Item = 9, .Label = "Enable Method List Row Status", .Kind = EditorKind::Combo, .Name = "RowComboBox"},
    {.Item = 1, .Label = "Enable Method1 Type", .Kind = EditorKind::Combo, .Name = "Type1ComboBox"},
    {.Item = 2, .Label = "Enable Method1 Server Group", .Format = "%s{l15}", .Name = "ServerGroupEdit1"},
    {.Item = 3, .Label = "Enable Method2 Type", .Kind = EditorKind::Combo, .Name = "Type2ComboBox"},
    {.Item = 4, .Label = "Enable Method2 Server Group", .Format = "%s{l15}", .Name = "ServerGroupEdit2"},
    {.Item = 5, .Label = "Enable Method3Type", .Kind = EditorKind::Combo, .Name = "Type3ComboBox"},
    {.Item = 6, .Label = "Enable Method3 Server Group", .Format = "%s{l15}", .Name = "ServerGroupEdit3"},
    {.Item = 7, .Label = "Enable Method4 Type", .Kind = EditorKind::Combo, .Name = "Type4ComboBox"},
    {.Item = 8, .Label = "Enable Method4 Server Group", .Format = "%s{l15}", .Name = "ServerGroupEdit4"},
};

// Add and Edit choose their columns themselves; these name the buttons.
constexpr int kAll[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// KeyCount 1 makes the name alone the instance. The status item is the one TMethodListScreen tests
// for createAndGo and destroy.
constexpr TableScreenSpec kSpec{.Caption = "Enable Method List",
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

// With EditYesGoesOn true, a Yes to EditQuestion on Edit drops the methods after the first local,
// local-enable or none method and writes the rest, while No cancels. On Add the shared question is
// asked instead, and there Yes cancels.
constexpr MethodListTexts kTexts{
    .NameMissing = "Enable MethodList Name must be set.",
    .NameTaken =
        "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList Name.",
    .EditQuestion = "Method(s) after method local and none is(are) ineffective. Do you want to continue your "
                    "configurations?",
    .EditYesGoesOn = true};

} // namespace

TEnableMethodForm::TEnableMethodForm(QWidget* parent, int portCount)
    : TMethodListScreen(parent, portCount, kSpec, kTexts) {
    StartFirstRead();
}
