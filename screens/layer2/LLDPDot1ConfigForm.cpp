/*
 * One screen over three LLDP 802.1 TX tables, chosen by using the Table enum as an index into
 * kTables. The table screen lists rows and writes the TX column. A "Row Search" group reads the TX
 * value at instance "port.key" through a separate binding. That binding's RowLookup request
 * records whether the agent answered with a real value. Input is checked first; a running table
 * read is stopped and the search waits for its RefreshEnded. The list is cleared and gets at most
 * one row, built from the typed keys and the read value.
 */
#include "screens/layer2/LLDPDot1ConfigForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace {

// Items of the rows; the instance is the port number and the second key.
enum Dot1Item { ColPort, ColKey, ColTx };

// Two keys, port and VLAN, form each row's instance.
constexpr VarDescriptor kVlanNameEntry[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.1.2.1.1", "VLAN Name TX", SynInteger, AccReadWrite, &TruthValueOptions},
    {},
};
constexpr VarDescriptor kProtoVlanEntry[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.1.3.1.1", "Protocol VLAN TX", SynInteger, AccReadWrite, &TruthValueOptions},
    {},
};
constexpr VarDescriptor kProtocolEntry[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {" ", "Protocol Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.1.4.1.1", "Protocol TX", SynInteger, AccReadWrite, &TruthValueOptions},
    {},
};
// The search reads the TX column alone, at the typed instance.
constexpr VarDescriptor kVlanNameTx[] = {kVlanNameEntry[ColTx], {}};
// The TX descriptor copied with a terminator, so the search binding reads one item.
constexpr VarDescriptor kProtoVlanTx[] = {kProtoVlanEntry[ColTx], {}};
constexpr VarDescriptor kProtocolTx[] = {kProtocolEntry[ColTx], {}};

// The keys are shown as static text, and only the TX combo is editable.
constexpr std::array<EditorRow, 3> Editor(const char* keyLabel, const char* txLabel) {
    return {
        {{.Item = ColPort, .Label = "Port Number", .Kind = EditorKind::StaticText, .Name = "PortNumberText"},
         {.Item = ColKey, .Label = keyLabel, .Kind = EditorKind::StaticText, .Name = "IndexText"},
         {.Item = ColTx, .Label = txLabel, .Kind = EditorKind::Combo, .Name = "TXComboBox"}}};
}
constexpr auto kVlanNameEditor = Editor("VLAN ID", "VLAN Name TX");
constexpr auto kProtoVlanEditor = Editor("VLAN ID", "Protocol VLAN TX");
constexpr auto kProtocolEditor = Editor("Protocol Index", "Protocol TX");

// Set writes only the TX column of the selected row.
constexpr int kSetColumns[] = {ColTx};

// KeyCount 2 splits each instance into port and second key.
constexpr TableScreenSpec Spec(const char* caption, const VarDescriptor* table, EditorRows editor) {
    return {.Caption = caption,
            .Table = table,
            .Kind = MVT_UMV,
            .KeyCount = 2,
            .ListName = "ListView1",
            .CountName = "StaticText1",
            .Editor = editor,
            .SetColumns = kSetColumns,
            .Status = StatusPlace::StatusBar,
            .Buttons = {.Refresh = "RefreshButton", .Set = "SetButton", .Stop = "StopButton"},
            .Width = 640,
            .Height = 560};
}

// What the three tables make of the one screen.
struct Dot1Table {
    TableScreenSpec Screen;
    const VarDescriptor* Tx;
    const char* KeyLabel;
    int KeyMax;
    const char* KeyMessage;
};

const Dot1Table kTables[] = {
    {Spec("VLAN Name Table", kVlanNameEntry, kVlanNameEditor), kVlanNameTx, "VLAN ID", 4094,
     "the VLAN ID must been 1-4094!"},
    {Spec("Protocol VLAN Table", kProtoVlanEntry, kProtoVlanEditor), kProtoVlanTx, "VLAN ID", 4094,
     "the VLAN ID must been 1-4094!"},
    {Spec("Protocol Table", kProtocolEntry, kProtocolEditor), kProtocolTx, "Protocol Index", 4,
     "the protocol index must been 1-4!"},
};

constexpr const char* kNotIntegerText = "Please enter a integer number!";

} // namespace

// The search's request: tells a row the switch has from an instance it
// does not have (noSuchInstance reads as an empty value otherwise).
class TLLDPDot1ConfigScreen::RowLookup : public NxSNMPRequest {
public:
    // Reset before each search; it holds the state of the last varbind decoded, which is the only
    // one.
    bool Found = false;
    // An exception such as noSuchInstance clears Found; the base class still decodes the value.
    void DecodeValue(int i, const VarBind& varbind) override {
        Found = !varbind.value.IsException();
        NxSNMPRequest::DecodeValue(i, varbind);
    }
};

TLLDPDot1ConfigScreen::TLLDPDot1ConfigScreen(QWidget* parent, int portCount, Table table)
    : TTableScreen(parent, portCount, kTables[int(table)].Screen), m_table(table), m_portCount(portCount) {
    const Dot1Table& t = kTables[int(m_table)];
    auto* search = new QGroupBox(QStringLiteral("Row Search"), this);
    search->setObjectName(QStringLiteral("RowSearch"));
    auto* line = new QHBoxLayout(search);
    searchPortedt = new QLineEdit(search);
    searchPortedt->setObjectName(QStringLiteral("searchPortedt"));
    searchVIDedt = new QLineEdit(search);
    searchVIDedt->setObjectName(QStringLiteral("searchVIDedt"));
    searchbtn = new QPushButton(QStringLiteral("Search"), search);
    searchbtn->setObjectName(QStringLiteral("searchbtn"));
    searchbtn->setAutoDefault(false);
    // Ten characters still allow "9999999999", which overflows int; toInt then reports failure and
    // the operator sees the not-integer message.
    for (QLineEdit* edit : {searchPortedt, searchVIDedt})
        edit->setMaxLength(10);
    line->addWidget(new QLabel(QStringLiteral("Port Number"), search));
    line->addWidget(searchPortedt);
    line->addWidget(new QLabel(QString::fromLatin1(t.KeyLabel), search));
    line->addWidget(searchVIDedt);
    line->addWidget(searchbtn);
    // The search group goes into the editor area without a label.
    AddEditorWidget("", search);
    connect(searchbtn, &QPushButton::clicked, this, &TLLDPDot1ConfigScreen::searchbtnClick);

    // The request is handed to the binding; m_lookup keeps a plain pointer to it so that Found can
    // be read after each search.
    auto lookup = std::make_unique<RowLookup>();
    m_lookup = lookup.get();
    auto binding = std::make_unique<NxSNMPRequest2Edits>(this, std::move(lookup));
    // The instance is left open here; startSearch sets it for each search.
    binding->Request.VarList.Assign(NxSNMPVarList(t.Tx, MVT_SV, 0));
    SearchBinding = AdoptBinding(std::move(binding));
    AttachStatus(*SearchBinding, false);
    // Every search ends in showSearchResult, whether the row was found or not.
    connect(SearchBinding.data(), &NxSNMPRequest2Controls::RefreshEnded, this,
            &TLLDPDot1ConfigScreen::showSearchResult);
    // A search that stopped the table's read goes out once that read ended.
    connect(TableBinding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this] {
        // Runs after any end of the table read, but starts a search only if one is waiting.
        if (m_searchPending) {
            m_searchPending = false;
            startSearch();
        }
    });
    StartFirstRead();
}

void TLLDPDot1ConfigScreen::RefreshBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    TTableScreen::RefreshBtnClick();
}

// The checks run in order (port is a number, key is a number, port in range, key in range), and
// the first failure tells the operator and stops. Example: port 3 and key 5000 on the VLAN table
// fails the 1-4094 check.
void TLLDPDot1ConfigScreen::searchbtnClick() {
    if (!TableBinding || !SearchBinding)
        return;
    const Dot1Table& t = kTables[int(m_table)];
    bool portNumber = false, keyNumber = false;
    const int port = searchPortedt->text().trimmed().toInt(&portNumber);
    if (!Require(portNumber, searchPortedt, QString::fromLatin1(kNotIntegerText)))
        return;
    const int key = searchVIDedt->text().trimmed().toInt(&keyNumber);
    if (!Require(keyNumber, searchVIDedt, QString::fromLatin1(kNotIntegerText)))
        return;
    if (!Require(port >= 1 && port <= m_portCount, searchPortedt,
                 QStringLiteral("the port number must been 1-%1!").arg(m_portCount)))
        return;
    if (!Require(key >= 1 && key <= t.KeyMax, searchVIDedt, QString::fromLatin1(t.KeyMessage)))
        return;
    // A write or another search in progress is waited for; a read is not.
    if (m_searchPending || ChainRunning() || Busy(*SearchBinding)) {
        Dialogs::Info(this, QString::fromLatin1(kNotCompleteText));
        return;
    }
    // Stored as normalized numbers, so a typed " 07" becomes "7" in the instance and in the row.
    m_searchPort = QString::number(port);
    m_searchKey = QString::number(key);
    // The read is made inactive, and the search starts from the table's RefreshEnded handler once
    // that read has ended.
    if (Busy(*TableBinding)) {
        TableBinding->Request.Active = false;
        m_searchPending = true;
        return;
    }
    startSearch();
}

// Clears the selection and the rows so that only the search result can appear. Example: port 3 and
// VLAN 5 read instance "3.5".
void TLLDPDot1ConfigScreen::startSearch() {
    if (!SearchBinding)
        return;
    List()->Select(-1);
    List()->Clear();
    m_lookup->Found = false;
    SearchBinding->Request.VarList.InstanceSuffix = m_searchPort + QLatin1Char('.') + m_searchKey;
    RunCycle(*SearchBinding, [this] { StartRefresh(*SearchBinding); });
}

// DataComplete is set even when nothing was found, so the empty list counts as a finished read.
void TLLDPDot1ConfigScreen::showSearchResult() {
    DataComplete = true;
    if (!SearchBinding || !TableBinding || !m_lookup->Found)
        return; // a pair the switch does not have: the list stays empty
    // Cells follow the list's column order: the keys from the typed values, and any other column
    // from the one read value.
    QStringList cells;
    for (int item : TableBinding->ColumnItems())
        cells << (item == ColPort  ? m_searchPort
                  : item == ColKey ? m_searchKey
                                   : SearchBinding->Request.VarList.Item(0).Value);
    List()->AddRow(cells);
    List()->Flush();
}
