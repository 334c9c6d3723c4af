/*
 * Lists each bridge port's 802.1D capability bits in a read-only table screen, with a row count.
 * The constructor fits the columns after every read and starts the first read.
 */
#include "screens/layer2/PortCapabilities8021dForm.h"

#include "screens/layer2/Layer2Looks.h"
#include "snmp/Syntax.h"

namespace {

// The port number is the bridge's own port table's; the capabilities are
// read in the same rows.
constexpr VarDescriptor kPortCapabilities[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "Capabilities", SynBitList, AccReadOnly},
    {},
};

// The single key is the port number, taken from the bridge's port table.
constexpr TableScreenSpec kSpec{.Caption = "Port Capability Form",
                                .Table = kPortCapabilities,
                                .Kind = MVT_FMV,
                                .KeyCount = 1,
                                .ListName = "LV_dot1dPortCapabilitiesEntry",
                                .CountName = "ST_Count",
                                .Buttons = {.Stop = nullptr},
                                .Width = 520,
                                .Height = 460};

} // namespace

TPortCapabilities8021dForm::TPortCapabilities8021dForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    FitColumnsAfterEachRead(this);
    StartFirstRead();
}
