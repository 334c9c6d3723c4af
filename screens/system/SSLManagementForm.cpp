/*
 * Edits the SSL status, the cipher suites and the session cache time-out and writes all three
 * together. The suites arrive as two hex digits in a hidden line edit bound to the binding. Four
 * combos show the four bits of the first digit, most significant bit first. After each read
 * showSuites decodes that text and keeps the second digit. "Set" checks that every box is filled
 * and that the time-out is in range, encodes the combos and the kept digit back into the hidden
 * text, then lets the scalar screen write.
 */
#include "screens/system/SSLManagementForm.h"

#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

enum SslItem { ItemStatus, ItemSuites, ItemCacheTimeout };

// The numbers 2 and 3 are the values sent for these states.
constexpr OptionEntry kSslStatus[] = {{2, "disabled"}, {3, "enabled"}, {}};
const NxOptionList SslStatusOptions(kSslStatus, OptIntegerValues);

constexpr VarDescriptor kSsl[] = {
    {"1.3.6.1.4.1.32473.12.7.1.1", "SSL Status Administration", SynInteger, AccReadWrite, &SslStatusOptions},
    {"1.3.6.1.4.1.32473.12.7.1.2", "Cipher Suites", SynBitString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.7.1.3", "SSL Cache Timeout", SynGauge, AccReadWrite},
    {},
};

// The suites have no row here: their combos are added in the constructor.
constexpr EditorRow kEditor[] = {
    {.Item = ItemStatus, .Label = "SSL Status", .Kind = EditorKind::Combo, .Name = "cbxSSLVersion"},
    {.Item = ItemCacheTimeout,
     .Label = "Cache Time Out (sec)",
     .Format = "%u{n60x86400l5}",
     .Name = "edtCacheTimeOut"},
};

constexpr int kSetColumns[] = {ItemStatus, ItemSuites, ItemCacheTimeout};

constexpr ScalarScreenSpec kSpec{.Caption = "SSL Management Table",
                                 .Table = kSsl,
                                 .Editor = kEditor,
                                 .SetColumns = kSetColumns,
                                 .Status = StatusPlace::StatusBar,
                                 .Width = 640,
                                 .Height = 260};

struct Suite {
    const char* caption;
    const char* name;
};
// Order is bit order in the first hex digit: the first suite is 8, the last is 1.
constexpr Suite kSuites[] = {{"RSA-with-RC4-128-MD5", "cbxciphersuites1"},
                             {"RSA-with-3DES-EDE-CBC-SHA", "cbxciphersuites2"},
                             {"DHE-DSS-with-3DES-EDE-CBC-SHA", "cbxciphersuites3"},
                             {"RSA-EXPORT-with-RC4-40-MD5", "cbxciphersuites4"}};

// Accepts 0-9 and letters a-f in either case.
bool IsHexDigit(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'));
}

} // namespace

TSSLManagementForm::TSSLManagementForm(QWidget* parent, int portCount)
    : TScalarScreen(parent, portCount, kSpec) {
    m_suitesText = new QLineEdit(this);
    m_suitesText->setObjectName(QStringLiteral("edtciphersuites"));
    // Hidden: it only carries the two-digit value between the binding and the combos.
    m_suitesText->hide();
    Binding->BindFormatted(ItemSuites, QStringLiteral("%s{l2}"), m_suitesText);
    for (const Suite& s : kSuites) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(s.name));
        combo->addItems({QStringLiteral("disabled"), QStringLiteral("enabled")});
        // No choice is shown until a read fills it, and an unchosen suite makes "Set" refuse.
        combo->setCurrentIndex(-1);
        m_suites << combo;
        AddEditorWidget(s.caption, combo);
    }
    // A failed read leaves the hidden text, and so the suites, as they were.
    connect(Binding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this] { showSuites(); });
    StartFirstRead();
}

// For example "A0" has a first digit of 10, binary 1010, giving enabled, disabled, enabled,
// disabled. Any text that is not exactly two hex digits gives an empty list.
QList<bool> TSSLManagementForm::DecodeSuites(const QString& hex) {
    if (hex.size() != 2 || !IsHexDigit(hex[0]) || !IsHexDigit(hex[1]))
        return {};
    const int high = QString(hex[0]).toInt(nullptr, 16);
    return {bool(high & 8), bool(high & 4), bool(high & 2), bool(high & 1)};
}

// For example {true, false, true, false} with low '0' gives 8 | 2 = 10, so "A0". Missing entries
// count as disabled, and because high is at most 15 it is always a single digit.
QString TSSLManagementForm::EncodeSuites(const QList<bool>& suites, QChar low) {
    int high = 0;
    for (int i = 0; i < 4 && i < suites.size(); ++i)
        if (suites[i])
            high |= 8 >> i;
    return QString::number(high, 16).toUpper() + low.toUpper();
}

void TSSLManagementForm::showSuites() {
    const QList<bool> suites = DecodeSuites(m_suitesText->text());
    if (suites.isEmpty())
        return;
    // The second digit is kept so that "Set" sends it back unchanged.
    m_lowDigit = m_suitesText->text()[1];
    for (int i = 0; i < m_suites.size(); ++i)
        m_suites[i]->setCurrentIndex(suites[i] ? 1 : 0);
}

void TSSLManagementForm::SetBtnClick() {
    auto* status = qobject_cast<QComboBox*>(Control(ItemStatus));
    auto* cache = qobject_cast<QLineEdit*>(Control(ItemCacheTimeout));
    // Every box must be filled: status, time-out and all four suites.
    bool empty = !status || status->currentText().isEmpty() || !cache || cache->text().isEmpty();
    for (QComboBox* suite : std::as_const(m_suites))
        empty = empty || suite->currentText().isEmpty();
    if (empty) {
        Dialogs::Warning(this, QStringLiteral("Some items are empty."));
        if (auto* set = findChild<QPushButton*>(QStringLiteral("SetBtn")))
            set->setFocus();
        return;
    }
    bool number = false;
    const qlonglong seconds = cache->text().toLongLong(&number);
    // The limits are the class's kCacheMin and kCacheMax; a non-number is refused as well.
    if (!number || seconds < kCacheMin || seconds > kCacheMax) {
        Dialogs::Warning(
            this,
            QStringLiteral("Cache Time Out must be a number from %1 to %2.").arg(kCacheMin).arg(kCacheMax));
        cache->setFocus();
        return;
    }
    QList<bool> suites;
    for (QComboBox* suite : std::as_const(m_suites))
        suites << (suite->currentText() == QLatin1String("enabled"));
    // Written into the hidden edit before the base call, so the binding sends the encoded suites.
    m_suitesText->setText(EncodeSuites(suites, m_lowDigit));
    TScalarScreen::SetBtnClick();
}
