#pragma once
#include "viewer/TableReader.h"

#include <QSet>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class CounterGraph;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QTimer;
class ViewerModel;
class ViewerProxy;

// The built-in MIB viewer: one window per viewer entry, non-modal, several
// open side by side. Each section of the entry (a group or a table) has its
// grid; sections after the first go on tabs. The grid sorts by a column,
// filters over all columns, copies the selected rows (Ctrl+C, tab-separated)
// and exports CSV; Refresh reads again, the auto-refresh interval reads
// every 2 to 30 s but never starts a read while one is outstanding; "Per
// second" shows counters as rates from the last two reads; "Graph" draws the
// rate of a counter of the selected rows (or the selected counters of a
// group) over the last minutes. Selected rows stay selected across reads. A
// read that fails shows its error in place of the grid, never an empty grid.
//
//   auto* w = new ViewerWindow(*FindViewerEntry("/TMIB_IFCounters"), ViewerTarget::FromSessionDefaults());
//   w->setAttribute(Qt::WA_DeleteOnClose);
//   w->show(); // reads at once
class ViewerWindow : public QWidget {
    Q_OBJECT
public:
    ViewerWindow(const ViewerEntry& entry, ViewerTarget target, QWidget* parent = nullptr);
    ~ViewerWindow() override;

    // The intervals offered, in seconds (0 = off), in the box's order.
    static constexpr int kIntervals[] = {0, 2, 5, 10, 30};

    const ViewerEntry& Entry() const { return m_entry; }
    // Starts a read of every section that is not reading already.
    void Refresh();
    // What the auto-refresh timer does: a read, unless one is outstanding
    // (then the tick is skipped and counted).
    void AutoRefreshTick();
    int SkippedTicks() const { return m_skippedTicks; }
    void SetAutoRefreshSeconds(int seconds);
    // Whether any section is reading.
    bool Busy() const;

    // The section on show and its parts (tests and the crawl read them).
    int CurrentSection() const;
    int SectionCount() const { return int(m_sections.size()); }
    TableReader& Reader(int section) const;
    ViewerModel& Model(int section) const;
    ViewerProxy& Proxy(int section) const;
    QTableView& View(int section) const;
    // The error shown in place of a section's grid ("" when the grid shows).
    QString ErrorText(int section) const;

    // The selected rows of the section on show, tab-separated, in view order
    // (also put on the clipboard by Ctrl+C).
    QString SelectionText() const;
    void CopySelection();
    // The section on show as CSV (header, then the rows in view order, filter
    // applied); false with `error` when the file cannot be written.
    bool ExportCsv(const QString& path, QString* error = nullptr) const;
    QString CsvText() const;

    // The live graph: shown or not, the table's counter it draws.
    void SetGraphShown(bool on);
    QString GraphCounter() const;
    void SetGraphCounter(const QString& column);
    CounterGraph& GraphView() const;

signals:
    // Every section finished its read (ok or not).
    void ReadsFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Section;
    void buildSection(const ViewerSection& section, QWidget* host);
    void onFinished(Section& s, bool ok);
    void exportClicked();
    void updateStatus();
    QSet<QString> selectedKeys(const Section& s) const;
    void reselect(Section& s, const QSet<QString>& keys);
    void recordRates(Section& s);
    void fillCounterBox();
    void updateGraph();

    const ViewerEntry& m_entry;
    ViewerTarget m_target;
    std::vector<std::unique_ptr<Section>> m_sections;
    QPushButton* RefreshBtn = nullptr;
    QComboBox* AutoRefreshBox = nullptr;
    QCheckBox* PerSecondBox = nullptr;
    QLineEdit* FilterEdit = nullptr;
    QPushButton* ExportBtn = nullptr;
    QCheckBox* GraphBox = nullptr;
    QComboBox* CounterBox = nullptr;
    CounterGraph* Graph = nullptr;
    QTabWidget* Tabs = nullptr;
    QLabel* StatusLabel = nullptr;
    QTimer* m_autoTimer = nullptr;
    int m_skippedTicks = 0;
    bool m_firstShow = true;
};
