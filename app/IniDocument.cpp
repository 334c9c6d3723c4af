/*
 * Decodes the bytes to text, then walks it line by line. Each "[name]" line adds a section in
 * order, and each key=value line is appended to the most recent section. Parsing never reports an
 * error: undecodable input simply yields a document with no sections.
 */
#include "app/IniDocument.h"

#include <QStringDecoder>

namespace {

QString decode(const QByteArray& data, bool* ok) {
    *ok = true;
    if (data.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Default)(data.mid(2));
    if (data.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Default)(data.mid(2));
    // Checked after the UTF-16 byte-order marks, because UTF-16 text normally holds zero bytes; a
    // NUL in any other input gives no sections.
    if (data.contains('\0')) {
        *ok = false;
        return {};
    }
    if (data.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(data.mid(3));
    // If stateless decoding reports any invalid UTF-8 in the buffer, the text is decoded as
    // Latin-1 instead, which accepts every byte.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(data);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(data);
}

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString trimBlanks(QStringView s) {
    qsizetype a = 0, b = s.size();
    // Only spaces and tabs are trimmed, unlike QString::trimmed, so a character such as a form
    // feed stays part of a key or value.
    while (a < b && isBlank(s[a]))
        ++a;
    while (b > a && isBlank(s[b - 1]))
        --b;
    return s.mid(a, b - a).toString();
}

QString unquote(QString v) {
    // A value needs at least two characters and matching end quotes to be unquoted, so a lone
    // quote or 'a" stays as it is.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
        v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

} // namespace

IniDocument IniDocument::Parse(const QByteArray& data) {
    IniDocument doc;
    bool ok = false;
    const QString text = decode(data, &ok);
    if (!ok)
        return doc;
    Section* current = nullptr;
    const QStringView all(text);
    qsizetype pos = 0;
    // Looping while pos <= size reads the text after the last newline; text ending in a newline
    // gives one final empty line, which is skipped.
    while (pos <= all.size()) {
        qsizetype end = all.indexOf(QLatin1Char('\n'), pos);
        if (end < 0)
            end = all.size();
        QStringView raw = all.mid(pos, end - pos);
        pos = end + 1;
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        const QString line = trimBlanks(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            qsizetype close = line.indexOf(QLatin1Char(']'));
            // Without "]" the name runs to the end of the line; any text after "]" is ignored.
            if (close < 0)
                close = line.size();
            doc.m_sections.append(Section{trimBlanks(QStringView(line).mid(1, close - 1)), {}});
            // current points into m_sections; it is reset to the new last element after every
            // append, so a reallocation never leaves it stale.
            current = &doc.m_sections.back();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || current == nullptr)
            continue;
        // Example: ' a = "b c" ' gives key "a" and value "b c"; "=x" keeps an empty key.
        current->entries.append(Entry{trimBlanks(QStringView(line).left(eq)),
                                      unquote(trimBlanks(QStringView(line).mid(eq + 1)))});
    }
    return doc;
}

IniDocument IniDocument::Load(const QString& path, LocalFile::Status* status) {
    const LocalFile::ReadResult file = LocalFile::Read(path);
    if (status)
        *status = file.status;
    // A failed read still reports its status, but parsing is skipped.
    return file.Ok() ? Parse(file.data) : IniDocument{};
}
