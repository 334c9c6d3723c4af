#include "snmp/BootCounter.h"
#include "snmp/Messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray kEngine("NxSNMP_PP_Application");
const QByteArray kEngineHex = kEngine.toHex();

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

TEST_F(BootCounterTest, FirstRunStoresOneAndNextStartTwo) {
    ASSERT_FALSE(QFile::exists(path()));
    EXPECT_EQ(UpdateBootCounter(path(), kEngine), 1u);
    EXPECT_EQ(read(), kEngineHex + " 1\n");
    EXPECT_EQ(UpdateBootCounter(path(), kEngine), 2u);
    EXPECT_EQ(read(), kEngineHex + " 2\n");
}

TEST_F(BootCounterTest, OtherEnginesLinesAreKept) {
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
            EXPECT_EQ(e.text(), QStringLiteral("Error when loading SNMP engine boots counter!"));
        }
        EXPECT_EQ(read(), content);
    }
}

TEST_F(BootCounterTest, UnwritableFileFailsWithSaveError) {
    // Root can write any plain file, so make the name unwritable another way:
    // a directory of that name, or a directory that does not exist.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(kBootCounterFileName)));
    const QString missingDir = dir.filePath(QStringLiteral("no/such/dir/")) + kBootCounterFileName;
    for (const QString& target : {path(), missingDir}) {
        try {
            UpdateBootCounter(target, kEngine);
            ADD_FAILURE() << "saved to " << target.toStdString();
        } catch (const NxException& e) {
            EXPECT_EQ(e.code(), -508);
            EXPECT_EQ(e.text(), QStringLiteral("Error when saving SNMP engine boots counter!"));
        }
    }
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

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
