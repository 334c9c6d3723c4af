/*
 * Shows the rows of one section in Qt views and derives counter rates between consecutive reads.
 * SetRows() pairs each new row with the previous row of the same instance, computes per-cell rates
 * and resets the model. CellText(), data() and Compare() go through value() and Rate(), which map
 * a view cell to a stored row and column in either the table layout or the transposed group
 * layout. ViewerProxy sorts through Compare() and filters on the displayed text.
 */
#include "viewer/ViewerModel.h"

#include "viewer/ViewerValues.h"

#include <map>

ViewerModel::ViewerModel(const ViewerSection& section, QObject* parent)
    : QAbstractTableModel(parent), m_section(section) {}

void ViewerModel::SetRows(std::vector<ViewerRow> rows, std::chrono::steady_clock::time_point readTime) {
    // Rates from the readings of the same instance in the previous read.
    std::map<Oid, const ViewerRow*> previous;
    for (const ViewerRow& r : m_rows)
        previous[r.instance] = &r;
    // The interval runs from the previous read's start to this one's. Example: reads started 10 s
    // apart and a counter going from 1000 to 1500 give CounterRate the readings 1000 and 1500 with
    // seconds = 10.
    const double seconds = std::chrono::duration<double>(readTime - m_readTime).count();
    std::vector<std::vector<std::optional<double>>> rates(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        rates[i].resize(rows[i].cells.size());
        const auto it = previous.find(rows[i].instance);
        if (it == previous.end())
            continue;
        // A rate is made only where both reads hold a value in a counter column; the bound on c
        // covers a previous row with fewer cells.
        for (size_t c = 0; c < rows[i].cells.size() && c < it->second->cells.size(); ++c)
            if (rows[i].cells[c] && it->second->cells[c] && IsCounterColumn(m_section.Columns[c]))
                rates[i][c] = CounterRate(*it->second->cells[c], *rows[i].cells[c], seconds);
    }
    // A full reset, since the number and order of rows may change between reads.
    beginResetModel();
    m_rows = std::move(rows);
    m_rates = std::move(rates);
    m_readTime = readTime;
    endResetModel();
}

void ViewerModel::Clear() {
    beginResetModel();
    m_rows.clear();
    m_rates.clear();
    endResetModel();
}

void ViewerModel::SetPerSecond(bool on) {
    if (on == m_perSecond)
        return;
    m_perSecond = on;
    // Only the displayed text changes, so a dataChanged over every cell is enough; an empty model
    // emits nothing.
    if (rowCount() && columnCount())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ViewerModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // A group is shown transposed, one view row per object, and only once a read has produced its
    // single stored row.
    if (isGroup())
        return m_rows.empty() ? 0 : int(m_section.Columns.size());
    return int(m_rows.size());
}

int ViewerModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // Tables get an extra first column for the instance; groups show name and value.
    return isGroup() ? 2 : int(m_section.Columns.size()) + 1;
}

// For a group, view row r is object r of the single stored row and only view column 1 holds
// values. Out of range gives nullptr with col left null; a column without that instance gives
// nullptr with col set.
const SnmpValue* ViewerModel::value(int row, int column, const ViewerColumn** col) const {
    *col = nullptr;
    size_t r = 0, c = 0;
    if (isGroup()) {
        if (column != 1 || m_rows.empty() || row < 0 || size_t(row) >= m_section.Columns.size())
            return nullptr;
        r = 0;
        c = size_t(row);
    } else {
        if (column < 1 || row < 0 || size_t(row) >= m_rows.size() || size_t(column - 1) >= m_section.Columns.size())
            return nullptr;
        r = size_t(row);
        c = size_t(column - 1);
    }
    *col = &m_section.Columns[c];
    const auto& cell = m_rows[r].cells[c];
    return cell ? &*cell : nullptr;
}

// Uses the same cell mapping as value(), bounded by m_rates, which SetRows sizes to m_rows.
std::optional<double> ViewerModel::Rate(int row, int column) const {
    size_t r = 0, c = 0;
    if (isGroup()) {
        if (column != 1 || m_rates.empty() || row < 0 || size_t(row) >= m_section.Columns.size())
            return std::nullopt;
        c = size_t(row);
    } else {
        if (column < 1 || row < 0 || size_t(row) >= m_rates.size())
            return std::nullopt;
        r = size_t(row);
        c = size_t(column - 1);
    }
    // A row with fewer rate entries than the column index gives no rate.
    return c < m_rates[r].size() ? m_rates[r][c] : std::nullopt;
}

QString ViewerModel::CellText(int row, int column) const {
    if (isGroup() && column == 0)
        return row >= 0 && size_t(row) < m_section.Columns.size() ? QString::fromLatin1(m_section.Columns[size_t(row)].Name)
                                                                  : QString();
    if (!isGroup() && column == 0)
        return row >= 0 && size_t(row) < m_rows.size() ? OidToText(m_rows[size_t(row)].instance) : QString();
    const ViewerColumn* col = nullptr;
    const SnmpValue* v = value(row, column, &col);
    if (!v)
        return QString();
    // Cells whose value IsException() keep their normal text even in the per-second view.
    if (m_perSecond && IsCounterColumn(*col) && !v->IsException()) {
        // A rate is shown with one decimal and a /s suffix, for example 12.5/s.
        const auto rate = Rate(row, column);
        // Before a second read there is nothing to compare with.
        return rate ? QStringLiteral("%1/s").arg(*rate, 0, 'f', 1) : QStringLiteral("…");
    }
    return ViewerValueText(*col, *v);
}

QVariant ViewerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Tooltips repeat the cell text, so long values can be read in full.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return CellText(index.row(), index.column());
    // Numbers line up on the right in a grid; a group's values read as text.
    if (role == Qt::TextAlignmentRole && !isGroup()) {
        const ViewerColumn* col = nullptr;
        const SnmpValue* v = value(index.row(), index.column(), &col);
        // Enumerated integers are shown as names and therefore stay left-aligned.
        if (v && (v->type == Asn::Integer || v->type == Asn::Counter32 || v->type == Asn::Counter64 ||
                  v->type == Asn::Gauge32 || v->type == Asn::UInteger32) && !(col && col->Enum))
            return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant ViewerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only the horizontal display text is custom; everything else goes to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const QStringList h = HeaderTexts();
    return section >= 0 && section < h.size() ? h[section] : QVariant();
}

QStringList ViewerModel::HeaderTexts() const {
    if (isGroup())
        return {QStringLiteral("Object"), QStringLiteral("Value")};
    QStringList h{QStringLiteral("Index")};
    for (const ViewerColumn& c : m_section.Columns)
        h << (m_perSecond && IsCounterColumn(c) ? QString::fromLatin1(c.Name) + QStringLiteral(" /s")
                                                : QString::fromLatin1(c.Name));
    return h;
}

QStringList ViewerModel::RowTexts(int row) const {
    QStringList out;
    for (int c = 0; c < columnCount(); ++c)
        out << CellText(row, c);
    return out;
}

// Returns negative, zero or positive. In the per-second view a counter column orders by rate,
// cells without a rate before those with one, and equal rates compare equal; only when neither
// cell has a rate do the raw values decide.
int ViewerModel::Compare(int rowA, int rowB, int column) const {
    if (column == 0) {
        if (isGroup())
            return QString::compare(CellText(rowA, 0), CellText(rowB, 0));
        return CompareOids(m_rows[size_t(rowA)].instance, m_rows[size_t(rowB)].instance);
    }
    const ViewerColumn* col = nullptr;
    const SnmpValue* a = value(rowA, column, &col);
    const SnmpValue* b = value(rowB, column, &col);
    if (m_perSecond && col && IsCounterColumn(*col)) {
        const auto ra = Rate(rowA, column);
        const auto rb = Rate(rowB, column);
        if (ra.has_value() != rb.has_value())
            return ra ? 1 : -1;
        if (ra && *ra != *rb)
            return *ra < *rb ? -1 : 1;
        if (ra)
            return 0;
    }
    // Display strings compare by their shown text, ignoring case; every other case goes to
    // CompareViewerValues, which may get nullptr for missing cells.
    if (col && col->Syntax == SynDisplayString && a && b && a->type == Asn::OctetString &&
        b->type == Asn::OctetString)
        return QString::compare(ViewerValueText(*col, *a), ViewerValueText(*col, *b), Qt::CaseInsensitive);
    return CompareViewerValues(a, b);
}

ViewerProxy::ViewerProxy(ViewerModel* model, QObject* parent) : QSortFilterProxyModel(parent), m_model(model) {
    setSourceModel(model);
    // Filter column -1 matches the filter against every column of a row.
    setFilterKeyColumn(-1);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Dynamic sorting keeps the order and filter current after each model reset.
    setDynamicSortFilter(true);
}

bool ViewerProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // Both indexes sit in the sort column, so the left one's column is the column to compare by.
    const int order = m_model->Compare(left.row(), right.row(), left.column());
    // Equal values keep the order they were read in.
    return order != 0 ? order < 0 : left.row() < right.row();
}
