#pragma once
#include "screens/TableScreen.h"
#include "screens/multicast/SnoopingProtocol.h"

// The groups the switch has learned by snooping, per VLAN, source and group
// address: include, exclude and router ports and the group's timers; read
// only. One screen for both protocols; the twins below only name it.
//
//   TMLDSnoopingGroupForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class TSnoopingGroupScreen : public TTableScreen {
    Q_OBJECT
public:
    TSnoopingGroupScreen(QWidget* parent, int portCount, SnoopingProtocol protocol);
};

class TIGMPSnoopingGroupForm : public TSnoopingGroupScreen {
    Q_OBJECT
public:
    explicit TIGMPSnoopingGroupForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TSnoopingGroupScreen(parent, portCount, SnoopingProtocol::Igmp) {}
};

class TMLDSnoopingGroupForm : public TSnoopingGroupScreen {
    Q_OBJECT
public:
    explicit TMLDSnoopingGroupForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TSnoopingGroupScreen(parent, portCount, SnoopingProtocol::Mld) {}
};
