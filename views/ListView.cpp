#include "views/ListView.h"
#include "views/RowText.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Grid lines under and right of every cell, as report lists draw them.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        const QRect r = option.rect;
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }
};

// A list sorted by a clicked column, cells compared as they read; with no
// sort column the rows keep the order they were read in. Equal cells keep
// that order too (the sort is stable).
class ListSortProxy : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        const QAbstractItemModel* model = sourceModel();
        return CompareCellTexts(model->data(left).toString(), model->data(right).toString()) < 0;
    }
};

constexpr int kHeaderPadding = 16;
// Rows queued by a walk show at least this often, even when replies are slow.
constexpr int kBatchIntervalMs = 60;

} // namespace

NxListView::NxListView(QWidget* parent)
    : QTreeView(parent), m_model(new NxListModel(this)), m_proxy(new ListSortProxy(this)) {
    m_proxy->setSourceModel(m_model);
    setModel(m_proxy);
    // A click on a caption sorts by that column, a second click the other
    // way round, a third goes back to the order the rows were read in.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    header()->setSortIndicatorClearable(true);
    setSortingEnabled(true);
    connect(header(), &QHeaderView::sortIndicatorChanged, this, [this](int column) {
        // Room for the arrow beside the caption.
        if (column >= 0 && header()->sectionSize(column) < header()->sectionSizeHint(column))
            header()->resizeSection(column, header()->sectionSizeHint(column));
    });
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true); // row heights need not be measured per row
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new GridDelegate(this));
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    // Keep the selection visible when the list loses the focus.
    QPalette p = palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    setPalette(p);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &NxListView::onSelectionChanged);
    m_sinceFlush.start();
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(kBatchIntervalMs);
    connect(&m_flushTimer, &QTimer::timeout, this, &NxListView::Flush);
}

int NxListView::AddColumn(const QString& caption, bool hidden) {
    const int column = m_model->AppendHeader(caption);
    if (hidden) {
        setColumnHidden(column, true);
    } else {
        setColumnHidden(column, false);
        // The style's own measure of the caption, never less than the padding
        // this list always had.
        header()->resizeSection(column,
                                std::max(header()->fontMetrics().horizontalAdvance(caption) + kHeaderPadding,
                                         header()->sectionSizeHint(column)));
    }
    return column;
}

void NxListView::ClearColumns() {
    for (int c = 0; c < ColumnCount(); ++c)
        setColumnHidden(c, false);
    m_model->SetHeaders({});
}

int NxListView::ColumnWidth(int column) const {
    return isColumnHidden(column) ? 0 : columnWidth(column);
}

QStringList NxListView::RowTexts(int row) const {
    if (row < 0 || row >= RowCount())
        return {};
    return m_model->Row(row);
}

int NxListView::AddRow(const QStringList& texts) {
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
    return m_model->AppendRow(texts);
}

void NxListView::Flush() {
    m_flushTimer.stop();
    m_model->Flush();
    m_sinceFlush.restart();
}

bool NxListView::FlushIfDue(int intervalMs) {
    if (m_sinceFlush.elapsed() < intervalMs)
        return false;
    Flush();
    return true;
}

void NxListView::RemoveRow(int row) {
    m_model->RemoveRow(row);
}

void NxListView::Clear() {
    m_flushTimer.stop();
    m_model->Clear();
    m_sinceFlush.restart();
    // A new read shows its rows in the order they come.
    SortByColumn(-1);
}

void NxListView::SortByColumn(int column, Qt::SortOrder order) {
    header()->setSortIndicator(column, order); // sorts through sortingEnabled
}

int NxListView::SortColumn() const {
    return m_proxy->sortColumn();
}

int NxListView::RowAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    return index.isValid() ? m_proxy->mapToSource(index).row() : -1;
}

int NxListView::ShownRow(int position) const {
    if (position < 0 || position >= m_proxy->rowCount())
        return -1;
    return m_proxy->mapToSource(m_proxy->index(position, 0)).row();
}

QString NxListView::SelectedRowsText() const {
    QList<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end()); // as shown
    QString text;
    for (int shown : rows) {
        const QStringList& cells = m_model->Row(m_proxy->mapToSource(m_proxy->index(shown, 0)).row());
        QStringList fields;
        for (int c = 0; c < ColumnCount(); ++c)
            if (!isColumnHidden(c)) // hidden columns hold what is not shown (secrets)
                fields << cells.value(c);
        text += TsvLine(fields) + QLatin1Char('\n');
    }
    return text;
}

void NxListView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        const QString text = SelectedRowsText();
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

int NxListView::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : m_proxy->mapToSource(rows.first()).row();
}

void NxListView::Select(int row) {
    if (row < 0 || row >= RowCount()) {
        selectionModel()->clearSelection();
        return;
    }
    if (row >= m_model->rowCount())
        Flush();
    const QModelIndex at = m_proxy->mapFromSource(m_model->index(row, 0));
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(at);
}

void NxListView::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    // Deselection first, as the old row gives way to the new one.
    int last = -1;
    for (const QModelIndex& i : deselected.indexes())
        if (i.row() != last) {
            last = i.row();
            emit RowSelected(m_proxy->mapToSource(i).row(), false);
        }
    last = -1;
    for (const QModelIndex& i : selected.indexes())
        if (i.row() != last) {
            last = i.row();
            emit RowSelected(m_proxy->mapToSource(i).row(), true);
        }
}
