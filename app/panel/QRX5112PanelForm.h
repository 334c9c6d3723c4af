#pragma once
#include "app/panel/Request2Background.h"
#include "app/panel/Request2Leds.h"
#include "snmp/VarDescriptor.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;

// The live picture of the QRX-5112's front panel: the LEDs follow the
// switch's LED status object (NxSNMPRequest2Leds, every 5 s, blinking on a
// 60 ms timer) and every port shows a green or orange link picture over its
// opening (PortImageTimer, every 5 s). Both reads are asynchronous: a switch
// that does not answer never holds up the window.
//
//   auto* panel = new TQRX5112PanelForm(owner);
//   panel->SetUp(statusPanel);   // bindings, LEDs, first poll
//   panel->CutLedPanels();       // triangular port LEDs
class TQRX5112PanelForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 798;
    static constexpr int ClientHeight = 93;
    static constexpr int PortImageIntervalMs = 5000;
    // The LED binding polls every PollInterval x 10 ms.
    static constexpr int PollInterval = 500;

    explicit TQRX5112PanelForm(QWidget* owner = nullptr);
    ~TQRX5112PanelForm() override;

    // Creates the two bindings over the LED status object, registers the
    // LEDs and starts polling; status lines go to `statusPanel`. A failure
    // is written there and the remaining steps are skipped (returns false).
    bool SetUp(QLabel* statusPanel);
    // Gives the port LED panels their triangles: odd ports point up, even
    // ports down.
    void CutLedPanels();

    // One port-picture step: starts a read of the LED status text (unless the
    // last one still waits for its reply) and returns at once. A good read
    // shows each port's link picture (ShowPortPictures); a failed one, or one
    // that finds no LED status, hides them all (HidePortPictures), as the
    // LEDs go dark: no picture shows a link nobody reported.
    void PortImageTimerTick();
    void ShowPortPictures(const QString& ledStatusText);
    void HidePortPictures();

    // Port controls for the port popup: "<port>.<medium>" (medium 1 copper,
    // 2 fibre) of the opening at `pos`, or "" where there is none.
    QString PortAt(const QPoint& pos) const;
    // The marked port shows a frame; "" clears the mark.
    void MarkPort(const QString& portText);
    QString MarkedPort() const { return m_marked; }

    // Design names of the controls, as findChild finds them.
    QLabel* Image1 = nullptr;
    QLabel* Portspeed = nullptr; // receives the LED status text
    QTimer* PortImageTimer = nullptr;
    QFrame* PowerLedPanel = nullptr;
    QFrame* ConsoleLedPanel = nullptr;
    QFrame* MgmtPanel = nullptr;
    QFrame* FANPanel = nullptr;
    QFrame* ACPowerPanel = nullptr;
    QFrame* DCPowerPanel = nullptr;
    std::array<QFrame*, 8> PortLedPanels{};   // ports 1-8
    std::array<QFrame*, 4> ComboTLedPanels{}; // ports 9-12, copper
    std::array<QFrame*, 4> ComboFLedPanels{}; // ports 9-12, fibre

    // Link picture of a port: port 1-14, medium 'T' or 'F' for the combo
    // ports 9-12 (else '\0'), green or orange.
    QLabel* LinkPicture(int port, char medium, bool green) const;

    NxSNMPRequest2Background* PortspeedBinding() const { return m_portspeed; }
    NxSNMPRequest2Leds* LedBinding() const { return m_leds; }

    // The one-row descriptor table of the LED status object.
    static const VarDescriptor LedStatusDescriptors[];

signals:
    // A right click on a port opening.
    void PortContextMenuRequested(const QString& portText, const QPoint& globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QFrame* ledPanel(const char* name, int left, int top, int width, int height);
    QLabel* picture(const QString& name, const QPixmap& pixmap, int left, int top);
    void createPictures(qreal dpr);
    void registerLeds();

    struct PicturePair {
        QLabel* green = nullptr;
        QLabel* orange = nullptr;
    };
    std::array<PicturePair, 8> m_copper{};     // ports 1-8
    std::array<PicturePair, 4> m_comboT{};     // 9T-12T
    std::array<PicturePair, 4> m_comboF{};     // 9F-12F
    std::array<PicturePair, 2> m_management{}; // 13, 14
    QPointer<NxSNMPRequest2Background> m_portspeed;
    QPointer<NxSNMPRequest2Leds> m_leds;
    QWidget* m_mark = nullptr;
    QString m_marked;
};
