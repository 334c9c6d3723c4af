#pragma once
#include <QString>
#include <QWidget>

#include <chrono>
#include <deque>
#include <map>
#include <vector>

class QChart;
class QChartView;
class QLabel;

// The per-second rates of counters over the last minutes, one line of points
// per counter (a row of a table and one of its counter columns, or an object
// of a group), from the reads of one viewer section.
//
//   history.Add(QStringLiteral("3/ifInOctets"), readTime, 1250.0);
//   history.Trim(readTime);  // after each read: points older than the span go
class CounterHistory {
public:
    using Clock = std::chrono::steady_clock;
    struct Point {
        Clock::time_point at;
        double rate = 0;
    };

    explicit CounterHistory(std::chrono::seconds span = std::chrono::minutes(10)) : m_span(span) {}

    void Add(const QString& counter, Clock::time_point at, double rate);
    // Drops the points older than the span before `now`, and counters left
    // with none.
    void Trim(Clock::time_point now);
    void Clear() { m_points.clear(); }
    // The points of a counter, oldest first; empty when none.
    const std::deque<Point>& Points(const QString& counter) const;
    int Counters() const { return int(m_points.size()); }
    std::chrono::seconds Span() const { return m_span; }

private:
    std::chrono::seconds m_span;
    std::map<QString, std::deque<Point>> m_points;
};

// A live graph of some counters of a CounterHistory: a line per counter,
// time of day across, the rate per second up.
class CounterGraph : public QWidget {
    Q_OBJECT
public:
    struct Line {
        QString caption; // the legend: "3 ifInOctets"
        QString counter; // the history's key
    };

    explicit CounterGraph(QWidget* parent = nullptr);

    // At most this many lines; more selected rows show the first ones.
    static constexpr int kMaxLines = 8;

    // Draws `lines` from `history`, the newest point at `now`. `hint` shows
    // in place of the graph when there is nothing to draw.
    void Show(const CounterHistory& history, const std::vector<Line>& lines, CounterHistory::Clock::time_point now,
              const QString& hint);
    // What is drawn (tests read them): the lines' captions and point counts.
    QStringList LineCaptions() const;
    int PointCount(int line) const;
    QString Hint() const;
    double AxisMaximum() const;

private:
    QChart* m_chart;
    QChartView* m_view;
    QLabel* m_hint;
};
