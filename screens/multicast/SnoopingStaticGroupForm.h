#pragma once
#include "screens/TableScreen.h"
#include "screens/multicast/SnoopingProtocol.h"

// The static snooping groups, keyed by VLAN and group address, with their
// member ports. Add sends the ports and createAndGo once the VLAN and a
// multicast group address are given; Set sends the ports and status of the
// selected group; Delete sends destroy alone. One screen for both
// protocols; the twins below only name it.
//
//   TIGMPSnoopingStaticGroupForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class TSnoopingStaticGroupScreen : public TTableScreen {
    Q_OBJECT
public:
    TSnoopingStaticGroupScreen(QWidget* parent, int portCount, SnoopingProtocol protocol);

    void AddBtnClick() override;
    void ClearEditor() override;

protected:
    void RowSelected(int row, bool selected) override;

private:
    SnoopingProtocol m_protocol;
};

class TIGMPSnoopingStaticGroupForm : public TSnoopingStaticGroupScreen {
    Q_OBJECT
public:
    explicit TIGMPSnoopingStaticGroupForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TSnoopingStaticGroupScreen(parent, portCount, SnoopingProtocol::Igmp) {}
};

class TMLDSnoopingStaticGroupForm : public TSnoopingStaticGroupScreen {
    Q_OBJECT
public:
    explicit TMLDSnoopingStaticGroupForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TSnoopingStaticGroupScreen(parent, portCount, SnoopingProtocol::Mld) {}
};
