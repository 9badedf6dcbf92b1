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

QString BuildSessionXml(const RecordSession &record)
{
    return document({element(QStringLiteral("Type"), record.Type),
                     element(QStringLiteral("Session"), record.Session),
                     element(QStringLiteral("Url"), record.Url),
                     element(QStringLiteral("Action"), record.Action),
                     element(QStringLiteral("Postdata"), record.Postdata),
                     element(QStringLiteral("Header"), record.Header),
                     element(QStringLiteral("Frame"), record.Frame)});
}

QString BuildHomeXml(const QString &address)
{
    return document({element(QStringLiteral("Type"), QStringLiteral("Home")),
                     element(QStringLiteral("Home"), address)});
}

QString GetTagValue(const QString &content, const QString &tagName)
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

void ParseSessionXml(const QString &content, RecordSession &record)
{
    record.Type = GetTagValue(content, QStringLiteral("Type"));
    if (record.Type.isEmpty())
        record.Type = QStringLiteral("Form");
    if (record.Type == QLatin1String("Home"))
        return;
    record.Session = GetTagValue(content, QStringLiteral("Session"));
    record.Url = GetTagValue(content, QStringLiteral("Url"));
    record.Action = GetTagValue(content, QStringLiteral("Action"));
    record.Postdata = GetTagValue(content, QStringLiteral("Postdata"));
    record.Header = GetTagValue(content, QStringLiteral("Header"));
    record.Frame = GetTagValue(content, QStringLiteral("Frame"));
}

bool ReadTextFile(const QString &path, QString &content)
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

FileResult WriteTextFile(const QString &path, const QString &text)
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

QString MakeSessionFileName(const QString &url)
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
