/*
 * Keeps every row's cell texts in one vector. Only a leading run of m_shown rows is known to the
 * views. Rows appended past it stay pending until Flush announces them in one insert. rowCount and
 * data expose only the shown part, while RowCount, Row and Text reach pending rows too. SetText
 * and RemoveRow notify the views only for shown rows.
 */
#include "views/ListModel.h"

NxListModel::NxListModel(QObject* parent) : QAbstractTableModel(parent) {}

void NxListModel::SetHeaders(const QStringList& headers) {
    beginResetModel();
    m_headers = headers;
    endResetModel();
}

int NxListModel::AppendHeader(const QString& header) {
    const int column = int(m_headers.size());
    beginInsertColumns({}, column, column);
    m_headers << header;
    endInsertColumns();
    return column;
}

QString NxListModel::Text(int row, int column) const {
    if (row < 0 || row >= RowCount())
        return {};
    return m_rows[size_t(row)].value(column);
}

// No notification is sent; the row stays pending and its position is the last index.
int NxListModel::AppendRow(QStringList texts) {
    m_rows.push_back(std::move(texts));
    return RowCount() - 1;
}

// Example: 10 shown and 5 appended sends one insert of rows 10 to 14, and m_shown becomes 15
// between begin and end.
void NxListModel::Flush() {
    if (PendingCount() <= 0)
        return;
    beginInsertRows({}, m_shown, RowCount() - 1);
    m_shown = RowCount();
    endInsertRows();
}

// Short rows are padded with empty cells: a 2-cell row set at column 4 grows to 5 cells.
void NxListModel::SetText(int row, int column, const QString& text) {
    if (row < 0 || row >= RowCount() || column < 0)
        return;
    QStringList& cells = m_rows[size_t(row)];
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = text;
    if (row < m_shown) {
        const QModelIndex at = index(row, column);
        emit dataChanged(at, at, {Qt::DisplayRole});
    }
}

void NxListModel::RemoveRow(int row) {
    if (row < 0 || row >= RowCount())
        return;
    // Views never saw a pending row, so it is erased silently. Later pending rows shift down but
    // stay past m_shown.
    if (row >= m_shown) {
        m_rows.erase(m_rows.begin() + row);
        return;
    }
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    --m_shown;
    endRemoveRows();
}

void NxListModel::Clear() {
    beginResetModel();
    m_rows.clear();
    // Also drops the vector's capacity, so a cleared long list keeps no row storage.
    m_rows.shrink_to_fit();
    m_shown = 0;
    endResetModel();
}

int NxListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_shown;
}

int NxListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_headers.size());
}

// Pending rows read as empty, and columns a row lacks give an empty string through value().
QVariant NxListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_shown)
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_rows[size_t(index.row())].value(index.column());
    return {};
}

QVariant NxListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    return {};
}
