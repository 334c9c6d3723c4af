/*
 * Builds the port-list selector as a tab widget whose tab bar is hidden, with one sheet per
 * stacking unit, each holding a scroll area of check boxes placed by hand. AddUnit creates a
 * unit's boxes hidden and appends them to the shared PortCheckBoxes list. ShowUnit reveals a slice
 * of that list and selects its sheet. DisablePorts and ClearPorts act on the whole list by
 * position. Each unit needs AddUnit before ShowUnit, because ShowUnit ignores a unit that has no
 * sheet yet.
 */
#include "screens/layer2/StackingPortUitForm.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Value of one hex digit, upper or lower case, so that DisablePorts can pair two digits into an
// octet.
int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return 0; // anything else counts as 0
}

// The font size in points the placement rule is written in; fonts given in
// pixels are converted at 96 pixels per inch.
int PointSize(const QWidget* w) {
    const QFont f = w->font();
    if (f.pointSize() > 0)
        return f.pointSize();
    // A 16-pixel font gives 16 * 72 / 96 = 12 points. qMax keeps the result at least 1, so box
    // spacing never collapses to zero.
    return qMax(1, QFontInfo(f).pixelSize() * 72 / 96);
}

} // namespace

TStackingPortUitForm::TStackingPortUitForm(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Form"));
    // Without a parent the form becomes its own frameless top-level window, and it is not shown
    // here.
    setWindowFlags(parent ? Qt::Widget : Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    UnitPageControl = new QTabWidget(this);
    UnitPageControl->setObjectName(QStringLiteral("UnitPageControl"));
    // The selector always looks like one panel of check boxes.
    UnitPageControl->tabBar()->hide();
    UnitPageControl->setDocumentMode(true);
    layout->addWidget(UnitPageControl);
    // In a scroll area the form becomes the area's widget, resized to the viewport. Any other
    // parent gets a zero-margin vertical layout if it has none, so the form always fills it.
    if (auto* scrollBox = qobject_cast<QScrollArea*>(parent)) {
        scrollBox->setWidgetResizable(true);
        scrollBox->setWidget(this);
        show();
    } else if (parent) {
        if (parent->layout() == nullptr) {
            auto* host = new QVBoxLayout(parent);
            host->setContentsMargins(0, 0, 0, 0);
        }
        parent->layout()->addWidget(this);
        show();
    }
}

void TStackingPortUitForm::AddUnit(const QString& caption, int /*firstPort*/, int boxCount, int perRow) {
    auto* sheet = new QWidget;
    UnitSheets.append(sheet);
    UnitPageControl->addTab(sheet, caption);
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(sheet);
    scroll->setFrameShape(QFrame::NoFrame);
    sheetLayout->addWidget(scroll);
    auto* area = new QWidget;

    // Some installations ask for narrower rows through this file.
    const int columns = QFileInfo::exists(QDir::current().filePath(QString::fromLatin1(kDeviceInfoFile)))
                            ? kDeviceInfoBoxesPerRow
                            : qMax(1, perRow);
    int right = 0, bottom = 0;
    for (int i = 0; i < boxCount; ++i) {
        auto* box = new QCheckBox(QString::number(i + 1), area);
        const int f = PointSize(box);
        const int h = box->sizeHint().height();
        const int length = int(box->text().size());
        // Example with a 9-point font and 12 columns: box 13 (caption "14") goes to x = 1 * 45 +
        // 20 = 65 and y = h + 4, with width 2 * 9 + 27 = 45.
        box->setGeometry((i % columns) * f * 5 + 20, (i / columns) * h + 4, length * f + 3 * f, h);
        box->hide();
        PortCheckBoxes.append(box);
        right = qMax(right, box->geometry().right());
        bottom = qMax(bottom, box->geometry().bottom());
    }
    // The area covers the farthest box plus the same 20 and 4 pixel margins the boxes start from,
    // so the scroll area can reach every box.
    area->resize(right + 20, bottom + 4);
    scroll->setWidget(area);
}

void TStackingPortUitForm::ShowUnit(const QString& unit, const QString& model, int /*unitNumber*/,
                                    int portCount, int /*spare*/) {
    bool ok = false;
    const int u = unit.toInt(&ok);
    // Example: unit "2" selects sheet 1, and its boxes start at index 64.
    if (!ok || u < 1 || u > UnitSheets.size())
        return;
    const int index = u - 1;
    // Each call appends the model to the caption the tab already has.
    UnitPageControl->setTabText(index, UnitPageControl->tabText(index) + QLatin1Char(' ') + model);
    UnitPageControl->setCurrentIndex(index);
    const int first = index * kUnitStride;
    // The loop stops at the end of the list, so a portCount past the boxes that exist shows only
    // those boxes.
    for (int i = first; i < first + portCount && i < PortCheckBoxes.size(); ++i)
        PortCheckBoxes[i]->show();
}

void TStackingPortUitForm::ClearPorts() {
    for (QCheckBox* box : PortCheckBoxes)
        box->setChecked(false);
}

void TStackingPortUitForm::DisablePorts(const QString& hexMask) {
    QByteArray octets;
    // Digits are taken in pairs. A trailing odd digit is dropped, so "C01" yields the single octet
    // 0xC0.
    for (qsizetype k = 0; k + 1 < hexMask.size(); k += 2)
        octets.append(char(HexDigit(hexMask[k]) << 4 | HexDigit(hexMask[k + 1])));
    for (int i = 0; i < PortCheckBoxes.size(); ++i) {
        const int octet = i / 8;
        // Example: mask "C0" disables boxes 0 and 1. Boxes past the last octet of the mask are
        // skipped.
        if (octet >= octets.size() || !(uint8_t(octets[octet]) & (0x80 >> (i % 8))))
            continue;
        PortCheckBoxes[i]->setChecked(false);
        PortCheckBoxes[i]->setEnabled(false);
    }
}

QString TStackingPortUitForm::SheetCaption(int unit) const {
    if (unit < 1 || unit > UnitSheets.size())
        return QString();
    return UnitPageControl->tabText(unit - 1);
}
