#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

// The largest gap between the ticks of a 10 ms timer: the longest time the
// UI thread did not get back to its event loop.
//
//   BlockMeter meter;
//   ... open a screen on a silent switch, wait for its time-out ...
//   EXPECT_LT(meter.LargestGap(), 250);
class BlockMeter {
public:
    BlockMeter() {
        m_clock.start();
        m_last = 0;
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_largest = std::max(m_largest, now - m_last);
            m_last = now;
        });
        m_timer.start(10);
    }
    qint64 LargestGap() {
        const qint64 now = m_clock.elapsed();
        return std::max(m_largest, now - m_last);
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_largest = 0;
};
