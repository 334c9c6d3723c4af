/*
 * Measures, in each control's own style and font, how many pixels a line edit, combo box or label
 * needs to show a text whole, then raises minimum widths or reports controls that are too narrow.
 * A width is the control's overhead plus the font advance of the text. The overhead is found by
 * asking the style how much text room it leaves at a 1000-pixel probe width. TextsToShow picks the
 * texts that count, including the longest-accepted sample that SetLongestAccepted stores as a
 * dynamic property. Tree views are measured per column instead. Both window walks go through
 * shownWidgets.
 */
#include "views/ControlFit.h"

#include "snmp/ConstraintFormat.h"
#include "snmp/Messages.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTreeView>

#include <algorithm>
#include <limits>

namespace {

// QLineEdit keeps 2 pixels free left and right of its text and scrolls the
// text once it and the cursor after it no longer fit.
constexpr int kLineEditMargin = 2;
constexpr int kCursorWidth = 1;
// A combo box draws its text one pixel in from its edit field.
constexpr int kComboTextInset = 1;
// Room is measured at this width: frames and buttons take the same pixels
// at any width.
constexpr int kProbeWidth = 1000;
constexpr int kColumnLimitCharacters = 60;
constexpr const char* kLongestProperty = "qrx_longestAccepted";

// Rebuilds the frame option the style paints the edit with, at `width` and the edit's height (at
// least 1 so the rectangle is never empty). It takes the style's contents rectangle, then
// subtracts the text margins and the 2-pixel gap on each side.
int lineEditRoom(const QLineEdit* edit, int width) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(0, 0, width, std::max(edit->height(), 1)).marginsRemoved(edit->contentsMargins());
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins text = edit->textMargins();
    return contents.width() - text.left() - text.right() - 2 * kLineEditMargin;
}

int comboRoom(const QComboBox* combo, int width) {
    // An editable combo shows its text in its own line edit, which is measured at its width grown
    // by as much as the combo's. For example, combo 150 and edit 130 at probe 1000 give 980. The
    // cursor pixel is taken off because the edit scrolls once text and cursor no longer fit.
    if (combo->isEditable() && combo->lineEdit()) {
        const QLineEdit* edit = combo->lineEdit();
        return lineEditRoom(edit, edit->width() + width - combo->width()) - kCursorWidth;
    }
    // A non-editable combo paints its text in the style's edit-field subcontrol, so that rectangle
    // at `width` gives the room.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = QRect(0, 0, width, std::max(combo->height(), 1));
    option.editable = false;
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    option.subControls = QStyle::SC_All;
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return field.width() - 2 * kComboTextInset;
}

int labelRoom(const QLabel* label, int width) {
    // The frame is whatever the label's width exceeds its contents rectangle by; the margin
    // applies on both sides.
    int room = width - (label->width() - label->contentsRect().width()) - 2 * label->margin();
    // QLabel indents a framed label's text by half an "x" unless told otherwise.
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    // The indent only takes room when the text is aligned left or right, not when it is centred.
    if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        room -= indent;
    return room;
}

// Only text measured as plain lines counts: word-wrapped labels reflow to any width, rich text is
// not laid out by plain advance, and an empty label shows nothing.
bool showsPlainText(const QLabel* label) {
    if (label->wordWrap() || label->text().isEmpty())
        return false;
    switch (label->textFormat()) {
    case Qt::PlainText:
        return true;
    case Qt::AutoText:
        return !Qt::mightBeRichText(label->text());
    default:
        return false;
    }
}

// Controls inside these show no value of their own (a combo box's edit and
// list, a list's header and cell editors), or are measured with them.
bool insideMeasuredControl(const QWidget* widget, const QWidget* root) {
    // Stops at `root`, so a combo box or view above the measured tree does not hide its children;
    // `root` itself is still tested.
    for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return true;
        if (p == root)
            break;
    }
    return false;
}

// The widgets below `root` (itself included) that an operator sees.
QList<QWidget*> shownWidgets(const QWidget* root) {
    QList<QWidget*> shown;
    if (!root)
        return shown;
    shown << const_cast<QWidget*>(root);
    // Only this window: a dialog of its own is looked at on its own.
    const QWidget* window = root->window();
    // isVisibleTo(root) counts widgets that would show once root does, so a screen not yet shown
    // can be measured.
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->window() == window && w->isVisibleTo(root) && !insideMeasuredControl(w, root))
            shown << w;
    return shown;
}

QString nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// A cell of `column` whose text is the longest, for the report.
QString longestCell(const QTreeView* view, int column) {
    const QAbstractItemModel* model = view->model();
    QString longest;
    // At most resizeContentsPrecision rows (at least 1) are scanned. The strict comparison keeps
    // the first of equally long texts.
    const int rows = std::min(model->rowCount(), std::max(view->header()->resizeContentsPrecision(), 1));
    for (int row = 0; row < rows; ++row) {
        const QString text = model->index(row, column).data().toString();
        if (text.size() > longest.size())
            longest = text;
    }
    return longest;
}

// Joins `count` copies, e.g. repeated("0", 3, ".") gives "0.0.0".
QString repeated(const QString& piece, int count, const QString& delimiter = QString()) {
    QStringList pieces;
    for (int i = 0; i < count; ++i)
        pieces << piece;
    return pieces.join(delimiter);
}

// The widest digits of the bound texts: "4094" of 1..4094, "-2147483648" of
// the default range.
QString widerBound(double minimum, double maximum, int length) {
    const QString low = ConstraintNumberText(minimum);
    const QString high = ConstraintNumberText(maximum);
    // On equal lengths the maximum wins. A longer negative minimum counts its sign as a digit,
    // which makes the sample one zero wider.
    QString wider = low.size() > high.size() ? low : high;
    // An exponent form means no real bound: only the length limits it.
    if (wider.contains(QLatin1Char('e')))
        return length > 0 ? QString(length, QLatin1Char('0')) : QString();
    if (length > 0 && wider.size() > length)
        wider.truncate(length);
    // Digits become zeros so the sample has the bound's character count. With length 3, "4094" is
    // cut to "000".
    return QString(wider.size(), QLatin1Char('0'));
}

QString longestOf(const ConstraintFormat& f) {
    switch (f.addressKind) {
    case AddressKind::IPv4:
    case AddressKind::MulticastIPv4:
        return QStringLiteral("255.255.255.255");
    case AddressKind::IPv6:
    case AddressKind::MulticastIPv6:
        return QString(32, QLatin1Char('D')); // the hex text of an address
    case AddressKind::Mac:
    case AddressKind::MulticastMac:
    case AddressKind::UnicastMac:
        return QStringLiteral("DD-DD-DD-DD-DD-DD");
    case AddressKind::None:
        break;
    }
    // Only the conversion letter matters here; any letter not listed gives no sample.
    const char conversion = f.conversion.toLatin1();
    switch (conversion) {
    case 'i':
    case 'u':
    case 'f':
        return widerBound(f.minimum, f.maximum, f.length);
    case 'h':
        return f.length > 0 ? QString(f.length, QLatin1Char('D')) : QString();
    case 's':
        return f.length > 0 ? QString(std::min(f.length, kLongestFreeText), QLatin1Char('x')) : QString();
    case 'n': {
        // The minimum is clamped at 0 so a sign never enters a part. The part is repeated `length`
        // times with the format's delimiter between copies.
        const QString number = widerBound(std::max(0.0, f.minimum), f.maximum, 0);
        if (f.length <= 0 || number.isEmpty())
            return QString();
        return repeated(number, f.length, QString(f.delimiter));
    }
    default:
        return QString();
    }
}

} // namespace

QStringList TextsToShow(const QWidget* control) {
    if (auto* combo = qobject_cast<const QComboBox*>(control)) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        // The typed text of an editable combo is added only when it is not already an option, so
        // it is measured once.
        if (combo->isEditable() && !texts.contains(combo->currentText()))
            texts << combo->currentText();
        return texts;
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) {
        QStringList texts;
        if (!edit->displayText().isEmpty())
            texts << edit->displayText();
        const QString longest = edit->property(kLongestProperty).toString();
        // A read-only edit shows only its value, so the accepted sample is used only while the
        // operator can type. In password mode it is measured as that many of the style's mask
        // characters; NoEcho shows nothing.
        if (!edit->isReadOnly() && !longest.isEmpty()) {
            if (edit->echoMode() == QLineEdit::Normal)
                texts << longest;
            else if (edit->echoMode() != QLineEdit::NoEcho)
                texts << QString(longest.size(), QChar(edit->style()->styleHint(
                                                     QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit)));
        }
        return texts;
    }
    if (auto* label = qobject_cast<const QLabel*>(control))
        return showsPlainText(label) ? label->text().split(QLatin1Char('\n')) : QStringList();
    return {};
}

int WidthToShow(const QWidget* control, const QString& text) {
    if (auto* combo = qobject_cast<const QComboBox*>(control)) {
        // Overhead is the probe width less the room. For example, room 988 at 1000 leaves 12
        // pixels, plus the text's advance.
        const int overhead = kProbeWidth - comboRoom(combo, kProbeWidth);
        return overhead + combo->fontMetrics().horizontalAdvance(text);
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) {
        // The edit lays its text out in fractions of a pixel and rounds.
        const int advance = qRound(QFontMetricsF(edit->font()).horizontalAdvance(text));
        // Same overhead scheme, plus one pixel so text and cursor both fit without scrolling.
        return kProbeWidth - lineEditRoom(edit, kProbeWidth) + advance + kCursorWidth;
    }
    if (auto* label = qobject_cast<const QLabel*>(control))
        return kProbeWidth - labelRoom(label, kProbeWidth) + label->fontMetrics().horizontalAdvance(text);
    return 0;
}

int WidthToShowAll(const QWidget* control) {
    int widest = 0;
    for (const QString& text : TextsToShow(control))
        widest = std::max(widest, WidthToShow(control, text));
    return widest;
}

QString LongestAcceptedText(const QString& format) {
    try {
        // An NxException from parsing the format yields an empty sample, which TextsToShow then
        // ignores.
        return longestOf(ParseConstraintFormat(format));
    } catch (const NxException&) {
        return QString();
    }
}

void SetLongestAccepted(QWidget* edit, const QString& sample) {
    if (!qobject_cast<QLineEdit*>(edit))
        return;
    // TextsToShow reads this property back on every later measure, so the sample keeps counting
    // after the value changes.
    edit->setProperty(kLongestProperty, sample);
    WidenToShow(edit);
}

void WidenToShow(QWidget* control, const QString& extra) {
    if (!control)
        return;
    int needed = WidthToShowAll(control);
    if (!extra.isEmpty())
        needed = std::max(needed, WidthToShow(control, extra));
    // Compares with the minimum, not the current width: the function only ever raises the floor.
    if (needed <= control->minimumWidth())
        return;
    // A fixed width made for other fonts gives way too.
    if (control->maximumWidth() < needed)
        control->setMaximumWidth(needed);
    control->setMinimumWidth(needed);
}

void WidenToShowAll(QWidget* root) {
    for (QWidget* w : shownWidgets(root)) {
        // A tree view's own width is left alone; its columns are fitted instead.
        if (qobject_cast<QTreeView*>(w)) {
            FitColumnsToShow(w);
            continue;
        }
        // A label in a layout gets the width of its text from the layout.
        const bool laidOutLabel =
            qobject_cast<QLabel*>(w) && w->parentWidget() && w->parentWidget()->layout();
        // Only controls narrower now than their widest text are touched; `root` itself is never
        // widened.
        if (w != root && !laidOutLabel && WidthToShowAll(w) > w->width())
            WidenToShow(w);
    }
}

int ColumnWidthLimit(const QWidget* view) {
    // For example, an average character width of 7 pixels gives a 420-pixel limit.
    return kColumnLimitCharacters * view->fontMetrics().averageCharWidth();
}

int ColumnWidthToShow(const QWidget* view, int column) {
    auto* tree = qobject_cast<const QTreeView*>(view);
    if (!tree || !tree->model())
        return 0;
    // The caption hint is never capped. For example, caption 80, cells 900 and limit 420 give 420;
    // caption 500 gives 500.
    const int caption = tree->header()->sectionSizeHint(column);
    // QTreeView's own measure of its cells is protected; the base's is not.
    const int cells = static_cast<const QAbstractItemView*>(tree)->sizeHintForColumn(column);
    return std::max(caption, std::min(cells, ColumnWidthLimit(view)));
}

void FitColumnsToShow(QWidget* view) {
    auto* tree = qobject_cast<QTreeView*>(view);
    if (!tree || !tree->model())
        return;
    for (int column = 0; column < tree->model()->columnCount(); ++column) {
        if (tree->isColumnHidden(column))
            continue;
        const int needed = ColumnWidthToShow(tree, column);
        if (tree->columnWidth(column) < needed)
            tree->setColumnWidth(column, needed);
    }
}

std::vector<ClippedText> FindClippedTexts(const QWidget* root) {
    std::vector<ClippedText> clipped;
    for (const QWidget* w : shownWidgets(root)) {
        if (auto* tree = qobject_cast<const QTreeView*>(w)) {
            if (!tree->model())
                continue;
            for (int column = 0; column < tree->model()->columnCount(); ++column) {
                if (tree->isColumnHidden(column))
                    continue;
                const int needed = ColumnWidthToShow(tree, column);
                const int width = tree->columnWidth(column);
                if (width >= needed)
                    continue;
                const QString caption = tree->model()->headerData(column, Qt::Horizontal).toString();
                // When even the caption is cut, the caption is reported; otherwise the longest
                // sampled cell is reported.
                const bool captionCut = width < tree->header()->sectionSizeHint(column);
                clipped.push_back({tree, nameOf(tree) + QStringLiteral(" column \"%1\"").arg(caption),
                                   captionCut ? caption : longestCell(tree, column), needed, width});
            }
            continue;
        }
        int needed = 0;
        QString text;
        // Keeps the first text with the largest need, and compares it with the current width
        // rather than the minimum.
        for (const QString& t : TextsToShow(w)) {
            const int n = WidthToShow(w, t);
            if (n > needed) {
                needed = n;
                text = t;
            }
        }
        if (needed > w->width())
            clipped.push_back({w, nameOf(w), text, needed, w->width()});
    }
    return clipped;
}

QString DescribeClippedText(const ClippedText& c) {
    // The name and text are filled in one arg call so a "%" inside the text is not taken as a
    // placeholder.
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4 px").arg(c.Name, c.Text).arg(c.Needed).arg(c.Width);
}
