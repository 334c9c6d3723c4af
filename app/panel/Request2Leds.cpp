/*
 * Implements the LED binding. AddLeds makes one shape per byte offset and adds a matching board
 * item, StartPolling arms a repeating poll and reads at once, and each reply's ShowRow decodes
 * every item and paints. The board paints through OnPaint by item index into m_shapes, so shapes
 * and items must be added in the same order. Blinking runs on its own 60 ms timer, and a failure
 * resets the board so every LED goes off.
 */
#include "app/panel/Request2Leds.h"

#include "app/panel/LedColorMapList.h"
#include "snmp/Log.h"
#include "snmp/OptionList.h"
#include "views/ValueOctets.h"

#include <QFrame>

NxSNMPRequest2Leds::NxSNMPRequest2Leds(QWidget* owner, QObject* parent)
    : NxSNMPRequest2Controls(owner, parent) {
    m_board.OnPaint = [this](int item, int32_t colour) {
        // A shape that has been deleted reads as null through its QPointer and is skipped.
        if (NxLedShape* shape = m_shapes[size_t(item)])
            shape->SetColour(colour);
    };
    PollTimer.setSingleShot(false);
    connect(&PollTimer, &QTimer::timeout, this, &NxSNMPRequest2Leds::pollTick);
    BlinkTimer.setInterval(BlinkIntervalMs);
    connect(&BlinkTimer, &QTimer::timeout, this, [this] { m_board.PaintTick(); });
    BlinkTimer.start();
}

NxSNMPRequest2Leds::~NxSNMPRequest2Leds() {
    PollTimer.stop();
    BlinkTimer.stop();
    ResetLeds();
}

void NxSNMPRequest2Leds::AddLeds(int variableIndex, const QString& offsets, const NxSNMPLedColorMapList& map,
                                 QWidget* panel, int left, int gap, NxLedShape::Kind shape, int width,
                                 int height) {
    const QStringList parts = offsets.split(QLatin1Char(','));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const int offset = parts[i].trimmed().toInt(&ok);
        // A bad offset is skipped but still takes its slot, because positions use i: with offsets
        // "5,x,7", gap 6 and width 6, the two LEDs sit at left and left + 24.
        if (!ok || offset < 0) {
            qCWarning(lcStatus) << "LED offset" << parts[i] << "is not a byte offset; no LED";
            continue;
        }
        auto* led = new NxLedShape(shape, map.DefaultColour(), panel);
        led->setGeometry(left + int(i) * (gap + width), 0, width, height);
        led->show();
        m_board.Add(variableIndex, offset, map);
        m_shapes.emplace_back(led);
    }
    if (auto* frame = qobject_cast<QFrame*>(panel))
        frame->setFrameStyle(QFrame::NoFrame);
}

void NxSNMPRequest2Leds::SetLedMode(int mode, int singleByteCount) {
    m_board.SetLedMode(mode, singleByteCount);
}

void NxSNMPRequest2Leds::StartPolling(int interval) {
    // An interval of 500 becomes a 5000 ms poll.
    PollTimer.setInterval(interval * 10);
    PollTimer.start();
    try {
        Refresh();
    } catch (const NxException&) {
        ResetLeds();
        throw;
    }
}

void NxSNMPRequest2Leds::ResetLeds() {
    m_board.Reset();
}

void NxSNMPRequest2Leds::pollTick() {
    // A read still waiting for its reply (a slow switch with a long
    // time-out) is left to finish rather than doubled.
    if (Busy)
        return;
    try {
        Refresh();
    } catch (const NxException& e) {
        ResetLeds();
        ShowStatus(e.text());
    }
}

void NxSNMPRequest2Leds::ShowRow() {
    m_board.BeginReply();
    // Every item is decoded before the single paint.
    for (LedItem& item : m_board.Items())
        DecodeLed(item);
    m_board.PaintTick();
}

void NxSNMPRequest2Leds::OnGetError(const NxSNMPError& error) {
    ResetLeds();
    NxSNMPRequest2Controls::OnGetError(error);
}

void NxSNMPRequest2Leds::DecodeLed(LedItem& item) {
    const NxSNMPVarList& list = Request.VarList;
    QByteArray bytes;
    // An index outside the variable list decodes empty bytes rather than failing.
    if (item.VariableIndex >= 0 && item.VariableIndex < list.Count()) {
        const NxSNMPVarItem& var = list.Item(item.VariableIndex);
        const QString text = var.Options ? var.Options->TextToValue(var.Value) : var.Value;
        bytes = ValueTextToOctets(var.Syntax, text);
    }
    m_board.Decode(item, bytes);
}
