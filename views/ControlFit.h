#pragma once
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

// Every value readable: how wide a control must be to show a text whole in
// the font and style in use, and which controls of a window show less than
// their text. Fixed pixel widths were made for other fonts; these are
// measured where the program runs (any dpi, any scale factor).
//
// The controls that show values: line edits (the text shown and, while
// writable, the longest value their format accepts), combo boxes
// (every option, not only the chosen one: the operator may pick any), labels
// without word wrap, and the columns of list views (caption whole, cells up
// to ColumnWidthLimit; a longer cell keeps its full text in the tooltip).
//
//   WidenToShow(edit, LongestAcceptedText("%s{I}"));  // an address fits
//   WidenToShowAll(screen);                            // after a read
//   for (const ClippedText& c : FindClippedTexts(dialog)) ...

// The width `control` needs to show `text` whole at its height in its style;
// 0 for a control that shows no value.
int WidthToShow(const QWidget* control, const QString& text);
// The texts `control` has to show whole.
QStringList TextsToShow(const QWidget* control);
// The width for the widest of them; 0 when there is none.
int WidthToShowAll(const QWidget* control);

// A sample of the longest value an edit guarded by `format` lets the operator
// type: the widest bound's digits, a whole address, `length` characters (free
// text at most kLongestFreeText). Empty when the format sets no limit or is
// not valid.
QString LongestAcceptedText(const QString& format);
inline constexpr int kLongestFreeText = 32;

// Remembers `sample` (LongestAcceptedText of the edit's format) as a text
// the writable `edit` must show whole, and widens it for it.
void SetLongestAccepted(QWidget* edit, const QString& sample);

// Raises `control`'s minimum width so that it shows its texts and `extra`
// whole. Never narrows; a control that shows no value is left alone.
void WidenToShow(QWidget* control, const QString& extra = QString());
// The same for every value control shown below `root`, and the columns of its
// list views (FitColumnsToShow).
void WidenToShowAll(QWidget* root);

// The widest a list column becomes for its cells: about 60 characters of its
// font; its caption is always shown whole.
int ColumnWidthLimit(const QWidget* view);
// The width list column `column` of `view` (a QTreeView) needs: its caption,
// and its cells up to ColumnWidthLimit.
int ColumnWidthToShow(const QWidget* view, int column);
// Widens the shown columns of `view` to ColumnWidthToShow; narrows none.
void FitColumnsToShow(QWidget* view);

// A control, or a list column, whose text does not fit.
struct ClippedText {
    QPointer<const QWidget> Control;
    QString Name;   // object name (or class), a column's caption after it
    QString Text;   // the text that does not fit
    int Needed = 0; // pixels it needs
    int Width = 0;  // pixels it has
};

// The value controls shown below `root` (itself included) that are narrower
// than a text they show, in widget order.
std::vector<ClippedText> FindClippedTexts(const QWidget* root);
// "Name \"text\" needs N px, has M px".
QString DescribeClippedText(const ClippedText& clipped);
