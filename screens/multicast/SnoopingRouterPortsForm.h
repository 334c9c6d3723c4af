#pragma once
#include "screens/TableScreen.h"
#include "screens/multicast/SnoopingProtocol.h"

// The router ports of each VLAN: the static and forbidden ones the operator
// sets (Set sends both lists of the selected VLAN in one PDU) and the
// dynamic ones the switch learned, shown but never written. One screen for
// both protocols; the twins below only name it.
//
//   TIGMPRouterPortsForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class TSnoopingRouterPortsScreen : public TTableScreen {
    Q_OBJECT
public:
    TSnoopingRouterPortsScreen(QWidget* parent, int portCount, SnoopingProtocol protocol);
};

class TIGMPRouterPortsForm : public TSnoopingRouterPortsScreen {
    Q_OBJECT
public:
    explicit TIGMPRouterPortsForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TSnoopingRouterPortsScreen(parent, portCount, SnoopingProtocol::Igmp) {}
};

class TMLDRouterProtsForm : public TSnoopingRouterPortsScreen {
    Q_OBJECT
public:
    explicit TMLDRouterProtsForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TSnoopingRouterPortsScreen(parent, portCount, SnoopingProtocol::Mld) {}
};
