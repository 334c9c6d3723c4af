/*
 * Tests UpdateBootCounter, which keeps one line per SNMP engine in a counter file: a hex engine
 * ID, a blank and a boots count. It raises the count for the given engine, writes the file back
 * and returns the new count. A file that cannot be read as counters, or a name holding no plain
 * file, throws NxException with code -507 and leaves everything as it was. A failed save throws
 * code -508. Both messages name the file. BootCounterPath builds the file's path from a directory.
 */
#include "snmp/BootCounter.h"
#include "snmp/Messages.h"
#include "tests/support/TestFifo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

const QByteArray kEngine("NxSNMP_PP_Application");
const QByteArray kEngineHex = kEngine.toHex();

// Each test gets a fresh temporary folder. write puts raw bytes at the counter's path, and read
// returns an empty array when the file cannot be opened.
struct BootCounterTest : ::testing::Test {
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QString::fromLatin1(kBootCounterFileName)); }
    void write(const QByteArray& bytes) {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// A missing file counts as no boots. The first call stores 1 as a line holding the engine's
// lowercase hex ID, a blank and the count.
TEST_F(BootCounterTest, FirstRunStoresOneAndNextStartTwo) {
    ASSERT_FALSE(QFile::exists(path()));
    EXPECT_EQ(UpdateBootCounter(path(), kEngine), 1u);
    EXPECT_EQ(read(), kEngineHex + " 1\n");
    EXPECT_EQ(UpdateBootCounter(path(), kEngine), 2u);
    EXPECT_EQ(read(), kEngineHex + " 2\n");
}

TEST_F(BootCounterTest, OtherEnginesLinesAreKept) {
    // The blank line and the CRLF ending are accepted. The engine's 41 becomes 42, and the other
    // engines' lines survive.
    write("0102030405 17\n\n" + kEngineHex + " 41\r\nabcdef 3\n");
    EXPECT_EQ(UpdateBootCounter(path(), kEngine), 42u);
    const QByteArray after = read();
    EXPECT_TRUE(after.contains(kEngineHex + " 42\n"));
    EXPECT_TRUE(after.contains("0102030405 17\n"));
    EXPECT_TRUE(after.contains("abcdef 3\n"));
    EXPECT_FALSE(after.contains(" 41"));
    // A second engine counts on its own.
    EXPECT_EQ(UpdateBootCounter(path(), QByteArray::fromHex("0102030405")), 18u);
    EXPECT_TRUE(read().contains(kEngineHex + " 42\n"));
}

TEST_F(BootCounterTest, BootsStopAtTheirMaximum) {
    // 2147483647 is the largest Integer32. A counter already there is returned unchanged instead
    // of growing past it.
    write(kEngineHex + " 2147483647\n");
    EXPECT_EQ(UpdateBootCounter(path(), kEngine), 2147483647u);
}

TEST_F(BootCounterTest, GarbledFileFailsWithLoadErrorAndIsLeftAlone) {
    const QByteArray cases[] = {
        kEngineHex + " abc\n",         // boots not a number
        kEngineHex + "\n",             // boots missing
        kEngineHex + " 1 2\n",         // extra field
        "zz" + kEngineHex + " 1\n",    // engine not hex
        "123 1\n",                     // odd number of hex digits
        kEngineHex + " -1\n",          // negative
        kEngineHex + " 99999999999\n", // beyond Integer32
        kEngineHex + " 2147483648\n",  // one beyond
        QByteArray("\x00\x01\x02 7\n", 7),
    };
    for (const QByteArray& content : cases) {
        write(content);
        try {
            UpdateBootCounter(path(), kEngine);
            ADD_FAILURE() << "accepted: " << content.toStdString();
        } catch (const NxException& e) {
            EXPECT_EQ(e.code(), -507) << content.toStdString();
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("Error when loading SNMP engine boots counter!")));
            EXPECT_TRUE(e.text().contains(path())) << e.text().toStdString();
            if (!content.contains('\0')) {
                EXPECT_TRUE(e.text().contains(QStringLiteral("line 1 "))) << e.text().toStdString();
            }
        }
        EXPECT_EQ(read(), content);
    }
}

// Anything at the counter's name that is not a plain file stops the start
// with the file's full path and what is wrong, and nothing is written: a link
// would have the counter written where it points.
TEST_F(BootCounterTest, NameHoldingNoCounterFileStopsTheStartAndIsLeftAlone) {
    // The link target lives in another folder, so a write through the link would change it without
    // adding anything beside the counter.
    QTemporaryDir elsewhere;
    const QString linkTarget = elsewhere.filePath(QStringLiteral("target"));
    const QByteArray valid = kEngineHex + " 5\n";
    QByteArray tooLarge;
    // Valid 14-byte lines are added until the size passes 65536, so only the size makes this file
    // unacceptable.
    while (tooLarge.size() <= 64 * 1024)
        tooLarge += "0102030405 17\n";
    enum Kind { Link, DanglingLink, Fifo, Folder, TooLarge };
    struct Case {
        const char* label;
        Kind kind;
        const char* why;
    } cases[] = {
        {"symbolic link to a counter file", Link, "is a symbolic link"},
        {"dangling symbolic link", DanglingLink, "is a symbolic link"},
        {"FIFO", Fifo, "is not a regular file"},
        {"folder", Folder, "is not a regular file"},
        {"larger than any counter file", TooLarge, "is larger than 65536 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh folder per case keeps the final listing to this case's entry. Removing the
        // target first gives the dangling link a target that truly does not exist.
        QTemporaryDir work;
        const QString counter = work.filePath(QString::fromLatin1(kBootCounterFileName));
        QFile::remove(linkTarget);
        // The FIFO lives to the end of the iteration, so its feeder thread still answers while
        // UpdateBootCounter looks at the name.
        std::unique_ptr<TestFifo> fifo;
        switch (c.kind) {
        case Link: {
            QFile f(linkTarget);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(valid);
            f.close();
            ASSERT_TRUE(QFile::link(linkTarget, counter));
            break;
        }
        case DanglingLink:
            ASSERT_TRUE(QFile::link(linkTarget, counter));
            break;
        case Fifo:
            fifo = std::make_unique<TestFifo>(counter, valid);
            ASSERT_TRUE(fifo->Ok());
            break;
        case Folder:
            ASSERT_TRUE(QDir(work.path()).mkdir(QString::fromLatin1(kBootCounterFileName)));
            break;
        case TooLarge: {
            QFile f(counter);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(tooLarge);
            break;
        }
        }
        // The entry's kind before the call is compared with its kind after: a link stays a link
        // and a folder stays a folder.
        const QFileInfo before(counter);
        try {
            UpdateBootCounter(counter, kEngine);
            ADD_FAILURE() << "accepted";
        } catch (const NxException& e) {
            EXPECT_EQ(e.code(), -507);
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("Error when loading SNMP engine boots counter!")))
                << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QFileInfo(counter).absoluteFilePath())) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QLatin1String(c.why))) << e.text().toStdString();
        }
        if (fifo) {
            EXPECT_FALSE(fifo->Taken());
        }
        const QFileInfo after(counter);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isFile(), before.isFile());
        // The target still holding the same bytes shows that nothing was written through the link.
        if (c.kind == Link) {
            QFile f(linkTarget);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), valid);
        }
        if (c.kind == DanglingLink) {
            EXPECT_FALSE(QFileInfo::exists(linkTarget));
        }
        // No temporary file left beside it.
        EXPECT_EQ(QDir(work.path())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QString::fromLatin1(kBootCounterFileName)});
    }
}

TEST_F(BootCounterTest, UnwritableFolderFailsWithSaveErrorNamingTheFile) {
    // The counter is only ever replaced through a new file and a rename; a
    // folder that takes no new file fails, it is never written in place.
    std::vector<QString> targets = {dir.filePath(QStringLiteral("no/such/dir/")) + kBootCounterFileName};
    // This valid counter sits in a folder later made read-and-enter only for the owner. Its load
    // passes, so only the save, which needs a new file in the folder, can fail.
    QTemporaryDir readOnly;
    const QString inReadOnly = readOnly.filePath(QString::fromLatin1(kBootCounterFileName));
    {
        QFile f(inReadOnly);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kEngineHex + " 5\n");
    }
    ASSERT_TRUE(QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::ExeOwner));
    if (::geteuid() != 0) // root writes into any folder
        targets.push_back(inReadOnly);
    for (const QString& target : targets) {
        try {
            UpdateBootCounter(target, kEngine);
            ADD_FAILURE() << "saved to " << target.toStdString();
        } catch (const NxException& e) {
            EXPECT_EQ(e.code(), -508);
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("Error when saving SNMP engine boots counter!")))
                << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QFileInfo(target).absoluteFilePath())) << e.text().toStdString();
        }
    }
    QFile f(inReadOnly);
    // The counter still reading 5 shows that the failed save did not write it in place.
    if (::geteuid() != 0 && f.open(QIODevice::ReadOnly)) {
        EXPECT_EQ(f.readAll(), kEngineHex + " 5\n");
    }
    // Write permission is given back so the temporary folder can delete its contents when it goes.
    QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A separator is added only when the directory is non-empty and does not already end in one.
// "C:\data\" shows that a trailing backslash also counts.
TEST(BootCounterPathTest, JoinsDirectoryAndName) {
    const QString sep = QDir::separator();
    struct Case {
        QString dir;
        QString path;
    } cases[] = {
        {"", "NxSNMP_PP_BootCounter"},
        {"data", "data" + sep + "NxSNMP_PP_BootCounter"},
        {"data/", "data/NxSNMP_PP_BootCounter"},
        {"C:\\data\\", "C:\\data\\NxSNMP_PP_BootCounter"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BootCounterPath(c.dir), c.path) << c.dir.toStdString();
}

} // namespace
