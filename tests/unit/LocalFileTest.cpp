/*
 * Tests LocalFile::Read and LocalFile::Replace in a throwaway folder that each test fills with
 * regular files, symbolic links, a subfolder and a FIFO. Read is checked case by case against a
 * 64-byte limit and a link policy, for both the status and the bytes it returns. Replace is
 * checked for three things: it writes whole new contents, it leaves no extra folder entries, and
 * it refuses every path that is neither a plain file nor a new name it can create.
 */
#include "snmp/LocalFile.h"
#include "tests/support/TestFifo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using LocalFile::Links;
using LocalFile::Status;

// Each test gets its own QTemporaryDir, so files from one test never reach another. write
// truncates, so writing a name twice keeps only the last content.
class LocalFileTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& content) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(content);
        return path;
    }
    QByteArray read(const QString& path) {
        QFile f(path);
        // The marker text makes a missing or unreadable file fail the comparison, so it cannot
        // pass as an expected empty content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    QTemporaryDir dir;
};

TEST_F(LocalFileTest, ReadsRegularFilesWithinTheLimitOnly) {
    constexpr qint64 limit = 64;
    const QString regular = write("regular", "text\n");
    // These two files sit on either side of the limit: 64 bytes must be read, and 65 bytes must
    // give TooLarge with no data.
    const QString atLimit = write("at-limit", QByteArray(limit, 'x'));
    const QString overLimit = write("over-limit", QByteArray(limit + 1, 'x'));
    const QString empty = write("empty", "");
    ASSERT_TRUE(QFile::link(regular, dir.filePath("link")));
    // The link names a file that is never created, so it dangles.
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath("dangling")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    TestFifo fifo(dir.filePath("fifo"), "what a blocking reader would get\n");
    ASSERT_TRUE(fifo.Ok());

    // data is empty for every refused status, so a refusal must never hand back a partial read.
    struct Case {
        const char* label;
        QString path;
        Links links;
        Status status;
        QByteArray data;
    } cases[] = {
        {"regular file", regular, Links::Follow, Status::Ok, "text\n"},
        {"empty file", empty, Links::Follow, Status::Ok, ""},
        {"exactly the limit", atLimit, Links::Follow, Status::Ok, QByteArray(limit, 'x')},
        {"one byte over the limit", overLimit, Links::Follow, Status::TooLarge, {}},
        {"missing", dir.filePath("absent"), Links::Follow, Status::Missing, {}},
        {"missing folder on the way", dir.filePath("absent/file"), Links::Follow, Status::Missing, {}},
        {"link followed", dir.filePath("link"), Links::Follow, Status::Ok, "text\n"},
        {"link refused", dir.filePath("link"), Links::Refuse, Status::SymbolicLink, {}},
        {"dangling link followed", dir.filePath("dangling"), Links::Follow, Status::Missing, {}},
        {"dangling link refused", dir.filePath("dangling"), Links::Refuse, Status::SymbolicLink, {}},
        {"folder", dir.filePath("folder"), Links::Follow, Status::NotRegular, {}},
        {"FIFO", fifo.path(), Links::Follow, Status::NotRegular, {}},
        {"character device", "/dev/zero", Links::Follow, Status::NotRegular, {}},
    };
    for (const Case& c : cases) {
        const LocalFile::ReadResult r = LocalFile::Read(c.path, limit, c.links);
        // Describe turns the status into text, so a mismatch shows what Read reported.
        EXPECT_EQ(r.status, c.status) << c.label << ": " << LocalFile::Describe(r.status).toStdString();
        EXPECT_EQ(r.data, c.data) << c.label;
    }
    // Taken must stay false after every case, so Read has to settle the FIFO by its type without
    // taking what the TestFifo offers.
    EXPECT_FALSE(fifo.Taken());
}

TEST_F(LocalFileTest, ReplaceWritesANewFileAndLeavesNoTemporaryBehind) {
    const QString path = dir.filePath("counter");
    QString error;
    ASSERT_TRUE(LocalFile::Replace(path, "first\n", &error)) << error.toStdString();
    EXPECT_EQ(read(path), "first\n");
    ASSERT_TRUE(LocalFile::Replace(path, "second\n", &error)) << error.toStdString();
    EXPECT_EQ(read(path), "second\n");
    // Hidden is included so that a leftover temporary file with a dot name would still appear in
    // the list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"counter"});
}

TEST_F(LocalFileTest, ReplaceNeverWritesThroughALinkOrIntoAnotherKindOfFile) {
    // The link targets live in a second folder, so a write through a link would change a file
    // outside dir and be caught by the checks after the loop.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("target");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not yours\n");
    }
    ASSERT_TRUE(QFile::link(target, dir.filePath("link")));
    // The dangling link names a file in elsewhere; the exists check after the loop shows Replace
    // did not create it through the link.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("new"), dir.filePath("dangling")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    TestFifo fifo(dir.filePath("fifo"), {});
    ASSERT_TRUE(fifo.Ok());

    struct Case {
        const char* label;
        QString path;
        const char* why;
    } cases[] = {
        {"link to a file", dir.filePath("link"), "symbolic link"},
        {"dangling link", dir.filePath("dangling"), "symbolic link"},
        {"folder", dir.filePath("folder"), "not a regular file"},
        {"FIFO", fifo.path(), "not a regular file"},
        {"missing folder", dir.filePath("absent/file"), "cannot create a new file"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(LocalFile::Replace(c.path, "boots\n", &error)) << c.label;
        // The reason is matched as a substring, so the error text may carry the path or system
        // detail around it.
        EXPECT_TRUE(error.contains(QLatin1String(c.why))) << c.label << ": " << error.toStdString();
    }
    EXPECT_EQ(read(target), "not yours\n");
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("new")));
    EXPECT_TRUE(QFileInfo(dir.filePath("link")).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
    struct stat st {};
    // lstat does not follow links, so this confirms that the FIFO node itself is still there with
    // its type.
    EXPECT_TRUE(::lstat(QFile::encodeName(fifo.path()).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    // Nothing left behind by the refused attempts.
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .size(),
              4);
}

} // namespace
