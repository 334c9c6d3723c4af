/*
 * Keeps a history of per-second counter rates, keyed by counter, and draws chosen counters as a
 * line chart. CounterHistory holds, for each counter, a deque of points in strictly increasing
 * time: Add appends, Trim drops points older than the span and removes emptied counters, and
 * Points hands out a shared empty deque for unknown keys. CounterGraph stacks a chart view over a
 * hint label. Each Show call rebuilds every series and both axes from the history, turning
 * steady-clock times into wall-clock milliseconds relative to the given now, and switches to the
 * hint when no line is drawn. The other accessors read back what the chart currently holds.
 */
#include "viewer/CounterGraph.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineSeries>
#include <QStackedLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <optional>

void CounterHistory::Add(const QString& counter, Clock::time_point at, double rate) {
    // operator[] creates the deque for a new counter, so its first point always goes in.
    std::deque<Point>& points = m_points[counter];
    // A read never goes back in time; a point that would is a clock oddity.
    if (!points.empty() && at <= points.back().at)
        return;
    points.push_back({at, rate});
}

void CounterHistory::Trim(Clock::time_point now) {
    const Clock::time_point oldest = now - m_span;
    for (auto it = m_points.begin(); it != m_points.end();) {
        std::deque<Point>& points = it->second;
        // The comparison is strict, so a point exactly one span old is kept.
        while (!points.empty() && points.front().at < oldest)
            points.pop_front();
        // erase returns the following iterator, which keeps the loop valid while it removes
        // entries.
        it = points.empty() ? m_points.erase(it) : std::next(it);
    }
}

const std::deque<CounterHistory::Point>& CounterHistory::Points(const QString& counter) const {
    // A static empty deque gives unknown counters something to return a reference to.
    static const std::deque<Point> none;
    const auto it = m_points.find(counter);
    return it == m_points.end() ? none : it->second;
}

CounterGraph::CounterGraph(QWidget* parent) : QWidget(parent), m_chart(new QChart) {
    setObjectName(QStringLiteral("CounterGraph"));
    m_chart->legend()->setAlignment(Qt::AlignRight);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_view = new QChartView(m_chart, this); // takes the chart
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumHeight(200);
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("GraphHint"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    auto* stack = new QStackedLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_view);
    stack->addWidget(m_hint);
}

void CounterGraph::Show(const CounterHistory& history, const std::vector<Line>& lines,
                        CounterHistory::Clock::time_point now, const QString& hint) {
    // removeAllSeries deletes the series, but removeAxis hands ownership back, so the old axes are
    // deleted here.
    m_chart->removeAllSeries();
    for (QAbstractAxis* axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }

    // Steady time to the time of day, for the axis.
    const QDateTime wallNow = QDateTime::currentDateTime();
    // For example, a point 30 s before now maps to wallNow's milliseconds minus 30000.
    auto wall = [&](CounterHistory::Clock::time_point at) {
        return double(wallNow.toMSecsSinceEpoch()) -
               double(std::chrono::duration_cast<std::chrono::milliseconds>(now - at).count());
    };
    double top = 0;
    int drawn = 0;
    std::optional<CounterHistory::Clock::time_point> oldest;
    auto* timeAxis = new QDateTimeAxis;
    timeAxis->setFormat(QStringLiteral("hh:mm:ss"));
    timeAxis->setTitleText(QStringLiteral("Time"));
    auto* rateAxis = new QValueAxis;
    rateAxis->setTitleText(QStringLiteral("Per second"));
    rateAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_chart->addAxis(timeAxis, Qt::AlignBottom);
    m_chart->addAxis(rateAxis, Qt::AlignLeft);
    for (const Line& line : lines) {
        // Lines past kMaxLines are skipped. A line whose counter has no points still adds an empty
        // series and counts as drawn.
        if (drawn == kMaxLines)
            break;
        auto* series = new QLineSeries;
        series->setName(line.caption);
        for (const CounterHistory::Point& p : history.Points(line.counter)) {
            series->append(wall(p.at), p.rate);
            top = std::max(top, p.rate);
            if (!oldest || p.at < *oldest)
                oldest = p.at;
        }
        m_chart->addSeries(series);
        series->attachAxis(timeAxis);
        series->attachAxis(rateAxis);
        ++drawn;
    }
    // The time drawn grows with the points, from a minute to the history's span.
    qint64 span = 60 * 1000;
    if (oldest)
        span = std::max<qint64>(span, std::chrono::duration_cast<std::chrono::milliseconds>(now - *oldest).count());
    span = std::min<qint64>(span, std::chrono::duration_cast<std::chrono::milliseconds>(history.Span()).count());
    timeAxis->setRange(QDateTime::fromMSecsSinceEpoch(wallNow.toMSecsSinceEpoch() - span), wallNow);
    // A round top a little above the highest rate; 1 when all are zero.
    rateAxis->setRange(0, top > 0 ? top * 1.1 : 1.0);
    rateAxis->applyNiceNumbers();

    m_hint->setText(hint);
    auto* stack = static_cast<QStackedLayout*>(layout());
    // drawn is zero only when no line was given, and then the hint replaces the chart.
    stack->setCurrentWidget(drawn ? static_cast<QWidget*>(m_view) : m_hint);
}

QStringList CounterGraph::LineCaptions() const {
    QStringList captions;
    for (const QAbstractSeries* s : m_chart->series())
        captions << s->name();
    return captions;
}

int CounterGraph::PointCount(int line) const {
    const QList<QAbstractSeries*> series = m_chart->series();
    // Out-of-range indexes and series that are not line series give 0.
    if (line < 0 || line >= series.size())
        return 0;
    const auto* points = qobject_cast<const QLineSeries*>(series[line]);
    return points ? int(points->count()) : 0;
}

QString CounterGraph::Hint() const {
    return static_cast<QStackedLayout*>(layout())->currentWidget() == m_hint ? m_hint->text() : QString();
}

// Before the first Show the chart has no axes, so this returns 0.
double CounterGraph::AxisMaximum() const {
    for (const QAbstractAxis* axis : m_chart->axes(Qt::Vertical))
        if (const auto* values = qobject_cast<const QValueAxis*>(axis))
            return values->max();
    return 0;
}
