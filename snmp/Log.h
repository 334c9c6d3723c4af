#pragma once
#include <QLoggingCategory>

// Logging an operator or support engineer can switch on, e.g.
// QT_LOGGING_RULES="qrx.*.debug=true". Never log a pass phrase or community.
Q_DECLARE_LOGGING_CATEGORY(lcDialog)
Q_DECLARE_LOGGING_CATEGORY(lcStatus)
Q_DECLARE_LOGGING_CATEGORY(lcSnmp)
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
