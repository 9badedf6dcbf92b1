// SPDX-License-Identifier: MIT
#include "storage/SessionFile.h"

#include "storage/FolderReader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kHomeType = RecordType(RecordType::Home).name();

int digitValue(QChar c, bool hex)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (hex && u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (hex && u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

struct Reference {
    qsizetype length = 0;  // 0: no reference starts there
    char32_t character = 0;
};

// The character reference that starts at `at`: "&lt;", "&amp;", "&#" digits ";" or "&#x" hex
// digits ";" naming a character. The writer escapes the "&" of exactly these and the reader
// decodes exactly these, so every other "&" (the ones between post data fields) stays as it is.
Reference referenceAt(QStringView text, qsizetype at)
{
    const QStringView rest = text.mid(at);
    if (rest.startsWith(u"&lt;"))
        return {4, U'<'};
    if (rest.startsWith(u"&amp;"))
        return {5, U'&'};
    if (!rest.startsWith(u"&#"))
        return {};
    const bool hex = rest.size() > 2 && rest.at(2) == u'x';
    const qsizetype digitsStart = hex ? 3 : 2;
    qsizetype end = digitsStart;
    char32_t value = 0;
    for (int digit; end < rest.size() && (digit = digitValue(rest.at(end), hex)) >= 0; ++end) {
        value = value * (hex ? 16 : 10) + char32_t(digit);
        if (value > 0x10FFFF)
            return {};
    }
    if (end == digitsStart || end == rest.size() || rest.at(end) != u';')
        return {};
    if (value >= 0xD800 && value <= 0xDFFF)  // half of a pair is no character
        return {};
    return {end + 1, value};
}

// "<" becomes "&lt;" so that no value holds a tag, and an "&" that begins a reference becomes
// "&amp;" so that the reference reads back as written; nothing else changes.
QString escaped(const QString &value)
{
    if (!value.contains(u'<') && !value.contains(u'&'))
        return value;
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'<')
            out.append(u"&lt;");
        else if (c == u'&' && referenceAt(value, i).length > 0)
            out.append(u"&amp;");
        else
            out.append(c);
    }
    return out;
}

QString unescaped(QStringView stored)
{
    QString out;
    qsizetype copied = 0;  // stored[0, copied) is in out
    for (qsizetype at = stored.indexOf(u'&'); at >= 0;) {
        const Reference reference = referenceAt(stored, at);
        if (reference.length > 0) {
            out.append(stored.sliced(copied, at - copied));
            out.append(QChar::fromUcs4(reference.character));
            copied = at + reference.length;
        }
        at = stored.indexOf(u'&', reference.length > 0 ? copied : at + 1);
    }
    if (copied == 0)
        return stored.toString();
    out.append(stored.sliced(copied));
    return out;
}

// A record's type is tested as stored for exactly "Home", the settings file's; a record that
// carries that type has a character of it escaped, so it still reads back as a record.
QString escapedType(const RecordType &type)
{
    return type == RecordType::Home ? QStringLiteral("&#72;ome") : escaped(type.name());
}

QString element(const QString &tag, const QString &storedValue)
{
    return QStringLiteral("    <%1>").arg(tag) + storedValue + QStringLiteral("</%1>").arg(tag);
}

QString document(const QStringList &fieldLines)
{
    QStringList lines{QStringLiteral("<?xml version=\"1.0\"?>"), QStringLiteral("<Quillset>")};
    lines += fieldLines;
    lines += QStringLiteral("</Quillset>");
    return lines.join(kCrLf);
}

}  // namespace

QString buildSessionXml(const RecordSession &record)
{
    QStringList fields{element(QStringLiteral("Type"), escapedType(record.type)),
                       element(QStringLiteral("Session"), escaped(record.name)),
                       element(QStringLiteral("Url"), escaped(record.url)),
                       element(QStringLiteral("Action"), escaped(record.action)),
                       element(QStringLiteral("Postdata"), escaped(record.postData)),
                       element(QStringLiteral("Header"), escaped(record.header)),
                       element(QStringLiteral("Frame"), escaped(record.frame))};
    // Only a record whose form the page's script sent has it, so other files stay as they were.
    if (!record.click.isEmpty())
        fields.append(element(QStringLiteral("Click"), escaped(record.click)));
    // Likewise the descriptions of the fields: a record made without them is written as before.
    if (!record.fields.isEmpty())
        fields.append(element(QStringLiteral("Fields"), escaped(record.fields)));
    return document(fields);
}

QString buildHomeXml(const QString &address)
{
    return document({element(QStringLiteral("Type"), kHomeType), element(QStringLiteral("Home"), escaped(address))});
}

namespace {

// Whether the start tag "<name>" (or, for an end tag, "</name>") stands at `at`, letter case ignored.
bool isTagAt(QStringView content, qsizetype at, QStringView name, bool endTag)
{
    QStringView rest = content.sliced(at + 1);
    if (endTag) {
        if (!rest.startsWith(u'/'))
            return false;
        rest = rest.sliced(1);
    }
    return rest.size() > name.size() && rest.at(name.size()) == u'>' && rest.startsWith(name, Qt::CaseInsensitive);
}

// The first such tag from `from` on. Every tag begins with "<", which is quick to find.
qsizetype indexOfTag(QStringView content, qsizetype from, QStringView name, bool endTag)
{
    for (qsizetype at = content.indexOf(u'<', from); at >= 0; at = content.indexOf(u'<', at + 1)) {
        if (isTagAt(content, at, name, endTag))
            return at;
    }
    return -1;
}

// The text of the first element of that tag name as it stands in the file.
QStringView storedTagValue(QStringView content, QStringView tagName)
{
    const qsizetype start = indexOfTag(content, 0, tagName, false);
    if (start < 0)
        return {};
    const qsizetype valueStart = start + tagName.size() + 2;
    const qsizetype end = indexOfTag(content, valueStart, tagName, true);
    if (end < 0)
        return {};
    return content.sliced(valueStart, end - valueStart);
}

}  // namespace

QString getTagValue(const QString &content, const QString &tagName)
{
    return unescaped(storedTagValue(content, tagName));
}

bool parseSessionXml(const QString &content, RecordSession &record)
{
    const QStringView storedType = storedTagValue(content, u"Type");
    if (storedType == kHomeType) {
        record.type = RecordType::Home;
        return true;
    }
    record.type = storedType.isEmpty() ? RecordType::Form : RecordType::fromName(unescaped(storedType));
    record.name = unescaped(storedTagValue(content, u"Session"));
    record.url = unescaped(storedTagValue(content, u"Url"));
    record.action = unescaped(storedTagValue(content, u"Action"));
    record.postData = unescaped(storedTagValue(content, u"Postdata"));
    record.header = unescaped(storedTagValue(content, u"Header"));
    record.frame = unescaped(storedTagValue(content, u"Frame"));
    record.click = unescaped(storedTagValue(content, u"Click"));
    record.fields = unescaped(storedTagValue(content, u"Fields"));
    return false;
}

namespace {

// Windows-1252 at 0x80-0x9F; the five bytes it leaves out stay the control characters of their
// value, as Windows itself reads them. Every other byte is the character of its own value.
constexpr char16_t kWindows1252From80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                             0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString decodeFileText(QByteArrayView bytes)
{
    // Stateless: a sequence cut off at the end is an error, not a wait for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    text.resize(bytes.size());
    QChar *out = text.data();
    for (const char byte : bytes) {
        const uchar b = uchar(byte);
        *out++ = QChar(b >= 0x80 && b <= 0x9F ? kWindows1252From80[b - 0x80] : char16_t(b));
    }
    return text;
}

bool readTextFile(const QString &path, QString &content)
{
    QByteArray bytes;
    if (!FolderReader::readFileAt(path, bytes) || bytes.isEmpty())
        return false;
    content = decodeFileText(bytes);
    return true;
}

FileResult writeTextFile(const QString &path, const QString &text)
{
    // QSaveFile would replace the link's target, which may be any file outside the folder.
    if (QFileInfo(path).isSymLink())
        return {false, path,
                QCoreApplication::translate("SessionFile", "It is a symbolic link, and no file is written through a link.")};
    QSaveFile file(path);
    const auto failed = [&] { return FileResult{false, path, file.errorString()}; };
    // Unbuffered, so a short write is seen here: QSaveFile does not check the flush at commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed();
    // Best effort: some file systems (FAT, network shares) keep no permissions, and the
    // folder is the user's alone anyway.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = (text + kCrLf).toUtf8();
    // A short write (disk full, size limit) is followed by one that fails with the reason.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return failed();
        written += n;
    }
    if (!file.commit())
        return failed();
    return {true, path, {}};
}

QString makeSessionFileName(const QString &url)
{
    // The first seven characters, the length of "http://", are dropped whatever they are.
    QString stem = url.mid(7);
    for (QChar &c : stem) {
        const char16_t u = c.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')))
            c = u'_';
    }
    // An empty stem would make the hidden name ".xml".
    if (stem.isEmpty())
        return QStringLiteral("_");
    // File names end at 255 bytes. The hash is of the whole address and stable between runs
    // (qHash is seeded per process), so a long address keeps its file name.
    if (stem.size() > kMaxFileStemLength) {
        const QByteArray hash = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
        return stem.left(kMaxFileStemLength) + QLatin1Char('_') + QString::fromLatin1(hash);
    }
    if (stem.compare(kSettingsFileStem, Qt::CaseInsensitive) == 0)
        return stem + QLatin1Char('_');
    return stem;
}
