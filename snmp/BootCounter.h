#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

// The SNMPv3 engine-boots counter file. Layout (ours): one line per local
// engine, "<engine ID as hex> <boots>", e.g.
//   4e78534e4d505f50505f4170706c69636174696f6e 3
// Lines of other engines are kept as they are.

inline constexpr char kBootCounterFileName[] = "NxSNMP_PP_BootCounter";

// The directory joined with the file name: "" gives the bare name (working
// directory); a directory not ending in a separator ("/" or "\") gets one.
QString BootCounterPath(const QString& directory);

// Reads the boots stored for `engineId` (0 when the file or the entry is
// missing, or the file cannot be opened), adds 1, stores it through a new
// file and a rename, and returns the new value. Throws NxException -507 when
// the name holds something else than a counter file (garbled, too large, a
// symbolic link, FIFO or folder) and -508 when it cannot be replaced; the
// text names the file with its full path and the reason.
uint32_t UpdateBootCounter(const QString& path, const QByteArray& engineId);
