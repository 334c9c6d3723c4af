#pragma once
#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QTabWidget;

// The port-list editor every screen with a port-list column embeds: per
// stacking unit a sheet of numbered check boxes, one per front port. Check box
// i of PortCheckBoxes stands for bit position i of the port list (the binding
// ties them with BindBitCheckBoxes); the selector itself knows nothing of SNMP.
//
//   auto* ports = new TStackingPortUitForm(scrollBox);   // fills its parent
//   ports->AddUnit("Unit1", 1, 32, 12);
//   ports->ShowUnit("1", "QRX-5112", 1, 12, 12);           // ports 1 to 12
//   binding->BindBitCheckBoxes(2, TScreenBase::PortPositions(32), ports->PortCheckBoxes);
class TStackingPortUitForm : public QWidget {
    Q_OBJECT
public:
    // Boxes per unit that ShowUnit steps over, whatever AddUnit created.
    static constexpr int kUnitStride = 64;
    // With this file in the working directory rows hold 10 boxes.
    static constexpr const char* kDeviceInfoFile = "DeviceInfo.ini";
    static constexpr int kDeviceInfoBoxesPerRow = 10;

    // Borderless, laid out to fill `parent` (when given) and shown.
    explicit TStackingPortUitForm(QWidget* parent = nullptr);

    QTabWidget* UnitPageControl = nullptr;
    QList<QCheckBox*> PortCheckBoxes; // every unit's boxes, unit 1's first
    QList<QWidget*> UnitSheets;       // sheet n - 1 is unit n

    // A sheet of `boxCount` hidden boxes captioned "1".."boxCount", `perRow`
    // to a row. `firstPort` is accepted for the callers' sake and not used.
    void AddUnit(const QString& caption, int firstPort, int boxCount, int perRow);
    // Shows unit `unit` (decimal text) with its first `portCount` boxes and
    // adds the model name to the sheet's caption. A unit that is not a
    // number or has no sheet is ignored.
    void ShowUnit(const QString& unit, const QString& model, int unitNumber, int portCount, int spare = 12);
    // Unchecks every box.
    void ClearPorts();
    // Unchecks and disables the box of every bit set in `hexMask` (port-list
    // order: box 0 is 0x80 of the first octet); other boxes are left alone.
    void DisablePorts(const QString& hexMask);
    // The caption of unit n's sheet ("" when there is none).
    QString SheetCaption(int unit) const;
};
