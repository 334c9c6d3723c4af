#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// An object identifier as its sub-identifiers.
using Oid = std::vector<uint32_t>;

// "1.3.6.1.2.1.1.1.0" (a leading "." is accepted); nullopt when the text is
// not a dotted list of 32-bit unsigned numbers.
std::optional<Oid> OidFromText(const QString& text);
QString OidToText(const Oid& oid);
// True when `oid` lies strictly or equally under `prefix`.
bool OidStartsWith(const Oid& oid, const Oid& prefix);
