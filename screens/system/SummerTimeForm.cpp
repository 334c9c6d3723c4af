/*
 * Edits the switch's summer-time settings: status, offset and four date values, each written only
 * when its check box is ticked. The constructor binds the status and offset directly. Each date
 * row gets hidden per-octet edits bound to the switch value, plus visible parts that the user
 * edits. After every refresh, showRow decodes the hidden octets into the visible parts and
 * enableRows enables only the rows of the chosen status kind. SetBtnClick validates through check,
 * composes each ticked row back into hex, copies it into the hidden octets, writes all ticked
 * columns in one request and then refreshes.
 */
#include "screens/system/SummerTimeForm.h"

#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Positions in kSummerTime; the same numbers serve as the binding's item ids and as each row's
// item.
enum SummerItem { ItemStatus, ItemOffset, ItemRepeatStart, ItemRepeatEnd, ItemAnnualStart, ItemAnnualEnd };

constexpr OptionEntry kStatus[] = {{0, "disable"}, {1, "repeating"}, {2, "annual"}, {}};
const NxOptionList SummerStatusOptions(kStatus, OptIntegerValues);

constexpr VarDescriptor kSummerTime[] = {
    {"1.3.6.1.4.1.32473.12.10.12.1", "Summer Time Status", SynInteger, AccReadWrite, &SummerStatusOptions},
    {"1.3.6.1.4.1.32473.12.10.12.2", "Summer Time Offset", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.10.12.3", "Repeat Summer Time Start", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.10.12.4", "Repeat Summer Time End", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.10.12.5", "Annual Summer Time Start", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.10.12.6", "Annual Summer Time End", SynOctetString, AccReadWrite},
    {},
};

// Every item is settable here; SetBtnClick still sends only the ticked ones.
constexpr int kAll[] = {ItemStatus,    ItemOffset,      ItemRepeatStart,
                        ItemRepeatEnd, ItemAnnualStart, ItemAnnualEnd};

constexpr ScalarScreenSpec kSpec{.Caption = "Summer Time",
                                 .Table = kSummerTime,
                                 .SetColumns = kAll,
                                 .Status = StatusPlace::StatusBar,
                                 .Width = 760,
                                 .Height = 330};

// Texts of the small boxes and the octet values they stand for.
struct Choice {
    const char* text;
    int value;
};
// "last" maps to 255, not 5, so a read value of 5 finds no text and leaves the week box blank.
constexpr Choice kWeeks[] = {{"1st", 1}, {"2nd", 2}, {"3rd", 3}, {"4th", 4}, {"last", 255}};
constexpr Choice kWeekdays[] = {{"Sun", 1}, {"Mon", 2}, {"Tue", 3}, {"Wed", 4},
                                {"Thu", 5}, {"Fri", 6}, {"Sat", 7}};
constexpr Choice kMonths[] = {{"Jan", 1}, {"Feb", 2}, {"Mar", 3}, {"Apr", 4},  {"May", 5},  {"Jun", 6},
                              {"Jul", 7}, {"Aug", 8}, {"Sep", 9}, {"Oct", 10}, {"Nov", 11}, {"Dec", 12}};
// February is fixed at 28, so an annual date of 29 Feb fails ComposeAnnual.
constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The only offsets, in minutes, that check accepts.
constexpr int kOffsets[] = {30, 60, 90, 120};

// Linear lookup of a box text; it returns -1 for text not in the table, including the empty text
// of a box with no selection.
template <size_t N> int ValueOf(const Choice (&choices)[N], const QString& text) {
    for (const Choice& c : choices)
        if (text == QLatin1String(c.text))
            return c.value;
    return -1;
}
// Reverse lookup; it returns an empty string for a value not in the table.
template <size_t N> QString TextOf(const Choice (&choices)[N], int value) {
    for (const Choice& c : choices)
        if (c.value == value)
            return QString::fromLatin1(c.text);
    return {};
}
template <size_t N> QComboBox* ChoiceBox(QWidget* parent, const Choice (&choices)[N], const QString& name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const Choice& c : choices)
        box->addItem(QString::fromLatin1(c.text));
    // Starts with no selection, so an unread or unknown value shows as blank rather than as the
    // first entry.
    box->setCurrentIndex(-1);
    return box;
}
// A whole number within [lo, hi], else -1.
int Number(const QString& text, int lo, int hi) {
    bool ok = false;
    // Surrounding spaces are ignored, so " 7 " gives 7, while "7a" or "" fail toInt and give -1.
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= lo && n <= hi ? n : -1;
}
QString Hex(std::initializer_list<int> octets) {
    QByteArray bytes;
    for (int o : octets)
        bytes.append(char(o));
    // Each int is cut to one byte and written as two upper-case hex digits, e.g. {255, 0, 2} gives
    // "FF0002".
    return QString::fromLatin1(bytes.toHex().toUpper());
}

} // namespace

std::optional<QString> TSummerTimeForm::ComposeRepeating(const Moment& m) {
    // Every part must be present and in range; any single -1 fails the whole value.
    const int week = ValueOf(kWeeks, m.week), weekday = ValueOf(kWeekdays, m.weekday),
              month = ValueOf(kMonths, m.month), hour = Number(m.hour, 0, 23),
              minute = Number(m.minute, 0, 59);
    if (week < 0 || weekday < 0 || month < 0 || hour < 0 || minute < 0)
        return std::nullopt;
    // The weekday takes two octets, high then low, so "Mon" (2) becomes 00 02. Example: "last",
    // "Mon", "Mar", "2", "0" gives FF 00 02 03 02 00, i.e. "FF0002030200".
    return Hex({week, weekday >> 8, weekday & 0xFF, month, hour, minute});
}

std::optional<QString> TSummerTimeForm::ComposeAnnual(const Moment& m) {
    const int month = ValueOf(kMonths, m.month), hour = Number(m.hour, 0, 23),
              minute = Number(m.minute, 0, 59);
    if (month < 0 || hour < 0 || minute < 0)
        return std::nullopt;
    // The day is checked only after the month is known, since its upper bound is that month's
    // length: "31" with "Apr" gives -1.
    const int day = Number(m.day, 1, kDaysInMonth[month - 1]);
    if (day < 0)
        return std::nullopt;
    // Example: day "15", "Jun", hour "3", minute "30" gives "0F06031E".
    return Hex({day, month, hour, minute});
}

TSummerTimeForm::TSummerTimeForm(QWidget* parent, int portCount) : TScalarScreen(parent, portCount, kSpec) {
    // Builds a cell of a check box and the control, adds it to the editor area with an empty
    // label, and returns the box that decides whether the field is written.
    auto labelled = [this](const char* label, const char* boxName, QWidget* control) {
        auto* cell = new QWidget(this);
        auto* line = new QHBoxLayout(cell);
        line->setContentsMargins(0, 0, 0, 0);
        auto* box = new QCheckBox(QString::fromLatin1(label), cell);
        box->setObjectName(QString::fromLatin1(boxName));
        line->addWidget(box);
        line->addWidget(control, 1);
        AddEditorWidget("", cell);
        return box;
    };
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("cbxStatus"));
    Binding->BindControl(ItemStatus, m_status);
    m_statusBox = labelled("Summer Time Status", "chkStatus", m_status);
    m_offset = new QLineEdit(this);
    m_offset->setObjectName(QStringLiteral("edtOffset"));
    Binding->BindFormatted(ItemOffset, QStringLiteral("%i{n30x120l3}"), m_offset);
    m_offsetBox = labelled("Summer Time Offset (min)", "chkOffset", m_offset);
    // Row order in m_rows is repeat start, repeat end, annual start, annual end; check relies on
    // each kind having exactly one start and one end.
    addRow(ItemRepeatStart, true, "Repeat Start", "RepeatStart");
    addRow(ItemRepeatEnd, true, "Repeat End", "RepeatEnd");
    addRow(ItemAnnualStart, false, "Annual Start", "AnnualStart");
    addRow(ItemAnnualEnd, false, "Annual End", "AnnualEnd");
    // Changing the status re-enables the rows at once, before anything is written.
    connect(m_status, &QComboBox::currentIndexChanged, this, [this] { enableRows(); });
    // The binding fills only the hidden octet edits, so the visible parts are rebuilt from them
    // each time a read ends.
    connect(Binding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this] {
        for (Row& row : m_rows)
            showRow(row);
        enableRows();
    });
    // Runs before the first read, while no status is chosen, so all date rows start disabled.
    enableRows();
    StartFirstRead();
}

void TSummerTimeForm::addRow(int item, bool repeating, const char* label, const char* name) {
    Row row;
    row.item = item;
    row.repeating = repeating;
    // Repeating values have six octets (week, two for the weekday, month, hour, minute); annual
    // ones have four (day, month, hour, minute).
    for (int k = 0; k < (repeating ? 6 : 4); ++k) {
        auto* octet = new QLineEdit(this);
        // Hidden because these hold the value as the binding reads and writes it; the user never
        // edits them.
        octet->hide();
        row.octets << octet;
    }
    // One two-digit hex field per octet, so the format's field count matches the list of edits.
    Binding->BindFormatted(item, QStringLiteral("%h{l2}").repeated(row.octets.size()), row.octets);
    row.parts = new QWidget(this);
    auto* line = new QHBoxLayout(row.parts);
    line->setContentsMargins(0, 0, 0, 0);
    const QString base = QString::fromLatin1(name);
    // Day, hour and minute take at most two characters; range checks happen in the Compose
    // functions.
    auto edit = [&](const char* part, int width) {
        auto* e = new QLineEdit(row.parts);
        e->setObjectName(base + QLatin1String(part));
        e->setMaxLength(2);
        e->setFixedWidth(width);
        return e;
    };
    if (repeating) {
        row.week = ChoiceBox(row.parts, kWeeks, base + QStringLiteral("Week"));
        row.weekday = ChoiceBox(row.parts, kWeekdays, base + QStringLiteral("Weekday"));
        line->addWidget(row.week);
        line->addWidget(row.weekday);
    } else {
        row.day = edit("Day", 36);
        line->addWidget(new QLabel(QStringLiteral("Day"), row.parts));
        line->addWidget(row.day);
    }
    row.month = ChoiceBox(row.parts, kMonths, base + QStringLiteral("Month"));
    row.hour = edit("Hour", 36);
    row.minute = edit("Minute", 36);
    line->addWidget(row.month);
    line->addWidget(new QLabel(QStringLiteral("Hour"), row.parts));
    line->addWidget(row.hour);
    line->addWidget(new QLabel(QStringLiteral(":"), row.parts));
    line->addWidget(row.minute);
    line->addWidget(new QLabel(QStringLiteral("Minute"), row.parts));
    line->addStretch();

    auto* cell = new QWidget(this);
    auto* outer = new QHBoxLayout(cell);
    outer->setContentsMargins(0, 0, 0, 0);
    row.box = new QCheckBox(QString::fromLatin1(label), cell);
    row.box->setObjectName(QStringLiteral("chk") + base);
    row.box->setMinimumWidth(110);
    outer->addWidget(row.box);
    outer->addWidget(row.parts, 1);
    AddEditorWidget("", cell);
    // Stored by value; the pointers inside still name widgets owned by this form.
    m_rows << row;
}

TSummerTimeForm::Moment TSummerTimeForm::momentOf(const Row& row) const {
    Moment m;
    // Rows of the other kind have no week, weekday or day widget, so those parts stay "" in the
    // Moment.
    if (row.week)
        m.week = row.week->currentText();
    if (row.weekday)
        m.weekday = row.weekday->currentText();
    if (row.day)
        m.day = row.day->text();
    m.month = row.month->currentText();
    m.hour = row.hour->text();
    m.minute = row.minute->text();
    return m;
}

void TSummerTimeForm::showRow(Row& row) {
    if (!Binding)
        return;
    QString value;
    // Joins the octets' hex text, e.g. "01","00","01","03","02","00" becomes "010001030200".
    for (const QLineEdit* octet : std::as_const(row.octets))
        value += octet->text();
    const QByteArray octets = QByteArray::fromHex(value.toLatin1());
    // Octets are read unsigned, so FF gives 255, not -1.
    auto octet = [&](int i) { return int(quint8(octets[i])); };
    // What the switch holds unless it is not a value of this kind: a failed
    // or odd read leaves the row as it was.
    if (row.repeating && octets.size() == 6 && !value.startsWith(QLatin1Char('('))) {
        // Example for "010001030200": week 1 "1st", weekday 0*256+1 "Sun", month 3 "Mar", hour 2,
        // minute 0. A value with no text in its table leaves that box blank.
        row.week->setCurrentIndex(row.week->findText(TextOf(kWeeks, octet(0))));
        row.weekday->setCurrentIndex(row.weekday->findText(TextOf(kWeekdays, octet(1) * 256 + octet(2))));
        row.month->setCurrentIndex(row.month->findText(TextOf(kMonths, octet(3))));
        row.hour->setText(QString::number(octet(4)));
        row.minute->setText(QString::number(octet(5)));
    } else if (!row.repeating && octets.size() == 4 && !value.startsWith(QLatin1Char('('))) {
        row.day->setText(QString::number(octet(0)));
        row.month->setCurrentIndex(row.month->findText(TextOf(kMonths, octet(1))));
        row.hour->setText(QString::number(octet(2)));
        row.minute->setText(QString::number(octet(3)));
    }
}

void TSummerTimeForm::enableRows() {
    // -1 when the status box has no selection; otherwise the option's value for the chosen index.
    const int status =
        m_status->currentIndex() < 0 ? -1 : SummerStatusOptions.Number(m_status->currentIndex());
    for (Row& row : m_rows) {
        // Each row is enabled only for its own kind, so "disable" or no status disables all four
        // rows.
        const bool on = row.repeating ? status == Repeating : status == Annual;
        row.box->setEnabled(on);
        row.parts->setEnabled(on);
    }
}

std::optional<QString> TSummerTimeForm::check(int status) const {
    // Checks run in a fixed order, and the first failing one's message is returned.
    if (m_statusBox->isChecked() && status < 0)
        return QStringLiteral("Please choose Summer Time Status.");
    if (m_offsetBox->isChecked() && status != Disable) {
        // Out-of-range or non-numeric text gives -1, which is not in kOffsets, so "" and "45" both
        // fail.
        const int offset = Number(m_offset->text(), 0, 999);
        if (std::find(std::begin(kOffsets), std::end(kOffsets), offset) == std::end(kOffsets))
            return QStringLiteral("Summer Time Offset must chosed from {30, 60, 90, 120}.");
    }
    // For "disable" or no status, the dates are neither checked nor sent.
    if (status != Repeating && status != Annual)
        return std::nullopt;
    // Only ticked rows of the chosen kind count; rows of the other kind are ignored even if
    // ticked.
    QList<const Row*> ticked;
    for (const Row& row : m_rows)
        if (row.repeating == (status == Repeating) && row.box->isChecked())
            ticked << &row;
    for (const Row* row : ticked) {
        const Moment m = momentOf(*row);
        if (!(row->repeating ? ComposeRepeating(m) : ComposeAnnual(m)))
            return QStringLiteral("Time error.");
    }
    // Two ticked rows of one kind are its start and end, so this compares the start month with the
    // end month.
    if (ticked.size() == 2 && ticked[0]->month->currentText() == ticked[1]->month->currentText())
        return QStringLiteral("From month and To month should not be the same.");
    return std::nullopt;
}

void TSummerTimeForm::SetBtnClick() {
    if (!CheckReady(Binding))
        return;
    // Computed the same way as in enableRows, so check and the column list see the same status.
    const int status =
        m_status->currentIndex() < 0 ? -1 : SummerStatusOptions.Number(m_status->currentIndex());
    if (const std::optional<QString> failed = check(status)) {
        Dialogs::Info(this, *failed);
        return;
    }
    // One request: the status with the offset and the ticked dates of its
    // kind; "disable" needs neither.
    std::vector<int> columns;
    // When the status is unticked it is not written, yet the status shown still decides which
    // dates go out.
    if (m_statusBox->isChecked())
        columns.push_back(ItemStatus);
    // The offset and dates are written only with a repeating or annual status.
    if (status == Repeating || status == Annual) {
        if (m_offsetBox->isChecked())
            columns.push_back(ItemOffset);
        for (const Row& row : m_rows) {
            if (row.repeating != (status == Repeating) || !row.box->isChecked())
                continue;
            const Moment m = momentOf(row);
            // check has already composed every row picked here without failure, so the optional
            // holds a value.
            const QString hex = *(row.repeating ? ComposeRepeating(m) : ComposeAnnual(m));
            // Spreads the hex over the hidden octet edits two digits each, e.g. "FF0002030200"
            // puts "FF" in the first and "00" in the last.
            for (int k = 0; k < row.octets.size(); ++k)
                row.octets[k]->setText(hex.mid(2 * k, 2));
            columns.push_back(row.item);
        }
    }
    // If nothing ticked applies to the status, the form sends nothing and says so.
    if (columns.empty()) {
        Dialogs::Info(this, QStringLiteral("Please check the items to set."));
        return;
    }
    // All columns go out in one write; whatever its result, a refresh follows, which also redraws
    // the rows through RefreshEnded.
    RunCycle(*Binding, [this, &columns] {
        WriteChain(*Binding, {columns}, [this](bool) {
            // The binding may be gone by the time the write ends; in that case no refresh starts.
            if (Binding)
                Guarded(*Binding, [this] { StartRefresh(*Binding); });
        });
    });
}
