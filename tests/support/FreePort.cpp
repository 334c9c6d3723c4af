/*
 * The system picks a free port for port 0; the socket's release frees it.
 */
#include "FreePort.h"

#include <QHostAddress>
#include <QUdpSocket>

uint16_t FreeUdpPort() {
    QUdpSocket s;
    if (!s.bind(QHostAddress::LocalHost, 0))
        return 0;
    return s.localPort();
}
