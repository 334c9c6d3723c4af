#pragma once
#include "screens/TableScreen.h"
#include "screens/multicast/SnoopingProtocol.h"

// The snooping forwarding entries of the switch, per VLAN, source and group
// address, with their member ports; read only. One screen for both
// protocols; the twins below only name the protocol.
//
//   TIGMPSnoopingForwardingForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class TSnoopingForwardingScreen : public TTableScreen {
    Q_OBJECT
public:
    TSnoopingForwardingScreen(QWidget* parent, int portCount, SnoopingProtocol protocol);
};

class TIGMPSnoopingForwardingForm : public TSnoopingForwardingScreen {
    Q_OBJECT
public:
    explicit TIGMPSnoopingForwardingForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TSnoopingForwardingScreen(parent, portCount, SnoopingProtocol::Igmp) {}
};

class TMLDSnoopingForwardingTableForm : public TSnoopingForwardingScreen {
    Q_OBJECT
public:
    explicit TMLDSnoopingForwardingTableForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TSnoopingForwardingScreen(parent, portCount, SnoopingProtocol::Mld) {}
};
