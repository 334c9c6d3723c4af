#include "viewer/ViewerWindow.h"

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
#include <QVBoxLayout>
#include <algorithm>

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
    bar->addWidget(RefreshBtn);
    bar->addWidget(AutoRefreshBox);
    bar->addWidget(PerSecondBox);
    bar->addWidget(FilterEdit, 1);
    bar->addWidget(ExportBtn);
    layout->addLayout(bar);

    const bool tabs = entry.Sections.size() > 1;
    if (tabs) {
        Tabs = new QTabWidget(this);
        Tabs->setObjectName(QStringLiteral("SectionTabs"));
        layout->addWidget(Tabs, 1);
    }
    for (const ViewerSection& s : entry.Sections) {
        auto* host = new QWidget(this);
        auto* hl = new QVBoxLayout(host);
        hl->setContentsMargins(0, 0, 0, 0);
        buildSection(s, host);
        if (tabs)
            Tabs->addTab(host, QString::fromLatin1(s.Title));
        else
            layout->addWidget(host, 1);
    }
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(StatusLabel);

    m_autoTimer = new QTimer(this);
    connect(m_autoTimer, &QTimer::timeout, this, &ViewerWindow::AutoRefreshTick);
    connect(RefreshBtn, &QPushButton::clicked, this, &ViewerWindow::Refresh);
    connect(AutoRefreshBox, &QComboBox::currentIndexChanged, this,
            [this](int i) { SetAutoRefreshSeconds(AutoRefreshBox->itemData(i).toInt()); });
    connect(PerSecondBox, &QCheckBox::toggled, this, [this](bool on) {
        for (auto& s : m_sections)
            s->model->SetPerSecond(on);
    });
    connect(FilterEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        for (auto& s : m_sections)
            s->proxy->setFilterFixedString(text);
        updateStatus();
    });
    connect(ExportBtn, &QPushButton::clicked, this, &ViewerWindow::exportClicked);
    if (Tabs)
        connect(Tabs, &QTabWidget::currentChanged, this, &ViewerWindow::updateStatus);

    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &ViewerWindow::CopySelection);
    addAction(copy);

    const bool anyTable = std::any_of(entry.Sections.begin(), entry.Sections.end(),
                                      [](const ViewerSection& s) { return s.Kind == SectionKind::Table; });
    resize(anyTable ? 900 : 720, anyTable ? 480 : 420);
}

ViewerWindow::~ViewerWindow() = default;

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
    m_sections.push_back(std::move(s));
}

void ViewerWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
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

void ViewerWindow::AutoRefreshTick() {
    if (Busy()) {
        ++m_skippedTicks;
        return;
    }
    Refresh();
}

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
        s.lastDuration = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                               s.reader->ReadTime());
        s.model->SetRows(s.reader->Rows(), s.reader->ReadTime());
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
        s.message->setStyleSheet(QStringLiteral("color: #b00020;"));
        s.stack->setCurrentWidget(s.message);
    }
    if (ok)
        s.message->setStyleSheet(QString());
    updateStatus();
    if (!Busy())
        emit ReadsFinished();
}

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
    return Tabs ? std::max(0, Tabs->currentIndex()) : 0;
}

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
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (int r : rows)
        lines << TsvLine(s.model->RowTexts(s.proxy->mapToSource(s.proxy->index(r, 0)).row()));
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
    for (int r = 0; r < s.proxy->rowCount(); ++r)
        out += CsvLine(s.model->RowTexts(s.proxy->mapToSource(s.proxy->index(r, 0)).row())) + QStringLiteral("\r\n");
    return out;
}

bool ViewerWindow::ExportCsv(const QString& path, QString* error) const {
    QSaveFile file(path);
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
