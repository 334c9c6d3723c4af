/*
 * Lists the EAPOL counters of each supplicant seen by MAC-based authentication, in a read-only
 * table screen. The descriptor table and kSpec leave all the work to TTableScreen. Two key
 * columns, the MAC address and the port, identify each row, and the other columns are counters, a
 * gauge and a source MAC address. The constructor only asks for the columns to be fitted after
 * each read and starts the first read.
 */
#include "screens/layer2/MacStatisticTableForm.h"

#include "screens/layer2/Layer2Looks.h"
#include "snmp/Syntax.h"

namespace {

// The instance of every column is the supplicant's MAC address and its port.
constexpr VarDescriptor kMacAuthStatsEntry[] = {
    {" ", "PAE MAC Address", SynMacAddress, AccNotAccess},
    {" ", "PAE Port Number", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.1", "EAPOL Frames RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.2", "EAPOL Frames TX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.3", "EAPOL Start Frames RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.4", "EAPOL Log off Frames RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.5", "EAPOL Response ID Frames RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.6", "EAPOL Response Frames RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.7", "EAPOL Request ID Frames TX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.8", "EAPOL Request Frames TX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.9", "Invalid EAPOL Frames RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.10", "EAPOL Length Error Frames RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.11", "Last EAPOL Frame Version", SynGauge, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.12", "Last EAPOL Frame Source", SynMacAddress, AccReadOnly},
    {},
};

// KeyCount 2 makes the first two descriptors the row's instance. Only a Refresh button is named,
// because nothing here is written.
constexpr TableScreenSpec kSpec{.Caption = "MacStatisticTableForm",
                                .Table = kMacAuthStatsEntry,
                                .Kind = MVT_FMV,
                                .KeyCount = 2,
                                .ListName = "ListView1",
                                .Buttons = {.Refresh = "Button1"},
                                .Width = 860,
                                .Height = 420};

} // namespace

TMacStatisticTableForm::TMacStatisticTableForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    FitColumnsAfterEachRead(this);
    StartFirstRead();
}
