#pragma once
#include "app/panel/LedBoard.h"
#include "app/panel/LedShape.h"
#include "views/Request2Controls.h"

#include <QPointer>
#include <QTimer>
#include <vector>

class NxSNMPLedColorMapList;

// The front panel's LED binding: polls the switch's LED status object and
// paints each registered LED shape in the colour its bytes select, blinking
// where they say so. Failures turn every LED off and go to the status target.
//
//   leds.Request.VarList.Assign(NxSNMPVarList(kLedStatus, MVT_FMV, 0));
//   leds.SetLedMode(2, 5);
//   leds.AddLeds(0, "5,7", PortLedMap(), panel, 0, 6, NxLedShape::Rectangle, 6, 8);
//   leds.SetStatusTarget(statusPanel);
//   leds.StartPolling(500);   // every 5000 ms, the first poll at once
class NxSNMPRequest2Leds : public NxSNMPRequest2Controls {
    Q_OBJECT
public:
    static constexpr int BlinkIntervalMs = 60;

    explicit NxSNMPRequest2Leds(QWidget* owner, QObject* parent = nullptr);
    // Stops both timers and turns the LEDs off first.
    ~NxSNMPRequest2Leds() override;

    // One LED shape per offset of the comma list `offsets`, the i-th at
    // left + i * (gap + width) inside `panel`, in the map's "off" colour.
    void AddLeds(int variableIndex, const QString& offsets, const NxSNMPLedColorMapList& map, QWidget* panel,
                 int left, int gap, NxLedShape::Kind shape, int width, int height);
    // See NxLedBoard::SetLedMode.
    void SetLedMode(int mode, int singleByteCount);
    // Polls every `interval` x 10 ms, the first time at once. A failure to
    // start that first poll turns the LEDs off and is thrown on.
    void StartPolling(int interval);
    // Every LED off and not blinking.
    void ResetLeds();

    NxLedBoard& Board() { return m_board; }
    const std::vector<QPointer<NxLedShape>>& Shapes() const { return m_shapes; }

    QTimer PollTimer;
    QTimer BlinkTimer;

    void ShowRow() override;
    void OnGetError(const NxSNMPError& error) override;
    // The colour and blinking of one LED from its variable's value.
    virtual void DecodeLed(LedItem& item);

private:
    void pollTick();

    NxLedBoard m_board;
    std::vector<QPointer<NxLedShape>> m_shapes;
};
