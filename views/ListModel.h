#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

// The rows of a report-style list: one QStringList of cell texts per row.
// Rows are appended to a pending tail and handed to the views in one batch
// by Flush(), so a walk of thousands of rows costs one insert notification
// per batch instead of one repaint per row. Every row, pending or shown, can
// be read by position.
class NxListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit NxListModel(QObject* parent = nullptr);

    // Columns: captions only; widths belong to the view.
    void SetHeaders(const QStringList& headers);
    // Adds one column at the end; returns its position.
    int AppendHeader(const QString& header);
    const QStringList& Headers() const { return m_headers; }

    // All rows, pending included.
    int RowCount() const { return int(m_rows.size()); }
    int PendingCount() const { return int(m_rows.size()) - m_shown; }
    const QStringList& Row(int row) const { return m_rows[size_t(row)]; }
    QString Text(int row, int column) const;

    // Appends a pending row; returns its position.
    int AppendRow(QStringList texts);
    // Shows the pending rows.
    void Flush();
    void SetText(int row, int column, const QString& text);
    void RemoveRow(int row);
    void Clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers;
    std::vector<QStringList> m_rows;
    int m_shown = 0; // rows the views know of; the rest are pending
};
