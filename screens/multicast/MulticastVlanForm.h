#pragma once
#include "screens/TableScreen.h"
#include "screens/multicast/SnoopingProtocol.h"

// The multicast VLANs with their source, member and tagged member ports,
// state, replacement source address and profile list. Add creates a VLAN
// with createAndGo, sending only what was typed (the state is the switch's
// own until Set); the address type goes with the replacement address, and
// an "ipv4" address is checked before anything is sent. Set sends the
// selected VLAN's values; "unknown" as address type sends neither type nor
// address. Delete sends destroy alone. One screen for both protocols; the
// MLD twin may be closed while it reads.
//
//   TIGMPMulticastVlanForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class TMulticastVlanScreen : public TTableScreen {
    Q_OBJECT
public:
    TMulticastVlanScreen(QWidget* parent, int portCount, SnoopingProtocol protocol);

    void AddBtnClick() override;
    void SetBtnClick() override;
    void ClearEditor() override;

protected:
    void RowSelected(int row, bool selected) override;
    bool FormCloseQuery() override;

private:
    // The optional columns typed in; false when a check refused the entry.
    bool typedColumns(std::vector<int>& columns, bool withState);
    void typeChanged();
    void write(std::vector<int> columns);

    SnoopingProtocol m_protocol;
};

class TIGMPMulticastVlanForm : public TMulticastVlanScreen {
    Q_OBJECT
public:
    explicit TIGMPMulticastVlanForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TMulticastVlanScreen(parent, portCount, SnoopingProtocol::Igmp) {}
};

class TMLDMulticastVlanForm : public TMulticastVlanScreen {
    Q_OBJECT
public:
    explicit TMLDMulticastVlanForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TMulticastVlanScreen(parent, portCount, SnoopingProtocol::Mld) {}
};
