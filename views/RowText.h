#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

// Rows of cell texts as they leave a list: for the clipboard, for a file,
// and in the order an operator expects when a column is sorted.

// One field of a comma-separated file: quoted (quotes doubled) when it holds
// a comma, a quote, a line break or leading/trailing blanks.
QString CsvField(const QString& text);
QString CsvLine(const QStringList& fields);
// Tab-separated for the clipboard: tabs and line breaks inside a field become
// blanks, so a row stays one line.
QString TsvLine(const QStringList& fields);

// Orders two cell texts of one column as they read: whole numbers by value
// ("9" before "10", "-12" before "3"); texts of the same shape made of hex
// digits (MAC addresses, fixed-width numbers and times) digit by digit; other
// texts number run by number run ("10.0.0.9" before "10.0.0.10", "port 2"
// before "port 10") and otherwise without regard to case. Returns <0, 0, >0;
// 0 only for equal texts.
int CompareCellTexts(QStringView a, QStringView b);
