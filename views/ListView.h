#pragma once
#include "views/ListModel.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QTreeView>

class QSortFilterProxyModel;

// A report-style list: read-only, whole-row single selection that stays
// visible without the focus, grid lines, fixed row height. Rows are added in
// batches (AddRow, then Flush or FlushIfDue) so that long walks stay fast.
// A click on a caption sorts by that column (Clear, as a new read starts,
// goes back to the order the rows came in); Ctrl+C copies the selected row,
// tab-separated. Rows are always numbered in the order they were added,
// whatever the sort shows.
//
// What screens use:
//   list->RowCount(); list->Text(row, col); list->SelectedRow();
//   list->Select(row); list->Clear();
//   connect(list, &NxListView::RowSelected, ...);  // (row, selected)
class NxListView : public QTreeView {
    Q_OBJECT
public:
    explicit NxListView(QWidget* parent = nullptr);

    NxListModel* Model() const { return m_model; }

    // Columns. A hidden column keeps its cells but shows with width 0; a
    // shown column is sized to its caption.
    int ColumnCount() const { return int(m_model->Headers().size()); }
    int AddColumn(const QString& caption, bool hidden = false);
    void ClearColumns();
    QString ColumnCaption(int column) const { return m_model->Headers().value(column); }
    int ColumnWidth(int column) const;

    // Rows, pending ones included.
    int RowCount() const { return m_model->RowCount(); }
    QString Text(int row, int column) const { return m_model->Text(row, column); }
    QStringList RowTexts(int row) const;
    void SetText(int row, int column, const QString& text) { m_model->SetText(row, column, text); }
    // Queues a row; it appears at the next Flush, or by itself within a
    // batch interval when no Flush comes (a slow walk still shows its rows).
    int AddRow(const QStringList& texts);
    void Flush();
    // Flushes when at least `intervalMs` passed since the last flush; true
    // when it did.
    bool FlushIfDue(int intervalMs);
    void RemoveRow(int row);
    // Removes every row (columns stay).
    void Clear();

    // The selected row or -1.
    int SelectedRow() const;
    // Selects and shows a row; -1 clears the selection.
    void Select(int row);
    // The row under a point of the viewport, or -1.
    int RowAt(const QPoint& point) const;
    // The row shown at `position` from the top (the sort applied), or -1.
    int ShownRow(int position) const;

    // Sorts by a column (-1: the order the rows were added).
    void SortByColumn(int column, Qt::SortOrder order = Qt::AscendingOrder);
    int SortColumn() const;
    // The selected rows' shown cells, tab-separated, a line each.
    QString SelectedRowsText() const;

signals:
    // A row became selected (true) or lost the selection (false).
    void RowSelected(int row, bool selected);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

    NxListModel* m_model;
    QSortFilterProxyModel* m_proxy;
    QElapsedTimer m_sinceFlush;
    QTimer m_flushTimer;
};
