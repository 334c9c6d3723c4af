/*
 * Tests the message tables: their built-in sizes, how NormaliseResult maps a raw result code onto
 * a table entry and a negative code, and how LoadMessageFile replaces a table from a text file.
 * The tables are shared state, so the fixture resets them around each test. A refused or unusable
 * file must leave the built-in texts in place, and a refusal for the file's kind or size must also
 * write a log line.
 */
#include "snmp/Messages.h"
#include "snmp/LocalFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFifo.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct MessagesTest : ::testing::Test {
    // Loaded files change shared tables, so resetting on both sides keeps one test's file from
    // showing up in the next.
    void SetUp() override { ResetMessageTables(); }
    void TearDown() override { ResetMessageTables(); }
    QTemporaryDir dir;
    QString write(const QByteArray& bytes) {
        const QString path = dir.filePath("m.err");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

TEST_F(MessagesTest, BuiltInTableSizes) {
    EXPECT_EQ(MessageCount(MessageTable::Common), 26);
    EXPECT_EQ(MessageCount(MessageTable::SnmpError), 18);
    EXPECT_EQ(MessageCount(MessageTable::SnmpV3), 17);
    EXPECT_EQ(MessageCount(MessageTable::Usm), 14);
    EXPECT_EQ(MessageCount(MessageTable::SnmpClass), 23);
    // 29 inherited entries plus the walk's two limits and the name look-up note.
    EXPECT_EQ(MessageCount(MessageTable::Library), 32);
    EXPECT_EQ(MessageCount(MessageTable::StatusFormats), 2);
}

// The cases show four ranges. 1 to 18 become -100 minus the value (17 gives -117). 1401 to 1414
// become -300 minus the offset from 1400 (1414 gives -314). -1402 to -1418 become -200 minus the
// offset from -1401 (-1418 gives -217). -5 and -23 become -400 plus the value (-23 gives -423). 0,
// 1400 and -1401 read as success, and values just outside a range give -528.
TEST_F(MessagesTest, NormaliseResultTable) {
    struct Case {
        int raw;
        int code;
        const char* text;
    } cases[] = {
        {0, 0, "Ok!"},
        {1400, 0, "Ok!"},
        {-1401, 0, "Ok!"},
        {2, -102, "(SNMP) Variable does not exist!"},
        {17, -117, "(SNMP) Cannot create/set variable, Not Writable!"},
        {18, -118, "(SNMP) Cannot create variable, Inconsistent Name!"},
        {1401, -301, "(SNMPv3USM) error!"},
        {1414, -314, "(SNMPv3USM) Address error!"},
        {-1402, -201, "(SNMPv3) Unsupported Security Model!"},
        {-1418, -217, "(SNMPv3) Report sent!"},
        {-5, -405, "(SNMPClass) SNMP request timed out!"},
        {-23, -423, "(SNMPClass) Blocked Mode Shutdown!"},
        {-1400, -528, "Unknown error code!"},
        {19, -528, "Unknown error code!"},
        {-24, -528, "Unknown error code!"},
        {1415, -528, "Unknown error code!"},
    };
    for (const Case& c : cases) {
        const NormalisedResult r = NormaliseResult(c.raw);
        EXPECT_EQ(r.code, c.code) << c.raw;
        EXPECT_EQ(r.text, QString::fromUtf8(c.text)) << c.raw;
    }
}

TEST_F(MessagesTest, FileReplacesTableSkippingBlankLinesAndKeepingBlanks) {
    // The content mixes CRLF and LF ends, an empty line, a line of only blanks and a tab, and a
    // last line with no end. The two blank lines are dropped, and the blanks around second
    // survive.
    const QString path = write("first\r\n\r\n   \t\n  second  \nthird");
    ASSERT_TRUE(LoadMessageFile(MessageTable::SnmpError, path));
    EXPECT_EQ(MessageCount(MessageTable::SnmpError), 3);
    EXPECT_EQ(MessageText(MessageTable::SnmpError, 0), "first");
    EXPECT_EQ(MessageText(MessageTable::SnmpError, 1), "  second  ");
    EXPECT_EQ(MessageText(MessageTable::SnmpError, 2), "third");
    // Beyond the shorter file: the built-in text, never outside the table.
    EXPECT_EQ(MessageText(MessageTable::SnmpError, 16), "(SNMP) Cannot create/set variable, Not Writable!");
    // Raw 1 reads entry 0 of the SnmpError table, so NormaliseResult picks up the loaded text.
    EXPECT_EQ(NormaliseResult(1).text, "first");
    // Index 99 lies past both the loaded file and the built-in table, and gives an empty text.
    EXPECT_EQ(MessageText(MessageTable::SnmpError, 99), "");
}

TEST_F(MessagesTest, LongLineIsReadInPieces) {
    const QByteArray longLine(1500, 'x');
    const QString path = write(longLine + "\nend\n");
    ASSERT_TRUE(LoadMessageFile(MessageTable::Common, path));
    EXPECT_EQ(MessageCount(MessageTable::Common), 3);
    // The 1500-byte line comes back as a 1023-byte piece and a 477-byte rest, each its own entry,
    // which is why three entries result.
    EXPECT_EQ(MessageText(MessageTable::Common, 0).size(), 1023);
    EXPECT_EQ(MessageText(MessageTable::Common, 1).size(), 1500 - 1023);
    EXPECT_EQ(MessageText(MessageTable::Common, 2), "end");
}

TEST_F(MessagesTest, MissingEmptyOrBinaryFileKeepsBuiltIns) {
    EXPECT_FALSE(LoadMessageFile(MessageTable::Library, dir.filePath("absent.err")));
    EXPECT_FALSE(LoadMessageFile(MessageTable::Library, write(" \r\n\t\n")));
    // Seven bytes holding a NUL and other non-text bytes are refused like the missing and
    // blank-only files.
    EXPECT_FALSE(LoadMessageFile(MessageTable::Library, write(QByteArray("abc\0\x01\xff\n", 7))));
    EXPECT_EQ(MessageCount(MessageTable::Library), 32);
    // The built-in Library entry still answers with its code and text, so the failed loads left
    // the table untouched.
    EXPECT_EQ(LibraryError(LibInvalidAddress).code(), -509);
    EXPECT_EQ(LibraryError(LibInvalidAddress).text(), "Invalid IP Address or DNS name!");
}

// Only a regular file within the size limit is read; anything else keeps the
// built-in texts with a log line naming the file, and never hangs or
// exhausts memory.
TEST_F(MessagesTest, RefusedFilesKeepBuiltInsWithALogLine) {
    const QByteArray line = "replacement text\n";
    QByteArray overLimit;
    // Whole lines are added until the size passes MaxBytes, so the file is at least one byte over
    // the limit.
    while (overLimit.size() <= LocalFile::MaxBytes)
        overLimit += line;
    TestFifo fifo(dir.filePath("fifo.err"), line);
    ASSERT_TRUE(fifo.Ok());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.err"));
    struct Case {
        const char* label;
        QString path;
        const char* why;
    } cases[] = {
        {"FIFO", fifo.path(), "is not a regular file"},
        {"folder", dir.filePath("folder.err"), "is not a regular file"},
        {"larger than the limit", write(overLimit), "is larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(LoadMessageFile(MessageTable::SnmpError, c.path)) << c.label;
        EXPECT_EQ(MessageText(MessageTable::SnmpError, 0), BuiltInMessages(MessageTable::SnmpError).front())
            << c.label;
        // The expected log line has the form "message file <path> <reason>", with the reason taken
        // from the case.
        EXPECT_TRUE(log.Contains(QStringLiteral("message file %1 %2").arg(c.path, QLatin1String(c.why))))
            << c.label << ": " << log.All().toStdString();
    }
    EXPECT_FALSE(fifo.Taken());

    // A long file within the limit is still a message file.
    QByteArray atLimit = overLimit.left(int(LocalFile::MaxBytes));
    ASSERT_TRUE(LoadMessageFile(MessageTable::SnmpError, write(atLimit)));
    EXPECT_EQ(MessageText(MessageTable::SnmpError, 0), "replacement text");
}

} // namespace
