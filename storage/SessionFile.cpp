#include "storage/SessionFile.h"

#include <QFile>
#include <QSaveFile>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString element(const QString &tag, const QString &value)
{
    return QStringLiteral("    <%1>").arg(tag) + value + QStringLiteral("</%1>").arg(tag);
}

QString document(const QStringList &fieldLines)
{
    QStringList lines{QStringLiteral("<?xml version=\"1.0\"?>"), QStringLiteral("<Quillset>")};
    lines += fieldLines;
    lines += QStringLiteral("</Quillset>");
    return lines.join(kCrLf);
}

} // namespace

QString buildSessionXml(const RecordSession &record)
{
    return document({element(QStringLiteral("Type"), record.type),
                     element(QStringLiteral("Session"), record.name),
                     element(QStringLiteral("Url"), record.url),
                     element(QStringLiteral("Action"), record.action),
                     element(QStringLiteral("Postdata"), record.postData),
                     element(QStringLiteral("Header"), record.header),
                     element(QStringLiteral("Frame"), record.frame)});
}

QString buildHomeXml(const QString &address)
{
    return document({element(QStringLiteral("Type"), QStringLiteral("Home")),
                     element(QStringLiteral("Home"), address)});
}

QString getTagValue(const QString &content, const QString &tagName)
{
    const QString startTag = QLatin1Char('<') + tagName + QLatin1Char('>');
    const QString endTag = QStringLiteral("</") + tagName + QLatin1Char('>');
    const qsizetype start = content.indexOf(startTag, 0, Qt::CaseInsensitive);
    if (start < 0)
        return {};
    const qsizetype valueStart = start + startTag.size();
    const qsizetype end = content.indexOf(endTag, valueStart, Qt::CaseInsensitive);
    if (end < 0)
        return {};
    return content.mid(valueStart, end - valueStart);
}

void parseSessionXml(const QString &content, RecordSession &record)
{
    record.type = getTagValue(content, QStringLiteral("Type"));
    if (record.type.isEmpty())
        record.type = QStringLiteral("Form");
    if (record.type == QLatin1String("Home"))
        return;
    record.name = getTagValue(content, QStringLiteral("Session"));
    record.url = getTagValue(content, QStringLiteral("Url"));
    record.action = getTagValue(content, QStringLiteral("Action"));
    record.postData = getTagValue(content, QStringLiteral("Postdata"));
    record.header = getTagValue(content, QStringLiteral("Header"));
    record.frame = getTagValue(content, QStringLiteral("Frame"));
}

bool readTextFile(const QString &path, QString &content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty() || file.error() != QFileDevice::NoError)
        return false;
    content = QString::fromUtf8(bytes);
    return true;
}

FileResult writeTextFile(const QString &path, const QString &text)
{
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
    QString stem;
    // The first seven characters, the length of "http://", are dropped whatever they are.
    for (qsizetype i = 7; i < url.size(); ++i) {
        const char16_t c = url.at(i).unicode();
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        stem.append(keep ? QChar(c) : QChar(QLatin1Char('_')));
    }
    return stem;
}
