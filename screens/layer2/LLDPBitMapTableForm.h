#pragma once
#include "screens/TableScreen.h"

// What the switch learnt or holds and the operator only reads, with its bit
// maps shown as names: the neighbours (lldpRemTable, whose two capability
// columns read " bridge,router") and the ports' link aggregation
// (lldpXdot3LocLinkAggTable, " aggCapable,aggEnabled"). A bit map of any
// length is named bit by bit; a value that never came stays as it reads.
// Refresh walks the table again; nothing is written.
//
//   TLLDPRemoteForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("Remote Table: " + DeviceAddressText());
//   form.ShowModal();
class TLLDPBitMapTableScreen : public TTableScreen {
    Q_OBJECT
public:
    enum class Table : uint8_t { Remote, LinkAggregation };
    TLLDPBitMapTableScreen(QWidget* parent, int portCount, Table table);
};

class TLLDPRemoteForm : public TLLDPBitMapTableScreen {
    Q_OBJECT
public:
    explicit TLLDPRemoteForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TLLDPBitMapTableScreen(parent, portCount, Table::Remote) {}
};

class TLLDPDot3LinkAggForm : public TLLDPBitMapTableScreen {
    Q_OBJECT
public:
    explicit TLLDPDot3LinkAggForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports)
        : TLLDPBitMapTableScreen(parent, portCount, Table::LinkAggregation) {}
};
