#pragma once
#include "viewer/TableReader.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <chrono>

// The rows of one viewer section for a view. A table shows its instance
// ("Index") and one column per object; a group shows one row per object with
// its name and value. With PerSecond on, counter cells show their rate from
// the last two reads instead of the count.
//
//   ViewerModel model(section);
//   model.SetRows(reader.Rows(), reader.ReadTime());
class ViewerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ViewerModel(const ViewerSection& section, QObject* parent = nullptr);

    void SetRows(std::vector<ViewerRow> rows, std::chrono::steady_clock::time_point readTime);
    // Forgets the rows and the readings rates are made from.
    void Clear();
    void SetPerSecond(bool on);
    bool PerSecond() const { return m_perSecond; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The cell's text as shown (the rate in the per-second view).
    QString CellText(int row, int column) const;
    // Orders two rows by a column as the column's values are ordered
    // (numbers as numbers, addresses as addresses, the index by instance).
    int Compare(int rowA, int rowB, int column) const;
    QStringList HeaderTexts() const;
    QStringList RowTexts(int row) const;
    // The rate of a counter cell (per-second view or not); nullopt before a
    // second read of the row, or for a cell that is no counter.
    std::optional<double> Rate(int row, int column) const;

private:
    bool isGroup() const { return m_section.Kind == SectionKind::Group; }
    // The value behind a cell and its column, or nullptr.
    const SnmpValue* value(int row, int column, const ViewerColumn** col) const;

    ViewerSection m_section;
    std::vector<ViewerRow> m_rows;
    std::vector<std::vector<std::optional<double>>> m_rates; // per row, per object
    std::chrono::steady_clock::time_point m_readTime;
    bool m_perSecond = false;
};

// Sorting by a column through ViewerModel::Compare; the filter matches a
// text anywhere in a row (any column, case ignored). Unsorted, rows keep the
// order they were read in.
class ViewerProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ViewerProxy(ViewerModel* model, QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    ViewerModel* m_model;
};
