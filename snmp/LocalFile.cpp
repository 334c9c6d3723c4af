/*
 * Reads small local files only when they are regular files within a size limit, and replaces a
 * file by writing a new file beside it and renaming it over the name. Windows builds use Qt's file
 * classes (QFileInfo, QFile, QSaveFile); other builds use POSIX calls so that every check is made
 * on the opened descriptor or right before the rename. Describe turns a Status into the phrase
 * both functions use in their texts, and Fd ensures each descriptor is closed on every return.
 */
#include "snmp/LocalFile.h"

#include <QFile>
#include <QFileInfo>

#ifdef _WIN32
#include <QSaveFile>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace LocalFile {

QString Describe(Status status, qint64 maxBytes) {
    switch (status) {
    case Status::Ok:
        return QStringLiteral("was read");
    case Status::Missing:
        return QStringLiteral("does not exist");
    case Status::Unreadable:
        return QStringLiteral("cannot be opened for reading");
    case Status::SymbolicLink:
        return QStringLiteral("is a symbolic link");
    case Status::NotRegular:
        return QStringLiteral("is not a regular file");
    case Status::TooLarge:
        return QStringLiteral("is larger than %1 bytes").arg(maxBytes);
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return {};
}

#ifdef _WIN32

// Windows has no FIFOs or devices among ordinary file names, so Qt's own view
// of the name is enough there.
ReadResult Read(const QString& path, qint64 maxBytes, Links links) {
    ReadResult r;
    const QFileInfo info(path);
    if (info.isSymLink() && links == Links::Refuse) {
        r.status = Status::SymbolicLink;
        return r;
    }
    if (!info.exists())
        return r;
    if (!info.isFile()) {
        r.status = Status::NotRegular;
        return r;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        r.status = Status::Unreadable;
        return r;
    }
    // Asking for one byte past the limit tells an over-long file from one of exactly maxBytes
    // bytes without reading the whole file.
    QByteArray data = file.read(maxBytes + 1);
    if (data.size() > maxBytes) {
        r.status = Status::TooLarge;
        return r;
    }
    r.status = Status::Ok;
    r.data = std::move(data);
    return r;
}

bool Replace(const QString& path, const QByteArray& data, QString* error) {
    // Stores the reason only when the caller passed somewhere to put it, and always yields false
    // so each failure is a single return.
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo info(path);
    if (info.isSymLink())
        return fail(Describe(Status::SymbolicLink));
    if (info.exists() && !info.isFile())
        return fail(Describe(Status::NotRegular));
    QSaveFile file(path);
    // Without the fallback, a folder where no new file can be created fails the open instead of
    // overwriting the target in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot create a new file in its folder: ") + file.errorString());
    if (file.write(data) != data.size() || !file.commit())
        return fail(QStringLiteral("cannot write the new file: ") + file.errorString());
    return true;
}

#else

namespace {

// Closes the descriptor on every way out.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Copying is deleted so only one object ever closes a given descriptor.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What lies at `path` itself (a link is not followed); Missing when nothing.
Status statusOfName(const QByteArray& path) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::Unreadable;
    if (S_ISLNK(st.st_mode))
        return Status::SymbolicLink;
    return S_ISREG(st.st_mode) ? Status::Ok : Status::NotRegular;
}

bool writeAll(int fd, const QByteArray& data) {
    const char* p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte write would repeat forever, so it is treated as a failure like an error.
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

ReadResult Read(const QString& path, qint64 maxBytes, Links links) {
    ReadResult r;
    const QByteArray name = QFile::encodeName(path);
    // An empty encoded name leaves the default status, Missing.
    if (name.isEmpty())
        return r;
    // Non-blocking, so that opening a FIFO returns at once; fstat then refuses it.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (links == Links::Refuse)
        flags |= O_NOFOLLOW;
    Fd fd(::open(name.constData(), flags));
    if (fd.get() < 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR:
            r.status = Status::Missing;
            break;
        case ELOOP:
            // With O_NOFOLLOW, ELOOP means the last component is a link; when links are followed
            // it means too many links, which is reported as Unreadable.
            r.status = links == Links::Refuse ? Status::SymbolicLink : Status::Unreadable;
            break;
        case ENXIO: // a socket
            r.status = Status::NotRegular;
            break;
        default:
            r.status = Status::Unreadable;
            break;
        }
        return r;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        r.status = Status::Unreadable;
        return r;
    }
    // Checked on the descriptor, so a name swapped after open cannot slip in a FIFO or device.
    if (!S_ISREG(st.st_mode)) {
        r.status = Status::NotRegular;
        return r;
    }
    if (st.st_size > maxBytes) {
        r.status = Status::TooLarge;
        return r;
    }
    // The file may grow while we read: read one byte past the limit to see it.
    QByteArray data(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qint64 used = 0;
    for (;;) {
        if (used == data.size()) {
            if (used > maxBytes)
                break;
            // The buffer grows but never past maxBytes + 1; for example, a 100-byte file that grew
            // after fstat fills 101 bytes, and the buffer is resized to 4298.
            data.resize(qsizetype(qMin<qint64>(maxBytes + 1, used * 2 + 4096)));
        }
        const ssize_t n = ::read(fd.get(), data.data() + used, size_t(data.size() - used));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r.status = Status::Unreadable;
            return r;
        }
        // End of file; for an unchanged file this happens after st_size bytes, leaving the extra
        // byte unused.
        if (n == 0)
            break;
        used += n;
    }
    if (used > maxBytes) {
        r.status = Status::TooLarge;
        return r;
    }
    data.truncate(qsizetype(used));
    r.status = Status::Ok;
    r.data = std::move(data);
    return r;
}

bool Replace(const QString& path, const QByteArray& data, QString* error) {
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.absoluteFilePath());
    if (const Status s = statusOfName(name); s == Status::SymbolicLink || s == Status::NotRegular)
        return fail(Describe(s));

    // The hidden temporary file sits in the target's folder so that rename stays within one file
    // system.
    QByteArray tmpl = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                        QStringLiteral(".XXXXXX"));
    Fd fd(::mkostemp(tmpl.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return fail(QStringLiteral("cannot create a new file in its folder: ") + systemError(errno));
    auto discard = [&tmpl](const QString& why, int err) {
        ::unlink(tmpl.constData());
        return why + systemError(err);
    };
    // mkostemp creates the file readable only by its owner, hence the fchmod; fsync puts the data
    // on disk before the new name points at it.
    if (!writeAll(fd.get(), data) || ::fchmod(fd.get(), 0644) != 0 || ::fsync(fd.get()) != 0) {
        // errno is saved first because the unlink inside discard may change it.
        const int err = errno;
        return fail(discard(QStringLiteral("cannot write the new file: "), err));
    }
    // The descriptor is released from Fd so it is closed once here and a close error can still be
    // reported.
    if (::close(fd.release()) != 0) {
        const int err = errno;
        return fail(discard(QStringLiteral("cannot write the new file: "), err));
    }
    // Looked at again just before the rename, which replaces the name itself
    // and never writes through whatever it named.
    if (const Status s = statusOfName(name); s == Status::SymbolicLink || s == Status::NotRegular) {
        ::unlink(tmpl.constData());
        return fail(Describe(s));
    }
    // A Missing or Unreadable name gets past the checks above, so rename can also create the file.
    if (::rename(tmpl.constData(), name.constData()) != 0) {
        const int err = errno;
        return fail(discard(QStringLiteral("cannot replace the file: "), err));
    }
    return true;
}

#endif

} // namespace LocalFile
