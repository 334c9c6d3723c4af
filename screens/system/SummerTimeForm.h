#pragma once
#include "screens/ScalarScreen.h"

#include <QList>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

// Summer time: off, by a repeating rule (week, weekday, month, time) or by
// annual dates, and the shift in minutes. Each field has a box that decides
// whether it is written. The start and end values travel as short octet
// strings, shown here as rows of small boxes. "Set" checks every ticked
// field, then writes the status with the ticked dates of the chosen kind in
// one request, so the switch never holds the new mode with the old dates.
//
//   TSummerTimeForm form(mainWindow);   // reads at once
//   form.ShowModal();
class TSummerTimeForm : public TScalarScreen {
    Q_OBJECT
public:
    explicit TSummerTimeForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void SetBtnClick() override;

    enum Status { Disable = 0, Repeating = 1, Annual = 2 };

    // One start or end value as its parts ("" for a part not given).
    struct Moment {
        QString week, weekday, day, month, hour, minute;
    };
    // The value's octets as hex text, or nothing when a part is missing or
    // out of range (hour 0-23, minute 0-59, day 1 to the month's length with
    // February 28).
    static std::optional<QString> ComposeRepeating(const Moment& m);
    static std::optional<QString> ComposeAnnual(const Moment& m);

private:
    struct Row {
        int item;
        bool repeating;
        QCheckBox* box = nullptr;
        QComboBox* week = nullptr;
        QComboBox* weekday = nullptr;
        QLineEdit* day = nullptr;
        QComboBox* month = nullptr;
        QLineEdit* hour = nullptr;
        QLineEdit* minute = nullptr;
        QWidget* parts = nullptr;
        QList<QLineEdit*> octets; // hidden: one per octet of the value, as the binding shows and sends it
    };
    void addRow(int item, bool repeating, const char* label, const char* name);
    Moment momentOf(const Row& row) const;
    void showRow(Row& row);
    void enableRows();
    // The first failed check's message, or nothing.
    std::optional<QString> check(int status) const;

    QList<Row> m_rows;
    QCheckBox* m_statusBox = nullptr;
    QCheckBox* m_offsetBox = nullptr;
    QComboBox* m_status = nullptr;
    QLineEdit* m_offset = nullptr;
};
