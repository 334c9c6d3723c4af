/*
 * A top-level window shows one ViewerEntry for one device, one section per tab, or without tabs
 * when there is only one. Each section bundles a reader, a model, a filtering and sorting proxy, a
 * grid and a message label stacked over it, all kept in m_sections in the order of the entry's
 * sections, which is also the tab order. Reads start on the first show, on Refresh and on the
 * auto-refresh timer; each reader's Finished signal goes to onFinished, which loads the rows,
 * keeps the selection, records counter rates into the section's history, then updates status and
 * graph. Status, copy, export and graph always act on the current tab's section.
 */
#include "viewer/ViewerWindow.h"

#include "viewer/CounterGraph.h"
#include "viewer/ViewerModel.h"
#include "viewer/ViewerValues.h"
#include "views/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QSet>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Rates are kept for the graph only for tables an operator can watch row by
// row (the interface and port counters), not for a forwarding table.
constexpr int kGraphRows = 2000;

// The history's key of a table's counter: "<instance>/<column>".
QString CounterKey(const QString& instance, const ViewerColumn& column) {
    // E.g. instance "3" and a column named "x" give "3/x"; the instance is the text of the model's
    // first column, as recordRates and updateGraph both build it.
    return instance + QLatin1Char('/') + QString::fromLatin1(column.Name);
}

} // namespace

// One per ViewerSection; the Qt objects it points at are parented to the window or the stack,
// while the struct itself is owned by a unique_ptr in m_sections. `error` is empty after a good
// read, `history` holds the rates the graph draws.
struct ViewerWindow::Section {
    const ViewerSection* section = nullptr;
    TableReader* reader = nullptr;
    ViewerModel* model = nullptr;
    ViewerProxy* proxy = nullptr;
    QTableView* view = nullptr;
    QStackedWidget* stack = nullptr;
    QLabel* message = nullptr;
    QString error;
    std::chrono::milliseconds lastDuration{0};
    CounterHistory history;
};

ViewerWindow::ViewerWindow(const ViewerEntry& entry, ViewerTarget target, QWidget* parent)
    : QWidget(parent, Qt::Window), m_entry(entry), m_target(std::move(target)) {
    setObjectName(QStringLiteral("ViewerWindow"));
    setWindowTitle(QString::fromLatin1(entry.Title) + QStringLiteral(": ") + m_target.device.address);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    RefreshBtn = new QPushButton(QStringLiteral("Refresh"), this);
    RefreshBtn->setObjectName(QStringLiteral("RefreshBtn"));
    AutoRefreshBox = new QComboBox(this);
    AutoRefreshBox->setObjectName(QStringLiteral("AutoRefreshBox"));
    // Each item's data is its interval in seconds, 0 meaning off; SetAutoRefreshSeconds looks
    // items up by that data.
    for (int s : kIntervals)
        AutoRefreshBox->addItem(s ? QStringLiteral("Every %1 s").arg(s) : QStringLiteral("Auto refresh off"), s);
    PerSecondBox = new QCheckBox(QStringLiteral("Per second"), this);
    PerSecondBox->setObjectName(QStringLiteral("PerSecondBox"));
    PerSecondBox->setToolTip(QStringLiteral("Show counters as their rate between the last two reads"));
    FilterEdit = new QLineEdit(this);
    FilterEdit->setObjectName(QStringLiteral("FilterEdit"));
    FilterEdit->setPlaceholderText(QStringLiteral("Filter rows"));
    FilterEdit->setClearButtonEnabled(true);
    ExportBtn = new QPushButton(QStringLiteral("Export CSV..."), this);
    ExportBtn->setObjectName(QStringLiteral("ExportBtn"));
    GraphBox = new QCheckBox(QStringLiteral("Graph"), this);
    GraphBox->setObjectName(QStringLiteral("GraphBox"));
    GraphBox->setToolTip(QStringLiteral("Draw the selected rows' counter per second over the last minutes"));
    CounterBox = new QComboBox(this);
    CounterBox->setObjectName(QStringLiteral("CounterBox"));
    CounterBox->setToolTip(QStringLiteral("The counter the graph draws"));
    bar->addWidget(RefreshBtn);
    bar->addWidget(AutoRefreshBox);
    bar->addWidget(PerSecondBox);
    bar->addWidget(FilterEdit, 1);
    bar->addWidget(GraphBox);
    bar->addWidget(CounterBox);
    bar->addWidget(ExportBtn);
    layout->addLayout(bar);

    // The grid above, the graph (when asked for) below.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("GraphSplitter"));
    // Neither the grid nor the graph can be dragged down to nothing.
    split->setChildrenCollapsible(false);
    auto* grids = new QWidget(split);
    auto* gridLayout = new QVBoxLayout(grids);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    Graph = new CounterGraph(split);
    // The graph stays hidden until GraphBox is checked.
    Graph->hide();
    split->addWidget(grids);
    split->addWidget(Graph);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);

    const bool tabs = entry.Sections.size() > 1;
    if (tabs) {
        Tabs = new QTabWidget(grids);
        Tabs->setObjectName(QStringLiteral("SectionTabs"));
        gridLayout->addWidget(Tabs, 1);
    }
    for (const ViewerSection& s : entry.Sections) {
        auto* host = new QWidget(grids);
        auto* hl = new QVBoxLayout(host);
        hl->setContentsMargins(0, 0, 0, 0);
        // buildSection appends to m_sections, so section i here is tab i, which CurrentSection
        // relies on.
        buildSection(s, host);
        if (tabs)
            Tabs->addTab(host, QString::fromLatin1(s.Title));
        else
            gridLayout->addWidget(host, 1);
    }
    // Created after the sections, which is why updateStatus returns early while this is still
    // null.
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(StatusLabel);

    m_autoTimer = new QTimer(this);
    connect(m_autoTimer, &QTimer::timeout, this, &ViewerWindow::AutoRefreshTick);
    connect(RefreshBtn, &QPushButton::clicked, this, &ViewerWindow::Refresh);
    connect(AutoRefreshBox, &QComboBox::currentIndexChanged, this,
            [this](int i) { SetAutoRefreshSeconds(AutoRefreshBox->itemData(i).toInt()); });
    // Every section switches, not just the shown one, so changing tabs keeps the mode.
    connect(PerSecondBox, &QCheckBox::toggled, this, [this](bool on) {
        for (auto& s : m_sections)
            s->model->SetPerSecond(on);
    });
    // A fixed string, not a pattern, applied to every section; the status is redone because the
    // shown count changes.
    connect(FilterEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        for (auto& s : m_sections)
            s->proxy->setFilterFixedString(text);
        updateStatus();
    });
    connect(ExportBtn, &QPushButton::clicked, this, &ViewerWindow::exportClicked);
    connect(GraphBox, &QCheckBox::toggled, this, [this](bool on) {
        Graph->setVisible(on);
        updateGraph();
    });
    connect(CounterBox, &QComboBox::currentIndexChanged, this, &ViewerWindow::updateGraph);
    if (Tabs)
        connect(Tabs, &QTabWidget::currentChanged, this, [this] {
            updateStatus();
            fillCounterBox();
            updateGraph();
        });
    // For the first section; the box's signals are blocked while it fills, so this does not draw
    // the graph yet.
    fillCounterBox();

    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    // Works while focus is in any child, e.g. a grid, not only on the window itself.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &ViewerWindow::CopySelection);
    addAction(copy);

    const bool anyTable = std::any_of(entry.Sections.begin(), entry.Sections.end(),
                                      [](const ViewerSection& s) { return s.Kind == SectionKind::Table; });
    resize(anyTable ? 900 : 720, anyTable ? 480 : 420);
}

ViewerWindow::~ViewerWindow() = default;

// The lambda captures the raw Section pointer: the unique_ptr keeps the Section at the same
// address even when m_sections grows, and the section lives as long as the window. The message,
// not the grid, is shown until the first read finishes.
void ViewerWindow::buildSection(const ViewerSection& section, QWidget* host) {
    auto s = std::make_unique<Section>();
    s->section = &section;
    s->reader = new TableReader(section, m_target, this);
    s->model = new ViewerModel(section, this);
    s->proxy = new ViewerProxy(s->model, this);
    s->stack = new QStackedWidget(host);
    s->view = new QTableView(s->stack);
    s->view->setObjectName(QStringLiteral("LV_") + QString::fromLatin1(section.Title));
    s->view->setModel(s->proxy);
    s->view->setSortingEnabled(true);
    // Unsorted until the operator clicks a header: rows in the order read.
    s->view->sortByColumn(-1, Qt::AscendingOrder);
    s->view->horizontalHeader()->setSortIndicatorShown(true);
    s->view->horizontalHeader()->setSectionsMovable(true);
    // A group is name/value rows, so its value column takes the spare width.
    s->view->horizontalHeader()->setStretchLastSection(section.Kind == SectionKind::Group);
    s->view->setSelectionBehavior(QAbstractItemView::SelectRows);
    s->view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    s->view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    s->view->setAlternatingRowColors(true);
    s->view->verticalHeader()->setVisible(false);
    s->view->verticalHeader()->setDefaultSectionSize(s->view->fontMetrics().height() + 6);
    s->message = new QLabel(QStringLiteral("Reading %1 ...").arg(QString::fromLatin1(section.Title)), s->stack);
    s->message->setObjectName(QStringLiteral("MessageLabel"));
    s->message->setAlignment(Qt::AlignCenter);
    s->message->setWordWrap(true);
    s->stack->addWidget(s->view);
    s->stack->addWidget(s->message);
    s->stack->setCurrentWidget(s->message);
    host->layout()->addWidget(s->stack);
    Section* raw = s.get();
    connect(s->reader, &TableReader::Finished, this, [this, raw](bool ok) { onFinished(*raw, ok); });
    // Changing the selected rows changes which lines the graph draws.
    connect(s->view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ViewerWindow::updateGraph);
    m_sections.push_back(std::move(s));
}

void ViewerWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show reads; showing the window again after hiding it does not.
    if (m_firstShow) {
        m_firstShow = false;
        Refresh();
    }
}

void ViewerWindow::Refresh() {
    bool started = false;
    for (auto& s : m_sections)
        started = s->reader->Start() || started;
    if (started)
        StatusLabel->setText(QStringLiteral("Reading from %1 ...").arg(m_target.device.address));
}

bool ViewerWindow::Busy() const {
    return std::any_of(m_sections.begin(), m_sections.end(), [](const auto& s) { return s->reader->Busy(); });
}

// A tick that comes while any section is still reading is counted in m_skippedTicks and dropped,
// so reads never overlap.
void ViewerWindow::AutoRefreshTick() {
    if (Busy()) {
        ++m_skippedTicks;
        return;
    }
    Refresh();
}

// Zero or negative stops the timer and selects the "off" item. An interval not in the box, e.g. 7,
// still starts the timer but leaves the box as it was. The blocker keeps the box's signal from
// calling this again.
void ViewerWindow::SetAutoRefreshSeconds(int seconds) {
    if (seconds <= 0) {
        m_autoTimer->stop();
    } else {
        m_autoTimer->start(seconds * 1000);
    }
    const int i = AutoRefreshBox->findData(seconds > 0 ? seconds : 0);
    if (i >= 0 && i != AutoRefreshBox->currentIndex()) {
        const QSignalBlocker block(AutoRefreshBox);
        AutoRefreshBox->setCurrentIndex(i);
    }
}

void ViewerWindow::onFinished(Section& s, bool ok) {
    if (ok) {
        s.error.clear();
        // Measured from the reader's ReadTime to now.
        s.lastDuration = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                               s.reader->ReadTime());
        // The rows selected before the read stay selected after it.
        const QSet<QString> selected = selectedKeys(s);
        // The keys are taken before SetRows, while the proxy rows still map to the old rows;
        // reselect then finds them by first-column text. Rates are recorded after SetRows because
        // they come from the model.
        s.model->SetRows(s.reader->Rows(), s.reader->ReadTime());
        reselect(s, selected);
        recordRates(s);
        if (s.model->rowCount() == 0) {
            s.message->setText(QStringLiteral("%1 has no rows on %2.")
                                   .arg(QString::fromLatin1(s.section->Title), m_target.device.address));
            s.stack->setCurrentWidget(s.message);
        } else {
            s.stack->setCurrentWidget(s.view);
            if (s.section->Kind == SectionKind::Group)
                s.view->resizeColumnToContents(0);
            else if (s.reader->Requests() && s.model->rowCount() <= 1000)
                s.view->resizeColumnsToContents();
        }
    } else {
        // What was shown is no longer known to be true: say why instead.
        s.error = s.reader->Error();
        s.model->Clear();
        s.message->setText(QStringLiteral("Could not read %1 from %2:\n%3")
                               .arg(QString::fromLatin1(s.section->Title), m_target.device.address, s.error));
        // The red stays until the next good read clears it below.
        s.message->setStyleSheet(QStringLiteral("color: #b00020;"));
        s.stack->setCurrentWidget(s.message);
    }
    if (ok)
        s.message->setStyleSheet(QString());
    updateStatus();
    // Another tab's graph is drawn when that tab is shown.
    if (&s == m_sections[size_t(CurrentSection())].get())
        updateGraph();
    // ReadsFinished fires once, when the last busy reader of a refresh has finished.
    if (!Busy())
        emit ReadsFinished();
}

// Shows the current section's state: reading, failed, or the summary, e.g. 12 rows with a filter
// showing 3 read as "12 rows (3 shown), read in 40 ms with 2 requests at HH:mm:ss". With no
// requests made and no error, the text is left as it was.
void ViewerWindow::updateStatus() {
    if (m_sections.empty() || !StatusLabel)
        return;
    const Section& s = *m_sections[size_t(CurrentSection())];
    if (s.reader->Busy()) {
        StatusLabel->setText(QStringLiteral("Reading from %1 ...").arg(m_target.device.address));
    } else if (!s.error.isEmpty()) {
        StatusLabel->setText(QStringLiteral("Read failed: %1").arg(s.error));
    } else if (s.reader->Requests()) {
        const int shown = s.proxy->rowCount();
        const int all = s.model->rowCount();
        const int requests = s.reader->Requests();
        StatusLabel->setText(QStringLiteral("%1 row%2%3, read in %4 ms with %5 request%6 at %7")
                                 .arg(all)
                                 .arg(all == 1 ? "" : "s")
                                 .arg(shown != all ? QStringLiteral(" (%1 shown)").arg(shown) : QString())
                                 .arg(s.lastDuration.count())
                                 .arg(requests)
                                 .arg(requests == 1 ? "" : "s")
                                 .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
    }
}

int ViewerWindow::CurrentSection() const {
    // Guards against -1, which a tab widget reports when it has no current tab.
    return Tabs ? std::max(0, Tabs->currentIndex()) : 0;
}

// These take any index and use at(), so a bad index throws std::out_of_range instead of reading
// past the end.
TableReader& ViewerWindow::Reader(int section) const {
    return *m_sections.at(size_t(section))->reader;
}
ViewerModel& ViewerWindow::Model(int section) const {
    return *m_sections.at(size_t(section))->model;
}
ViewerProxy& ViewerWindow::Proxy(int section) const {
    return *m_sections.at(size_t(section))->proxy;
}
QTableView& ViewerWindow::View(int section) const {
    return *m_sections.at(size_t(section))->view;
}
QString ViewerWindow::ErrorText(int section) const {
    return m_sections.at(size_t(section))->error;
}

QString ViewerWindow::SelectionText() const {
    const Section& s = *m_sections[size_t(CurrentSection())];
    QList<int> rows;
    for (const QModelIndex& i : s.view->selectionModel()->selectedRows())
        rows << i.row();
    // Selected rows come unordered; sorting the proxy rows copies them in the order shown, then
    // each maps to its model row for the text.
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (int r : rows)
        lines << TsvLine(s.model->RowTexts(s.proxy->mapToSource(s.proxy->index(r, 0)).row()));
    // Every line ends in a newline; no selection gives an empty string, and CopySelection then
    // leaves the clipboard alone.
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void ViewerWindow::CopySelection() {
    const QString text = SelectionText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

QString ViewerWindow::CsvText() const {
    const Section& s = *m_sections[size_t(CurrentSection())];
    QString out = CsvLine(s.model->HeaderTexts()) + QStringLiteral("\r\n");
    // Only the rows the filter lets through, in the shown sort order, each line ending in CRLF.
    for (int r = 0; r < s.proxy->rowCount(); ++r)
        out += CsvLine(s.model->RowTexts(s.proxy->mapToSource(s.proxy->index(r, 0)).row())) + QStringLiteral("\r\n");
    return out;
}

bool ViewerWindow::ExportCsv(const QString& path, QString* error) const {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(CsvText().toUtf8()) < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("Could not write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

void ViewerWindow::exportClicked() {
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Export CSV"),
                                     QString::fromLatin1(m_entry.Sections[size_t(CurrentSection())].Title) +
                                         QStringLiteral(".csv"),
                                     QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!ExportCsv(path, &error))
        Dialogs::Error(this, error);
}

// Rows are keyed by their first-column text (the instance in a table, the name in a group); equal
// texts collapse into one key.
QSet<QString> ViewerWindow::selectedKeys(const Section& s) const {
    QSet<QString> keys;
    for (const QModelIndex& i : s.view->selectionModel()->selectedRows())
        keys.insert(s.model->CellText(s.proxy->mapToSource(i).row(), 0));
    return keys;
}

void ViewerWindow::reselect(Section& s, const QSet<QString>& keys) {
    if (keys.isEmpty())
        return;
    QItemSelection selection;
    for (int r = 0; r < s.model->rowCount(); ++r) {
        if (!keys.contains(s.model->CellText(r, 0)))
            continue;
        const QModelIndex at = s.proxy->mapFromSource(s.model->index(r, 0));
        // A matching row that the filter hides has no proxy index and stays unselected.
        if (at.isValid())
            selection.select(at, at);
    }
    // Replaces the whole selection with whole rows.
    s.view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ViewerWindow::recordRates(Section& s) {
    const auto at = s.reader->ReadTime();
    const auto columns = s.section->Columns;
    if (s.section->Kind == SectionKind::Group) {
        // In a group, model row r is columns[r] and its value sits in model column 1, so the
        // history key is the bare column name.
        for (int r = 0; r < s.model->rowCount() && size_t(r) < columns.size(); ++r)
            if (const auto rate = s.model->Rate(r, 1))
                s.history.Add(QString::fromLatin1(columns[size_t(r)].Name), at, *rate);
    } else if (s.model->rowCount() <= kGraphRows) {
        // Model column c + 1 is section column c, since column 0 holds the instance. Tables above
        // kGraphRows record no rates at all.
        for (int r = 0; r < s.model->rowCount(); ++r) {
            const QString instance = s.model->CellText(r, 0);
            for (size_t c = 0; c < columns.size(); ++c)
                if (IsCounterColumn(columns[c]))
                    if (const auto rate = s.model->Rate(r, int(c) + 1))
                        s.history.Add(CounterKey(instance, columns[c]), at, *rate);
        }
    }
    // Runs after every good read, even when nothing was added, so old points still age out.
    s.history.Trim(at);
}

void ViewerWindow::fillCounterBox() {
    const Section& s = *m_sections[size_t(CurrentSection())];
    // Clearing and refilling would otherwise fire currentIndexChanged and draw the graph halfway.
    const QSignalBlocker block(CounterBox);
    CounterBox->clear();
    // A group's rows are its counters: the box has nothing to choose there.
    if (s.section->Kind == SectionKind::Table)
        for (const ViewerColumn& c : s.section->Columns)
            if (IsCounterColumn(c))
                CounterBox->addItem(QString::fromLatin1(c.Name));
    // Hidden for groups and for tables without counters.
    CounterBox->setVisible(CounterBox->count() > 0);
}

QString ViewerWindow::GraphCounter() const {
    // Empty when the box has no counters.
    return CounterBox->currentText();
}

void ViewerWindow::SetGraphCounter(const QString& column) {
    // A name that is not in the box leaves the choice as it was.
    const int i = CounterBox->findText(column);
    if (i >= 0)
        CounterBox->setCurrentIndex(i);
}

void ViewerWindow::SetGraphShown(bool on) {
    // Toggled, and so the graph, follows only when the state really changes.
    GraphBox->setChecked(on);
}

CounterGraph& ViewerWindow::GraphView() const {
    return *Graph;
}

// A group draws each selected counter row under its own name; a table draws the counter chosen in
// the box for each selected row. The keys match the ones recordRates wrote, and the hint tells the
// operator what to select when nothing is drawn.
void ViewerWindow::updateGraph() {
    if (!GraphBox->isChecked() || m_sections.empty())
        return;
    const Section& s = *m_sections[size_t(CurrentSection())];
    QList<int> rows;
    for (const QModelIndex& i : s.view->selectionModel()->selectedRows())
        rows << i.row();
    // Lines follow the rows in the order shown, not the order they were selected in.
    std::sort(rows.begin(), rows.end()); // as shown
    std::vector<CounterGraph::Line> lines;
    const auto columns = s.section->Columns;
    QString hint;
    if (s.section->Kind == SectionKind::Group) {
        for (int shown : rows) {
            const int r = s.proxy->mapToSource(s.proxy->index(shown, 0)).row();
            // Selected group rows that are not counters are skipped.
            if (size_t(r) < columns.size() && IsCounterColumn(columns[size_t(r)])) {
                const QString name = QString::fromLatin1(columns[size_t(r)].Name);
                lines.push_back({name, name});
            }
        }
        hint = QStringLiteral("Select one or more counters to draw them per second.");
    } else {
        // The box's text picks the column by name; an empty box matches none and gives the hint
        // below.
        const auto column = std::find_if(columns.begin(), columns.end(), [this](const ViewerColumn& c) {
            return QString::fromLatin1(c.Name) == CounterBox->currentText();
        });
        if (column == columns.end()) {
            hint = QStringLiteral("%1 has no counters to draw.").arg(QString::fromLatin1(s.section->Title));
        } else {
            for (int shown : rows) {
                const QString instance = s.model->CellText(s.proxy->mapToSource(s.proxy->index(shown, 0)).row(), 0);
                lines.push_back({instance + QLatin1Char(' ') + CounterBox->currentText(),
                                 CounterKey(instance, *column)});
            }
            hint = QStringLiteral("Select one or more rows to draw their %1 per second.").arg(CounterBox->currentText());
        }
    }
    const bool anyPoint = std::any_of(lines.begin(), lines.end(), [&s](const CounterGraph::Line& l) {
        return !s.history.Points(l.counter).empty();
    });
    // Before the second read no key has a point, so the graph shows how to get rates instead of
    // empty lines.
    if (!lines.empty() && !anyPoint) {
        hint = QStringLiteral("Rates show from the second read on: press Refresh or choose an auto refresh interval.");
        lines.clear();
    }
    Graph->Show(s.history, lines, std::chrono::steady_clock::now(), hint);
}
