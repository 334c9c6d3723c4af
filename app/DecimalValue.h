#pragma once
#include <QString>
#include <cstdint>

// A value the specialised bindings convert must be a decimal 32-bit number;
// anything else throws NxException "'<text>' is not a valid integer value",
// which the binding reports like any failure of its read or write.
int32_t DecimalValue(const QString& text);
