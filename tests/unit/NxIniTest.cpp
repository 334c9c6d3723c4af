/*
 * Tests NxIni::ReadString, which returns a value for a section and key of an INI-style file, or a
 * caller's default. The value rules follow those described as the profile service's: outer blanks
 * and control characters are trimmed, matched quotes are removed, values are cut at 4095
 * characters, names match without case, and the first match wins. Files go through LocalFile, so a
 * missing, non-regular or oversized file gives the default for every key. IniDocument::Parse is
 * also fed broken text to check that it still returns sections without failing.
 */
#include "app/NxIni.h"
#include "app/IniDocument.h"
#include "tests/support/TestFifo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class NxIniTest : public ::testing::Test {
protected:
    // The default name lets every case of a test rewrite the same file.
    QString write(const QByteArray& content, const QString& name = QStringLiteral("device.cfg")) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        return path;
    }
    QTemporaryDir dir;
};

struct ValueCase {
    const char* name;
    QByteArray line; // the whole line after "Key"
    QString expected;
};

// Each value is read with the default "dflt", so "" and "dflt" tell apart an
// empty result from the default.
TEST_F(NxIniTest, ValueRulesOfTheProfileService) {
    const ValueCase cases[] = {
        {"plain", "=161", "161"},
        {"blanks and tabs around", "= \t 161 \t", "161"},
        {"blanks inside kept", "=a b  c", "a b  c"},
        {"control characters trimmed", "=\x01\x02value\x03", "value"},
        {"empty value gives the default", "=", "dflt"},
        {"blanks only give the default", "=   \t ", "dflt"},
        // The service reports a length for a control character, so the
        // default is not used even though trimming leaves nothing.
        {"control character only gives empty", "=\x01", ""},
        {"double quotes removed", "=\" padded \"", "padded"},
        {"single quotes removed", "='x'", "x"},
        {"unmatched quote kept", "=\"x", "\"x"},
        {"inner quotes kept", "=a\"b\"", "a\"b\""},
        {"equals sign inside value", "=a=b=c", "a=b=c"},
        {"no comment after value", "=abc ;note", "abc ;note"},
        {"blank before equals", " = 7", "7"},
    };
    for (const ValueCase& c : cases) {
        // Key sits between a section header and another key with CRLF ends, so a value must stop
        // at its own line end and never take in Other=1.
        const QString path = write("[Program Information]\r\nKey" + c.line + "\r\nOther=1\r\n");
        EXPECT_EQ(NxIni(path).ReadString("Program Information", "Key", "dflt"), c.expected) << c.name;
    }
}

TEST_F(NxIniTest, ValuesAreCutAt4095CharactersBeforeTrimming) {
    const QByteArray longValue(5000, 'a');
    // 5000 letters are cut to 4095.
    EXPECT_EQ(NxIni(write("[S]\nK=" + longValue + "\n")).ReadString("S", "K", "").size(), 4095);

    // 4094 letters, a blank and more: the cut leaves the blank at the end,
    // and trimming then removes it.
    const QByteArray cutAtBlank = QByteArray(4094, 'b') + " tail";
    EXPECT_EQ(NxIni(write("[S]\nK=" + cutAtBlank + "\n")).ReadString("S", "K", ""),
              QString(4094, QLatin1Char('b')));

    const QByteArray exact(4095, 'c');
    // Exactly 4095 characters pass whole, so the cut drops nothing at the limit.
    EXPECT_EQ(NxIni(write("[S]\nK=" + exact + "\n")).ReadString("S", "K", ""), QString::fromLatin1(exact));
}

TEST_F(NxIniTest, AbsentKeySectionOrFileGivesTheDefault) {
    // Version exists only under [Other], so it is absent for Program Information.
    const QString path = write("[Program Information]\nAgentPort=161\n[Other]\nVersion=3\n");
    const NxIni ini(path);
    EXPECT_EQ(ini.ReadString("Program Information", "Version", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadString("Missing", "AgentPort", "dflt"), "dflt");
    // An empty default is returned as given.
    EXPECT_EQ(ini.ReadString("Program Information", "Version", ""), "");
    EXPECT_EQ(NxIni(dir.filePath("absent.cfg")).ReadString("Program Information", "AgentPort", "dflt"),
              "dflt");
}

TEST_F(NxIniTest, NamesMatchWithoutCaseAndTheFirstWins) {
    // The section and key names differ in case from the queries. agentport comes before AGENTPORT
    // and so wins. The semicolon line is not read as Version. Blanks around the key and the equals
    // sign are ignored.
    const QString path = write("; written by the host\n"
                               "[program information]\n"
                               "agentport=1161\n"
                               "AGENTPORT=2161\n"
                               ";Version=9\n"
                               "   Version = 3\n"
                               "[Program Information]\n"
                               "SecurityName=second-section\n");
    const NxIni ini(path);
    EXPECT_EQ(ini.ReadString("Program Information", "AgentPort", ""), "1161");
    EXPECT_EQ(ini.ReadString("PROGRAM INFORMATION", "version", ""), "3");
    // Only the first section of a name is searched, as the service does.
    EXPECT_EQ(ini.ReadString("Program Information", "SecurityName", "dflt"), "dflt");
}

TEST_F(NxIniTest, EncodingsAndLineEnds) {
    // The file starts with a UTF-8 byte-order mark, so the two bytes after caf are read as one
    // UTF-8 character.
    EXPECT_EQ(NxIni(write("\xEF\xBB\xBF[S]\r\nK=caf\xC3\xA9\r\n")).ReadString("S", "K", ""),
              QString::fromUtf8("café"));
    // A lone byte above 127 is not valid UTF-8, so the file is read as Latin-1.
    EXPECT_EQ(NxIni(write("[S]\nK=caf\xE9\n")).ReadString("S", "K", ""), QString::fromLatin1("caf\xE9"));
    // A UTF-16 little-endian file is built behind an FF FE byte-order mark, with a zero byte after
    // every ASCII character.
    QByteArray utf16("\xFF\xFE");
    for (char c : QByteArray("[S]\r\nK=wide\r\n")) {
        utf16.append(c);
        utf16.append('\0');
    }
    EXPECT_EQ(NxIni(write(utf16)).ReadString("S", "K", ""), "wide");
}

// A file that is not a regular file, or is larger than the limit, is not
// read at all (not its first part either): every key gives the default.
TEST_F(NxIniTest, RefusedFileGivesTheDefaultForEveryKey) {
    const QByteArray keys = "[S]\nK=from the file\n";
    QByteArray overLimit = keys;
    // The key stays in the first bytes, and MaxBytes semicolons push the file past the limit, so a
    // reader that took only the first part would find K.
    overLimit.append(QByteArray(int(LocalFile::MaxBytes), ';'));
    TestFifo fifo(dir.filePath("fifo.cfg"), keys);
    ASSERT_TRUE(fifo.Ok());
    struct Case {
        const char* label;
        QString path;
        LocalFile::Status status;
        QString value;
    } cases[] = {
        {"regular file", write(keys), LocalFile::Status::Ok, "from the file"},
        {"missing file", dir.filePath("absent.cfg"), LocalFile::Status::Missing, "dflt"},
        {"FIFO", fifo.path(), LocalFile::Status::NotRegular, "dflt"},
        {"folder", dir.path(), LocalFile::Status::NotRegular, "dflt"},
        {"larger than the limit", write(overLimit, "large.cfg"), LocalFile::Status::TooLarge, "dflt"},
    };
    for (const Case& c : cases) {
        const NxIni ini(c.path);
        // FileStatus reports why the file was not used, while ReadString still returns the
        // default.
        EXPECT_EQ(ini.FileStatus(), c.status) << c.label;
        EXPECT_EQ(ini.ReadString("S", "K", "dflt"), c.value) << c.label;
    }
    EXPECT_FALSE(fifo.Taken());
}

TEST(IniDocumentTest, HostileTextGivesNoCrashAndNoKeys) {
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 7919) & 0xFF));
    EXPECT_TRUE(IniDocument::Parse(binary).sections().isEmpty()); // holds NUL bytes
    // Keys before any section form no section, so the one section counted is the one opened by the
    // final [.
    EXPECT_EQ(IniDocument::Parse("K=before any section\n=\n[").sections().size(), 1);
    EXPECT_TRUE(IniDocument::Parse("[").sections().front().entries.isEmpty());
    // An unclosed header takes the rest of its line as the name.
    EXPECT_EQ(IniDocument::Parse("[unclosed\nK=v").sections().front().name, "unclosed");
}

} // namespace
