/*
 * Holds seven built-in tables of message texts, lets start-up replace any table with the non-blank
 * lines of a text file, and turns raw results of the SNMP stack into one negative code with its
 * text. The shared state is a function-local array of Loaded records indexed by the MessageTable
 * value: LoadMessageFile fills a record, ResetMessageTables clears all of them, and MessageText
 * and MessageCount read a record before falling back to the built-in list. NormaliseResult,
 * LibraryError and NxException take their texts through MessageText, so they follow whatever table
 * is in force when they are called.
 */
#include "snmp/Messages.h"

#include "snmp/LocalFile.h"
#include "snmp/Log.h"

#include <QStringDecoder>
#include <array>

namespace {

// The position of a text is its entry number, e.g. entry 12 is the text NxNumList::Get throws with
// code -12. Bracketed words such as [MAXLEN] are filled in by FillPlaceholder, and the leading
// space is part of each text.
const QStringList kCommon = {
    " Ok!",
    " Bad logic operand!",
    " Bad format specifier of edit's constraint!",
    " Empty value is not allowed!",
    " Please enter a string whose length is less than [MAXLEN]!",
    " Please enter a string whose length is [LEN]!",
    " Please enter a hex string whose length is less than [MAXLEN]!",
    " Please enter a hex string whose length is [LEN]!",
    " Please enter a number between [MIN] and [MAX]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is less "
    "than [MAXCOUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is equal "
    "to [COUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,each number is between [MIN] and "
    "[MAX]!",
    " Out of range at index of array or list!",
    " Destination buffer is undersize!",
    " The source to dncrypt is not encrypted!",
    " Fail to read data from file([FILENAME])!",
    " Fail to write data to file([FILENAME])!",
    " Fail to write value in ini file([FILENAME])!",
    " Fail to read option data from file([FILENAME])!",
    " Please enter a valid IP address!",
    " Please enter a valid multicast IP address!",
    " Please enter a valid IPV6 address!",
    " Please enter a valid multicast IPV6 address!",
    " Please enter a valid MAC address!",
    " Please enter a valid multicast MAC address!",
    " Please enter a valid unicast MAC address!",
};

// Entry k is the text for raw agent status k + 1, for the 18 statuses 1 to 18 that NormaliseResult
// maps.
const QStringList kSnmpError = {
    "(SNMP) Response PDU Too Big!",
    "(SNMP) Variable does not exist!",
    "(SNMP) Cannot modify variable: Bad Value!",
    "(SNMP) Cannot modify object, Read Only!",
    "(SNMP) Cannot perform operation, General Error!",
    "(SNMP) Cannot access variable, No Access!",
    "(SNMP) Cannot create/modify variable, Wrong Type!",
    "(SNMP) Cannot create/set variable, Wrong Length!",
    "(SNMP) Cannot create/set variable, Wrong Encoding!",
    "(SNMP) Cannot create/set variable, Wrong Value!",
    "(SNMP) Cannot create variable, Creation Not Allowed!",
    "(SNMP) Cannot create/set variable, Inconsistent Value!",
    "(SNMP) Cannot create/set variable, Resource Unavailable!",
    "(SNMP) Cannot create/set variable, Commit Failed!",
    "(SNMP) Cannot create/set variable, Undo Failed!",
    "(SNMP) Cannot perform operation, Authorization Error!",
    "(SNMP) Cannot create/set variable, Not Writable!",
    "(SNMP) Cannot create variable, Inconsistent Name!",
};

// Entry k is the text for raw result -(1402 + k), for k from 0 to 16.
const QStringList kSnmpV3 = {
    "(SNMPv3) Unsupported Security Model!",
    "(SNMPv3) Message not in Time Window!",
    "(SNMPv3) Received same Message twice!",
    "(SNMPv3) Invalid Message!",
    "(SNMPv3) Invalid EngineID!",
    "(SNMPv3) v3MP not initialized!",
    "(SNMPv3) Parse Error!",
    "(SNMPv3) Received Message with unknown MsgID!",
    "(SNMPv3) Message does not match known message!",
    "(SNMPv3) Community format error!",
    "(SNMPv3) Unknown UserName!",
    "(SNMPv3) Build error!",
    "(SNMPv3) USM: error!",
    "(SNMPv3) Unknown pdu handlers!",
    "(SNMPv3) Unavailable Context!",
    "(SNMPv3) Unknown Context!",
    "(SNMPv3) Report sent!",
};

// Entry k is the text for raw result 1401 + k, for k from 0 to 13.
const QStringList kUsm = {
    "(SNMPv3USM) error!",
    "(SNMPv3USM) Configfile write error!",
    "(SNMPv3USM) Unsupported SecurityLevel!",
    "(SNMPv3USM) Unknown SecurityName!",
    "(SNMPv3USM) Encryption error!",
    "(SNMPv3USM) Decryption error!",
    "(SNMPv3USM) Authentication error!",
    "(SNMPv3USM) Authentication failure!",
    "(SNMPv3USM) Parse error!",
    "(SNMPv3USM) Unknown EngineID!",
    "(SNMPv3USM) Message not in TimeWindow!",
    "(SNMPv3USM) Unsupported AuthProtocol!",
    "(SNMPv3USM) Unsupported PrivProtocol!",
    "(SNMPv3USM) Address error!",
};

// Entry k is the text for raw result -(k + 1), for k from 0 to 22.
const QStringList kSnmpClass = {
    "(SNMPClass) Operation failed!",
    "(SNMPClass) Resource unavailable!",
    "(SNMPClass) Internal error!",
    "(SNMPClass) Unsupported function!",
    "(SNMPClass) SNMP request timed out!",
    "(SNMPClass) Received SNMP Response!",
    "(SNMPClass) Received SNMP Notification (trap or inform)!",
    "(SNMPClass) Closing session with outstanding requests!",
    "(SNMPClass)Unknown error code!",
    "(SNMPClass) Class not valid!",
    "(SNMPClass) Invalid Pdu!",
    "(SNMPClass) Invalid Target!",
    "(SNMPClass) Invalid (null) Callback Function!",
    "(SNMPClass) Invalid Request Id!",
    "(SNMPClass) Invalid Notification Id!",
    "(SNMPClass) SNMP Operation not supported on specified Target!",
    "(SNMPClass) Invalid Object Identifier!",
    "(SNMPClass) Invalid Address!",
    "(SNMPClass) Agent indicates error in SNMP request!",
    "(SNMP Class) Transport is not supported!",
    "(SNMPClass) Transport is in use!",
    "(SNMPClass) Transport operation failed!",
    "(SNMPClass) Blocked Mode Shutdown!",
};

// Positions match the LibraryEntry enumerators. LibraryError turns entry k into code -(500 + k),
// so entry 28 gives -528, the code NormaliseResult returns for a raw value it does not know.
const QStringList kLibrary = {
    "Ok!",
    "Fail to read SNMP variables from file([FILENAME])!",
    "Bad format at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad item type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad syntax at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad access type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Cannot create the global NxSNMP++ session!",
    "Error when loading SNMP engine boots counter!",
    "Error when saving SNMP engine boots counter!",
    "Invalid IP Address or DNS name!",
    "Can't send get-next command for a SNMP variable list with single value!",
    "Bad SNMP syntax!",
    "Null value in the expression!",
    "Bad SNMP syntax in the expression!",
    "Bad key count of SNMP variable list!",
    "Bad item type of SNMP variable list!",
    "Bad item type of associated SNMP variable list!",
    "Bad syntax of the associated SNMP variable's (partial) data!",
    "Bad value of the associated SNMP variable's (partial) data!",
    "Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!",
    "No reference option list for a SNMP variable's (partial) data associating with a optional visual "
    "control!",
    "Bad type of the associated visual control!",
    "Count of the associated visual controls is not enough!",
    "No system start time for the time whose data source is the SNMP variable's (partial) data with syntax "
    "timeticks!",
    "Count of the value items for the chart's history data is not enough!",
    "Log database is not connected!",
    "Log database field not found!",
    "Bad syntax for the history chart of log!",
    "Unknown error code!",
    "The agent's get-next answer did not advance; the walk was stopped!",
    "The table has more than [MAXROWS] rows; the walk was stopped!",
    "(The name [NAME] did not resolve; it is looked up again after [SECONDS] seconds.)",
};

// The get format comes first and the set format second; [ERROR], [VARLIST] and [TIME] are left for
// FillPlaceholder.
const QStringList kStatusFormats = {
    "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
    "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].",
};

// Must equal the number of MessageTable enumerators, because both arrays are indexed by the enum
// value.
constexpr int kTableCount = 7;

// The array order follows the enumerator order, so the cast picks the matching table. The argument
// must be one of the seven declared enumerators.
const QStringList& builtIn(MessageTable t) {
    static const std::array<const QStringList*, kTableCount> tables = {
        &kCommon, &kSnmpError, &kSnmpV3, &kUsm, &kSnmpClass, &kLibrary, &kStatusFormats};
    return *tables[static_cast<int>(t)];
}

// Tables currently in force; an empty optional-like flag means "built-in".
struct Loaded {
    // Set only by a LoadMessageFile call that kept at least one line; while it is false, texts is
    // not read.
    bool replaced = false;
    QStringList texts;
};
// A function-local static, so the array exists on first use whatever order other translation units
// start in.
std::array<Loaded, kTableCount>& loaded() {
    static std::array<Loaded, kTableCount> tables;
    return tables;
}

// Decides only whether a line counts as blank: Unicode white space, the C0 control characters and
// DEL.
bool isBlankOrControl(QChar c) { return c.isSpace() || c.unicode() < 0x20 || c.unicode() == 0x7f; }

QString decodeLine(const QByteArray& bytes) {
    // A new decoder for each piece, so hasError reports only this piece's bytes.
    auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(bytes);
    if (!utf8.hasError())
        return s;
    // Message files written by a Windows host are usually in its ANSI code page.
    return QString::fromLatin1(bytes);
}

// Lines as a C runtime reads them with a 1024-byte buffer: at most 1023
// characters each, a longer line being read in pieces.
QList<QByteArray> readPieces(const QByteArray& data) {
    QList<QByteArray> pieces;
    qsizetype pos = 0;
    while (pos < data.size()) {
        qsizetype end = pos;
        // A piece ends after its newline, which it keeps, or after 1023 bytes. A 2000-byte line
        // gives pieces of 1023 and 977 bytes, each becoming an entry of its own. A newline right
        // after 1023 bytes becomes a piece by itself, which is later dropped as blank.
        while (end < data.size() && end - pos < 1023) {
            if (data[end++] == '\n')
                break;
        }
        pieces.append(data.mid(pos, end - pos));
        pos = end;
    }
    // Empty data gives no piece; the last piece may lack a newline.
    return pieces;
}

} // namespace

// Always the built-in list, even while a replacement is loaded.
QStringList BuiltInMessages(MessageTable table) { return builtIn(table); }

QString MessageText(MessageTable table, int index) {
    // A negative index gives an empty text in every table.
    if (index < 0)
        return {};
    const Loaded& l = loaded()[static_cast<int>(table)];
    // A replacement serves only the entries it has. A Library file of 10 lines serves entries 0 to
    // 9, and entries 10 to 31 still come from the built-in table.
    if (l.replaced && index < l.texts.size())
        return l.texts[index];
    const QStringList& b = builtIn(table);
    return index < b.size() ? b[index] : QString();
}

int MessageCount(MessageTable table) {
    const Loaded& l = loaded()[static_cast<int>(table)];
    // Once a table is replaced, this is the file's line count, which can be lower than the number
    // of entries MessageText can still return.
    return l.replaced ? int(l.texts.size()) : int(builtIn(table).size());
}

bool LoadMessageFile(MessageTable table, const QString& path) {
    // Only a regular file of a sane size: a FIFO would hang start-up, a huge
    // file or a device would exhaust memory. A refused file counts as missing.
    const LocalFile::ReadResult file = LocalFile::Read(path);
    if (file.status != LocalFile::Status::Ok) {
        // A missing file is simply the case of no replacement and is not logged; any other refusal
        // is logged with LocalFile's description of it.
        if (file.status != LocalFile::Status::Missing)
            qCWarning(lcStartup).noquote() << QStringLiteral("message file %1 %2; built-in texts kept")
                                                  .arg(path, LocalFile::Describe(file.status));
        return false;
    }
    const QByteArray& data = file.data;
    // A NUL byte is taken as binary content; the table stays as it was.
    if (data.contains('\0')) {
        qCWarning(lcStartup) << "message file" << path << "is not a text file; built-in texts kept";
        return false;
    }
    QStringList texts;
    for (const QByteArray& piece : readPieces(data)) {
        QString s = decodeLine(piece);
        // Blankness is judged on index bounds only. s itself keeps its leading and trailing
        // spaces, so a leading space like that of the built-in Common texts survives.
        qsizetype a = 0, b = s.size();
        while (a < b && isBlankOrControl(s[a]))
            ++a;
        while (b > a && isBlankOrControl(s[b - 1]))
            --b;
        if (a == b)
            continue;
        // Only the line ending is removed, e.g. the piece "  Ok!\r\n" is kept as "  Ok!". A
        // trailing "\r" with no "\n" after it stays in the text.
        if (s.size() >= 2 && s.endsWith(QLatin1String("\r\n")))
            s.chop(2);
        else if (s.endsWith(QLatin1Char('\n')))
            s.chop(1);
        texts.append(s);
    }
    // A file of blank lines only reports false without a warning, and the table is left unchanged.
    if (texts.isEmpty())
        return false;
    // The record is written only after the whole file has been read, and it replaces any earlier
    // replacement entirely rather than merging with it.
    Loaded& l = loaded()[static_cast<int>(table)];
    l.replaced = true;
    l.texts = texts;
    return true;
}

void ResetMessageTables() {
    // Writes a default record into every slot, so every table reads from its built-in list again.
    for (Loaded& l : loaded())
        l = Loaded{};
}

// Each source gets its own band of codes, and the text comes from the table now in force. Agent
// statuses 1 to 18 give -101 to -118 (5 gives -105, "General Error"). USM results 1401 to 1414
// give -301 to -314 (1403 gives -303). v3 results -1402 to -1418 give -201 to -217. Class results
// -1 to -23 give -401 to -423 (-5 gives -405, "timed out"). Any other value gives -528.
NormalisedResult NormaliseResult(int raw) {
    // 1400 and -1401 count as success, the same as 0.
    if (raw == 0 || raw == 1400 || raw == -1401)
        return {0, MessageText(MessageTable::Library, LibOk)};
    if (raw >= 1 && raw <= 18)
        return {-(100 + raw), MessageText(MessageTable::SnmpError, raw - 1)};
    if (raw >= 1401 && raw <= 1414)
        return {1100 - raw, MessageText(MessageTable::Usm, raw - 1401)};
    if (raw >= -1418 && raw <= -1402)
        return {raw + 1201, MessageText(MessageTable::SnmpV3, -raw - 1402)};
    if (raw >= -23 && raw <= -1)
        return {raw - 400, MessageText(MessageTable::SnmpClass, -raw - 1)};
    return {-528, MessageText(MessageTable::Library, LibUnknownError)};
}

NxException::NxException(QString text, int code)
    : m_text(std::move(text)), m_code(code), m_what(m_text.toStdString()) {}

// Entry 9 gives code -509 with the current "Invalid IP Address or DNS name!" text; the text is
// read when the exception is built.
NxException LibraryError(int entry) { return NxException(LibraryMessage(entry), -(500 + entry)); }

void ThrowLibraryError(int entry) { throw LibraryError(entry); }

QString FillPlaceholder(QString text, const QString& name, const QString& value) {
    // Replaces every occurrence, case-sensitively, and leaves the text unchanged when the
    // placeholder is absent. Name "MAXLEN" with value "32" on Common entry 4 gives " ... less than
    // 32!".
    return text.replace(QLatin1Char('[') + name + QLatin1Char(']'), value);
}
