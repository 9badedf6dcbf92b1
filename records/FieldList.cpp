// SPDX-License-Identifier: MIT
#include "records/FieldList.h"

namespace {

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
}

bool isContinuation(uchar b)
{
    return (b & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence starting at bytes[at], or 0 when there is none
// (overlong forms, surrogates and values past U+10FFFF are not well-formed).
qsizetype utf8SequenceLength(const QByteArray &bytes, qsizetype at)
{
    const uchar lead = uchar(bytes.at(at));
    const qsizetype left = bytes.size() - at;
    auto byte = [&](qsizetype i) { return uchar(bytes.at(at + i)); };
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return left >= 2 && isContinuation(byte(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !isContinuation(byte(1)) || !isContinuation(byte(2)))
            return 0;
        if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !isContinuation(byte(1)) || !isContinuation(byte(2)) || !isContinuation(byte(3)))
            return 0;
        if ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

// Decodes the bytes of consecutive escapes: each well-formed UTF-8 sequence gives its character,
// every other byte the character of its own value, so no input is refused.
void appendDecodedBytes(QString &out, const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype n = utf8SequenceLength(bytes, i);
        if (n == 0) {
            out.append(QChar(uchar(bytes.at(i))));
            ++i;
            continue;
        }
        // Built from the code point: fromUtf8 would drop a U+FEFF at the start of the piece.
        char32_t codePoint = n == 1 ? uchar(bytes.at(i)) : uchar(bytes.at(i)) & (0x7F >> n);
        for (qsizetype k = 1; k < n; ++k)
            codePoint = (codePoint << 6) | (uchar(bytes.at(i + k)) & 0x3F);
        out.append(QChar::fromUcs4(codePoint));
        i += n;
    }
}

bool isAsciiLetterOrDigit(uchar b)
{
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9');
}

}  // namespace

// Appends the field of one piece when it holds an "="; the value may itself hold "=".
void FieldList::appendField(QStringView piece)
{
    const qsizetype eq = piece.indexOf(QLatin1Char('='));
    if (eq < 0)
        return;
    m_names.append(piece.left(eq).toString());
    m_values.append(piece.mid(eq + 1).toString());
    m_fieldsOfName[decodeUrlText(m_names.last()).toLower()].append(count() - 1);
}

void FieldList::splitPostData(const QString &postData)
{
    m_names.clear();
    m_values.clear();
    m_fieldsOfName.clear();
    const QStringView text(postData);
    qsizetype start = 0;
    for (qsizetype p = text.indexOf(QLatin1Char('&')); p >= 0; p = text.indexOf(QLatin1Char('&'), start)) {
        appendField(text.mid(start, p - start));
        start = p + 1;
    }
    appendField(text.mid(start));
}

// The given name is compared as it stands; callers pass it in lower case.
QString FieldList::getFieldValue(const QString &name, bool &found) const
{
    const auto fields = m_fieldsOfName.constFind(name);
    found = fields != m_fieldsOfName.cend();
    return found ? decodeUrlText(m_values.at(fields->first())) : QString();
}

bool FieldList::getFieldValues(const QString &name, QStringList &values) const
{
    const auto fields = m_fieldsOfName.constFind(name);
    if (fields == m_fieldsOfName.cend())
        return false;
    for (int i : *fields)
        values.append(decodeUrlText(m_values.at(i)));
    return true;
}

bool FieldList::setFieldValue(const QString &name, const QString &newValue, int occurrence)
{
    const auto fields = m_fieldsOfName.constFind(name);
    if (fields == m_fieldsOfName.cend() || occurrence < 0 || occurrence > fields->size())
        return false;
    m_values[fields->at(occurrence == 0 ? 0 : occurrence - 1)] = encodeUrlText(newValue);
    return true;
}

QString joinPostData(const QStringList &names, const QStringList &values)
{
    QString text;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            text.append(QLatin1Char('&'));
        text.append(names.at(i)).append(QLatin1Char('=')).append(values.at(i));
    }
    return text;
}

int getHexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return int(u) - '0';
}

QString decodeUrlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    QByteArray escaped;  // bytes of the escapes met in a row, decoded together
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 2 < n && isHexDigit(text.at(i + 1)) && isHexDigit(text.at(i + 2))) {
            escaped.append(char(16 * getHexDigitValue(text.at(i + 1)) + getHexDigitValue(text.at(i + 2))));
            i += 3;
            continue;
        }
        if (!escaped.isEmpty()) {
            appendDecodedBytes(out, escaped);
            escaped.clear();
        }
        // A "+" is a space; a "%" without two hex digits is an ordinary character.
        out.append(c == QLatin1Char('+') ? QChar(QLatin1Char(' ')) : c);
        ++i;
    }
    appendDecodedBytes(out, escaped);
    return out;
}

QString encodeUrlText(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == QLatin1Char(' '))
        ++first;
    while (end > first && text.at(end - 1) == QLatin1Char(' '))
        --end;
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = QStringView(text).mid(first, end - first).toUtf8();
    QString out;
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        const uchar b = uchar(ch);
        if (isAsciiLetterOrDigit(b)) {
            out.append(QLatin1Char(ch));
        } else {
            out.append(QLatin1Char('%'));
            out.append(QLatin1Char(hex[b >> 4]));
            out.append(QLatin1Char(hex[b & 0xF]));
        }
    }
    return out;
}
