/*
 * Defines four logging categories; lcSnmp alone hides info messages by default.
 */
#include "snmp/Log.h"

Q_LOGGING_CATEGORY(lcDialog, "qrx.dialog", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStatus, "qrx.status", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSnmp, "qrx.snmp", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStartup, "qrx.startup", QtInfoMsg)
