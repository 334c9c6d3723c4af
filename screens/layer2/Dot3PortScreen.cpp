/*
 * Adds a counter panel to a table screen: a name/value tree of counters, an interval combo and a
 * timer, placed in the base layout, plus a second single-value SNMP binding for the counters.
 * Selecting a row copies its key into that binding's instance suffix and reads once; while an
 * interval is chosen, the timer reads again on each tick. OnGetDone records whether the read
 * succeeded, and RefreshEnded then fills the value cells, or clears them and shows a status
 * message. ResetCounters stops the timer and returns the combo to "none" on every selection and
 * refresh.
 */
#include "screens/layer2/Dot3PortScreen.h"

#include "views/ListView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QTimer>
#include <QTreeWidget>

TDot3PortScreen::TDot3PortScreen(QWidget* parent, int portCount, const TableScreenSpec& spec,
                                 const VarDescriptor* counters, const QStringList& counterNames)
    : TTableScreen(parent, portCount, spec) {
    ListView2 = new QTreeWidget(this);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    ListView2->setRootIsDecorated(false);
    for (const QString& name : counterNames)
        ListView2->addTopLevelItem(new QTreeWidgetItem(QStringList{name, QString()}));
    ListView2->setColumnWidth(0, 220);
    // 40 pixels plus 22 per counter. For example, two counters give 84 pixels.
    ListView2->setFixedHeight(40 + 22 * int(counterNames.size()));

    cbxInterval = new QComboBox(this);
    cbxInterval->setObjectName(QStringLiteral("cbxInterval"));
    for (const char* text : kIntervals)
        cbxInterval->addItem(QString::fromLatin1(text));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The items are added before this connection, so filling the combo never calls
    // intervalChanged.
    connect(cbxInterval, &QComboBox::currentIndexChanged, this, &TDot3PortScreen::intervalChanged);
    connect(Timer1, &QTimer::timeout, this, &TDot3PortScreen::timerTick);

    auto* counterRow = new QWidget(this);
    auto* row = new QHBoxLayout(counterRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ListView2, 1);
    auto* intervalLabel = new QLabel(QStringLiteral("Interval"), counterRow);
    row->addWidget(intervalLabel, 0, Qt::AlignTop);
    row->addWidget(cbxInterval, 0, Qt::AlignTop);
    // The panel goes in only if the base layout is a box layout; otherwise it is placed in no
    // layout.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(3, counterRow); // below the editor, above the buttons

    // A single-value binding with no key columns; its instance comes only from the selected row.
    CounterBinding = NewBinding(counters, MVT_SV, 0);
    AttachStatus(*CounterBinding, false);
    // Only the result is recorded here, and an error is passed on to the binding's own handler;
    // the cells are filled later, when RefreshEnded fires.
    CounterBinding->OnGetDone = [this](NxSNMPRequest2Controls* b, const NxSNMPError& result) {
        m_counterOk = result.code == 0;
        if (!m_counterOk)
            b->OnGetError(result);
    };
    connect(CounterBinding.data(), &NxSNMPRequest2Controls::RefreshEnded, this,
            [this] { showCounters(m_counterOk); });
}

QStringList TDot3PortScreen::CounterTexts() const {
    QStringList out;
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i)
        out << ListView2->topLevelItem(i)->text(1);
    return out;
}

void TDot3PortScreen::ResetCounters() {
    Timer1->stop();
    // The blocker keeps the reset to index 0 from calling intervalChanged while the combo returns
    // to "none".
    const QSignalBlocker quiet(cbxInterval);
    cbxInterval->setCurrentIndex(0);
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i)
        ListView2->topLevelItem(i)->setText(1, QString());
}

void TDot3PortScreen::RefreshBtnClick() {
    // A refresh is refused while the data is incomplete or the table read is busy; otherwise
    // polling stops and the cells are cleared before the base refresh.
    if (!DataComplete || !TableBinding || Busy(*TableBinding))
        return;
    ResetCounters();
    TTableScreen::RefreshBtnClick();
}

void TDot3PortScreen::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    ResetCounters();
    // After the reset, a deselection or a negative row leaves empty cells and no polling.
    if (!selected || !CounterBinding || row < 0)
        return;
    // The port index is the row's key, the instance of every counter.
    CounterBinding->Request.VarList.InstanceSuffix = List()->Text(row, 0);
    readCounters();
}

void TDot3PortScreen::readCounters() {
    // An empty suffix means no row has been selected yet, so ticks do nothing until one is.
    if (!CounterBinding || Busy(*CounterBinding) || CounterBinding->Request.VarList.InstanceSuffix.isEmpty())
        return;
    // Counts reads started, not reads that succeeded; m_counterOk stays false until OnGetDone
    // reports success.
    ++m_counterReads;
    m_counterOk = false;
    Guarded(*CounterBinding, [this] {
        CounterBinding->Request.Active = true;
        CounterBinding->Refresh();
    });
}

void TDot3PortScreen::showCounters(bool ok) {
    if (!CounterBinding)
        return;
    if (!ok) {
        ShowStatusText(*CounterBinding, QString::fromLatin1(kNotCompletedText));
        ResetCounters();
        return;
    }
    const NxSNMPVarList& values = CounterBinding->Request.VarList;
    // Fills as many cells as there are both rows and values. For example, two rows and two values
    // fill both cells.
    for (int i = 0; i < ListView2->topLevelItemCount() && i < values.Count(); ++i)
        ListView2->topLevelItem(i)->setText(1, values.Item(i).Value);
}

void TDot3PortScreen::intervalChanged(int index) {
    // An index outside the table counts as 0 and stops the timer. For example, index 2 starts a
    // 5000 ms timer.
    const int ms = index >= 0 && index < int(std::size(kIntervalMs)) ? kIntervalMs[index] : 0;
    if (ms == 0)
        Timer1->stop();
    else
        Timer1->start(ms);
}

void TDot3PortScreen::timerTick() {
    readCounters(); // skipped while the last read runs
}

void TDot3PortScreen::FormClose() {
    // The timer is stopped first, so no tick starts a read while the form closes.
    Timer1->stop();
    TTableScreen::FormClose();
}
