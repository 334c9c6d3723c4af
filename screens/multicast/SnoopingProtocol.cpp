/*
 * Holds the per-protocol pieces the multicast screens share: the check of a typed group address,
 * the refusal text shown after that check, and the sizing of address edits.
 */
#include "screens/multicast/SnoopingProtocol.h"

#include "snmp/AddressChecks.h"

#include <QWidget>

bool CheckGroupAddress(SnoopingProtocol protocol, const QString& text, QString* reason) {
    QString why;
    if (protocol == SnoopingProtocol::Igmp) {
        if (!CheckAddressText(text))
            why = QStringLiteral("Please input a valid ip");
        else if (!IsMulticastIPv4(text))
            why = QStringLiteral("Please input a multicast group address (224.0.0.0 to 239.255.255.255)");
    } else {
        if (!IsHexOctets(text, 16))
            why = QStringLiteral("Invalid Ipv6 Address value");
        else if (!text.startsWith(QLatin1String("ff"), Qt::CaseInsensitive))
            why = QStringLiteral("Please input a multicast group address (ff00::/8)");
    }
    // reason is overwritten even on success, then with the empty text.
    if (reason)
        *reason = why;
    return why.isEmpty();
}

QString GroupAddressRefusal(SnoopingProtocol protocol) {
    return protocol == SnoopingProtocol::Igmp ? QStringLiteral("IP Address in not valid.")
                                              : QStringLiteral("IPV6 Address in not valid.");
}

void FitAddressEdit(QWidget* edit, SnoopingProtocol protocol) {
    if (!edit)
        return;
    const QString widest = protocol == SnoopingProtocol::Igmp ? QStringLiteral("255.255.255.255")
                                                              : QString(32, QLatin1Char('F'));
    // Room for the frame and text margins beside the digits.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(widest) + 32);
}
