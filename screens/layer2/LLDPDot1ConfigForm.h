#pragma once
#include "screens/TableScreen.h"

#include <QPointer>

class QLineEdit;
class QPushButton;

// Which 802.1 TLVs each port sends: one row per port and VLAN (VLAN names,
// protocol VLANs) or per port and protocol, each with its TX switch. One
// screen over the three tables; they differ in table, labels and the range
// of the second key.
//
// Set writes the TX switch of the selected row and reads the table again.
// "Row Search" reads the one row of a typed port and key: the port must be
// one of the switch's, the key within its range, each a number, else the
// operator is told which and nothing is sent. A search while the table is
// being read stops that read first. A pair the switch does not have shows an
// empty list.
//
//   TLLDPConfigVLANNameForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("VLAN Name Table: " + DeviceAddressText());
//   form.ShowModal();
class TLLDPDot1ConfigScreen : public TTableScreen {
    Q_OBJECT
public:
    enum class Table : uint8_t { VlanName, ProtocolVlan, Protocol };
    TLLDPDot1ConfigScreen(QWidget* parent, int portCount, Table table);

    QLineEdit* searchPortedt = nullptr;
    QLineEdit* searchVIDedt = nullptr;
    QPushButton* searchbtn = nullptr;
    QPointer<NxSNMPRequest2Edits> SearchBinding;

    void RefreshBtnClick() override;
    void searchbtnClick();

private:
    class RowLookup;
    void startSearch();
    void showSearchResult();

    Table m_table;
    int m_portCount;
    RowLookup* m_lookup = nullptr; // SearchBinding's request
    QString m_searchPort, m_searchKey;
    bool m_searchPending = false; // waits for a stopped read to end
};

class TLLDPConfigVLANNameForm : public TLLDPDot1ConfigScreen {
    Q_OBJECT
public:
    explicit TLLDPConfigVLANNameForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TLLDPDot1ConfigScreen(parent, portCount, Table::VlanName) {}
};

class TLLDPConfigProtocolVLANForm : public TLLDPDot1ConfigScreen {
    Q_OBJECT
public:
    explicit TLLDPConfigProtocolVLANForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TLLDPDot1ConfigScreen(parent, portCount, Table::ProtocolVlan) {}
};

class TLLDPConfigProtocolForm : public TLLDPDot1ConfigScreen {
    Q_OBJECT
public:
    explicit TLLDPConfigProtocolForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TLLDPDot1ConfigScreen(parent, portCount, Table::Protocol) {}
};
