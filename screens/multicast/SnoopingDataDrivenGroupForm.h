#pragma once
#include "screens/TableScreen.h"
#include "screens/multicast/SnoopingProtocol.h"

// The groups the switch learned from multicast data, per VLAN and group
// address, with their router ports and timers. Choosing "clear" and
// pressing Set removes the selected group on the switch. One screen for
// both protocols; the twins below only name it.
//
//   TIGMPSnoopingDataDrivenLearingGroupForm form(mainWindow);
//   form.ShowModal();
class TSnoopingDataDrivenGroupScreen : public TTableScreen {
    Q_OBJECT
public:
    TSnoopingDataDrivenGroupScreen(QWidget* parent, int portCount, SnoopingProtocol protocol);
};

class TIGMPSnoopingDataDrivenLearingGroupForm : public TSnoopingDataDrivenGroupScreen {
    Q_OBJECT
public:
    explicit TIGMPSnoopingDataDrivenLearingGroupForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TSnoopingDataDrivenGroupScreen(parent, portCount, SnoopingProtocol::Igmp) {}
};

class TMLDSnoopingDataDrivenLearingGroupForm : public TSnoopingDataDrivenGroupScreen {
    Q_OBJECT
public:
    explicit TMLDSnoopingDataDrivenLearingGroupForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TSnoopingDataDrivenGroupScreen(parent, portCount, SnoopingProtocol::Mld) {}
};
