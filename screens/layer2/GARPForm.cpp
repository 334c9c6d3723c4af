/*
 * Sets up the per-port GARP timer screen: join, leave and leave-all times, each typed with the
 * same format and written together by Set. The constructor refits the columns after each read and
 * starts the first read. The Refresh button also serves as a stop while a read is running.
 */
#include "screens/layer2/GARPForm.h"

#include "screens/layer2/Layer2Looks.h"
#include "snmp/Syntax.h"

namespace {

enum GarpColumn { ColPort, ColJoin, ColLeave, ColLeaveAll };

// The instance of every column is the port number.
constexpr VarDescriptor kDot1dPortGarpEntry[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.17.6.1.3.1.1", "GARP Join Time", SynInteger, AccReadWrite},
    {"1.3.6.1.2.1.17.6.1.3.1.2", "GARP Leave Time", SynInteger, AccReadWrite},
    {"1.3.6.1.2.1.17.6.1.3.1.3", "GARP Leave All Time", SynInteger, AccReadWrite},
    {},
};

// Centiseconds: 10 is the shortest timer the switch runs, 10000 the longest.
constexpr const char* kTimeFormat = "%i{n10x10000l5}";

constexpr EditorRow kEditor[] = {
    {.Item = ColJoin,
     .Label = "GARP Join Time (10..10000 centiseconds)",
     .Format = kTimeFormat,
     .Name = "GarpJoinTime"},
    {.Item = ColLeave,
     .Label = "GARP Leave Time (10..10000 centiseconds)",
     .Format = kTimeFormat,
     .Name = "GarpLeaveTime"},
    {.Item = ColLeaveAll,
     .Label = "GARP Leave All Time (10..10000 centiseconds)",
     .Format = kTimeFormat,
     .Name = "GarpLeaveAllTime"},
};

// All three timers are sent in one set.
constexpr int kSetColumns[] = {ColJoin, ColLeave, ColLeaveAll};

constexpr TableScreenSpec kSpec{.Caption = "GARP Form",
                                .Table = kDot1dPortGarpEntry,
                                .Kind = MVT_FMV,
                                .KeyCount = 1,
                                .ListName = "LV_dot1dPortGarpEntry",
                                .Editor = kEditor,
                                .SetColumns = kSetColumns,
                                .Width = 820,
                                .Height = 520};

} // namespace

TGARPForm::TGARPForm(QWidget* parent, int portCount) : TTableScreen(parent, portCount, kSpec) {
    FitColumnsAfterEachRead(this);
    StartFirstRead();
}

// A click while the table read is busy stops that read and starts no new one; only an idle click
// refreshes.
void TGARPForm::RefreshBtnClick() {
    if (TableBinding && Busy(*TableBinding)) {
        btnStopClick();
        return;
    }
    TTableScreen::RefreshBtnClick();
}
