#pragma once
#include "screens/TableScreen.h"

#include <QStringList>

class QComboBox;
class QTimer;
class QTreeWidget;

// What the two Ethernet-MIB port screens share: the port list, and for the
// selected port a few counters read on selection and, while an interval is
// chosen, again on every tick. A tick while the last read still runs is
// skipped, so a slow switch never gets overlapping reads. A new selection,
// a refresh or a write turns polling off.
//
//   TDot3PortScreen(parent, ports, kSpec, kPauseCounters, {"In Pause Frame", "Out Pause Frame"})
class TDot3PortScreen : public TTableScreen {
    Q_OBJECT
public:
    TDot3PortScreen(QWidget* parent, int portCount, const TableScreenSpec& spec,
                    const VarDescriptor* counters, const QStringList& counterNames);

    // The intervals offered, and their times (0: no polling).
    static constexpr const char* kIntervals[] = {"none", "2s", "5s", "10s", "30s", "1m"};
    static constexpr int kIntervalMs[] = {0, 2000, 5000, 10000, 30000, 60000};
    static constexpr const char* kNotCompletedText = "Get data not completed!";

    QPointer<NxSNMPRequest2Edits> CounterBinding;
    QTreeWidget* ListView2 = nullptr;
    QComboBox* cbxInterval = nullptr;
    QTimer* Timer1 = nullptr;

    void RefreshBtnClick() override;
    // The value cells of ListView2.
    QStringList CounterTexts() const;
    // Reads the counters of the selected port this many times (polls).
    int CounterReads() const { return m_counterReads; }

protected:
    void RowSelected(int row, bool selected) override;
    void FormClose() override;
    void ResetCounters();

private:
    void intervalChanged(int index);
    void timerTick();
    void readCounters();
    void showCounters(bool ok);

    int m_counterReads = 0;
    bool m_counterOk = false;
};
