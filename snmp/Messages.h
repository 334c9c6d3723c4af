#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <string>

// The seven message tables. Six of them may be replaced at start-up by a
// message file, so that the host product can translate or reword them.
enum class MessageTable { Common, SnmpError, SnmpV3, Usm, SnmpClass, Library, StatusFormats };

// Entry `index` of a table. An entry beyond a shorter replacement file falls
// back to the built-in text; beyond that, "".
QString MessageText(MessageTable table, int index);
int MessageCount(MessageTable table);
QStringList BuiltInMessages(MessageTable table);

// Replace a table by a file's non-blank lines (kept untrimmed). A file that
// cannot be opened, is not a regular file, is larger than LocalFile::MaxBytes
// or holds no non-blank line leaves the table as it is.
// Returns true when the table was replaced.
bool LoadMessageFile(MessageTable table, const QString& path);

// Put every table back to its built-in texts (tests and restarts).
void ResetMessageTables();

// Convenience for the library's own table.
inline QString LibraryMessage(int entry) { return MessageText(MessageTable::Library, entry); }
inline QString CommonMessage(int entry) { return MessageText(MessageTable::Common, entry); }

// Library message entries used by name.
enum LibraryEntry : int {
    LibOk = 0,
    LibCannotCreateSession = 6,
    LibLoadBootCounter = 7,
    LibSaveBootCounter = 8,
    LibInvalidAddress = 9,
    LibGetNextSingleValue = 10,
    LibBadSyntax = 11,
    LibBadKeyCount = 14,
    LibBadItemType = 15,
    LibBadAssocItemType = 16,
    LibBadPartialSyntax = 17,
    LibBadPartialValue = 18,
    LibPartialIndexRange = 19,
    LibNoOptionList = 20,
    LibBadControlType = 21,
    LibNotEnoughControls = 22,
    LibUnknownError = 28,
    // Added after the inherited entries: a walk whose agent answers get-next
    // without advancing would otherwise run forever.
    LibWalkNotAdvancing = 29,
    // A walk ends at a row limit far above any table of the switch, so that
    // an agent whose get-next never ends cannot hold the program.
    LibWalkRowLimit = 30,
    // Added to -509 when a name did not resolve: failures are remembered
    // for a while rather than asked again on every send.
    LibNameNotResolved = 31,
};

// One result of the stack or the agent, normalised to a single negative code
// and its text (0 and "Ok!" for success).
struct NormalisedResult {
    int code = 0;
    QString text;
};
NormalisedResult NormaliseResult(int raw);

// The record that carries a request's result to handlers and screens.
struct NxSNMPError {
    int32_t code = 0;
    int32_t errorIndex = 0;
    QString text;
    QString agentAddress;
    int32_t agentPort = 0;
    bool endOfWalk = false;
    uint64_t errorCount = 0;
};

// Library failure: a text of one of the tables and its negative code.
class NxException : public std::exception {
public:
    NxException(QString text, int code);
    const QString& text() const { return m_text; }
    int code() const { return m_code; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_text;
    int m_code;
    std::string m_what;
};

// The exception for LibraryMessages entry k: code -(500 + k).
NxException LibraryError(int entry);
[[noreturn]] void ThrowLibraryError(int entry);

// Replace "[NAME]" placeholders in a message text.
QString FillPlaceholder(QString text, const QString& name, const QString& value);
