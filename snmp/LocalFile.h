#pragma once
#include <QByteArray>
#include <QString>

// Reading and replacing the small local files the program is given: the
// message files, the device settings file, the host registry's INI file and
// the boot counter.
//
//   const LocalFile::ReadResult r = LocalFile::Read(path);
//   if (!r.Ok())
//       qCWarning(lc) << path << LocalFile::Describe(r.status) << "; treated as missing";
//
// Every one of them is a few kilobytes at most, so only regular files up to
// a size limit are read: a FIFO would hang start-up before any window shows,
// /dev/zero or a huge file would exhaust memory. The check is made on the
// opened file (open without blocking, then fstat), so the name cannot be
// swapped for something else between check and read.
namespace LocalFile {

// Far above any real file of ours (the largest message file has 29 short
// lines, a device settings file 11 keys) and small enough to hold in memory.
inline constexpr qint64 MaxBytes = 1024 * 1024;

enum class Status {
    Ok,
    Missing,      // no such file (or a missing folder on the way)
    Unreadable,   // exists but cannot be opened (no access, ...)
    SymbolicLink, // refused: a symbolic link where links are not followed
    NotRegular,   // refused: a folder, FIFO, socket or device
    TooLarge,     // refused: more than the limit
};

enum class Links { Follow, Refuse };

struct ReadResult {
    Status status = Status::Missing;
    QByteArray data; // the whole file when Ok
    bool Ok() const { return status == Status::Ok; }
};

// The whole file when it is a regular file of at most `maxBytes`.
ReadResult Read(const QString& path, qint64 maxBytes = MaxBytes, Links links = Links::Follow);

// "is not a regular file", "is larger than 1048576 bytes", ... for log lines
// and error texts.
QString Describe(Status status, qint64 maxBytes = MaxBytes);

// Replaces the file by `data` through a new file in the same folder and a
// rename, so a reader sees the old or the new content, never a part. Never
// writes in place: a folder that is not writable fails (no direct-write
// fallback), and an existing symbolic link, FIFO or other non-regular file at
// `path` is refused, so nothing is written through a link. On failure returns
// false with `error` saying why; the old file is left as it was.
bool Replace(const QString& path, const QByteArray& data, QString* error);

} // namespace LocalFile
