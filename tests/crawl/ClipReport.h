#pragma once
#include "views/ControlFit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QString>
#include <QTextStream>
#include <QWidget>

// What a crawl says about texts that do not fit: one line per control that
// is narrower than a text it shows (screen, control, text), and the count
// across the whole crawl for its summary line.
//
//   ClipReport clips(out);
//   clips.Look("Configuration > Basic Configuration", form);
//   out << "...; " << clips.Summary() << "\n";   // "clipped controls: 0 (...)"
class ClipReport {
public:
    explicit ClipReport(QTextStream& out) : m_out(out) {}

    // Looks at what `window` shows once its pending layouts ran (as the
    // operator sees it); returns how many controls are clipped.
    int Look(const QString& screen, const QWidget* window) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const std::vector<ClippedText> clipped = FindClippedTexts(window);
        for (const ClippedText& c : clipped)
            m_out << "clipped: " << screen << ": " << DescribeClippedText(c) << "\n";
        m_out.flush();
        m_count += int(clipped.size());
        return int(clipped.size());
    }
    int Count() const { return m_count; }
    // With the device pixel ratio the crawl ran at (QT_SCALE_FACTOR).
    QString Summary() const {
        return QStringLiteral("clipped controls: %1 (device pixel ratio %2)")
            .arg(m_count)
            .arg(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
    }

private:
    QTextStream& m_out;
    int m_count = 0;
};
