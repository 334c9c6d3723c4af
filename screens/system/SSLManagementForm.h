#pragma once
#include "screens/ScalarScreen.h"

#include <QList>

class QComboBox;
class QLineEdit;

// The switch's SSL state, its four cipher suites and the session cache
// time-out. The suites travel as one octet whose first four bits are the
// four suites (first bit most significant); the low four bits are kept as
// the switch reported them. "Set" writes the three values in one request.
//
//   TSSLManagementForm form(mainWindow);   // reads at once
//   form.ShowModal();
class TSSLManagementForm : public TScalarScreen {
    Q_OBJECT
public:
    explicit TSSLManagementForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void SetBtnClick() override;

    // The four suites of an octet's hex text ("A0": 1, 0, 1, 0); empty for a
    // text that is not two hex digits.
    static QList<bool> DecodeSuites(const QString& hex);
    // The octet's hex text of four suites over the low digit `low`.
    static QString EncodeSuites(const QList<bool>& suites, QChar low);

    static constexpr int kCacheMin = 60, kCacheMax = 86400; // seconds

private:
    void showSuites();

    QLineEdit* m_suitesText = nullptr;
    QList<QComboBox*> m_suites;
    QChar m_lowDigit = QLatin1Char('0');
};
