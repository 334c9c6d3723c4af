/*
 * Parses base-10 text into a 32-bit integer and throws NxException when it fails.
 */
#include "app/DecimalValue.h"

#include "snmp/Messages.h"

namespace {
constexpr int kNotAnInteger = -1;
}

int32_t DecimalValue(const QString& text) {
    bool ok = false;
    const int32_t v = text.toInt(&ok, 10);
    // toInt tolerates surrounding whitespace, so the trimmed comparison is what rejects " 5";
    // out-of-range text fails through ok.
    if (!ok || text.trimmed() != text)
        throw NxException(QStringLiteral("'%1' is not a valid integer value").arg(text), kNotAnInteger);
    return v;
}
