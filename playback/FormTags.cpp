#include "playback/FormTags.h"

namespace {

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// "id=" followed by the id, or by the id in quotes (then it must be the whole value).
bool tagCarriesId(const QString &tag, const QString &id)
{
    const QLatin1String marker("id=");
    for (qsizetype p = tag.indexOf(marker, 0, Qt::CaseInsensitive); p != -1;
         p = tag.indexOf(marker, p + 1, Qt::CaseInsensitive)) {
        const QStringView rest = QStringView(tag).mid(p + marker.size());
        if (rest.startsWith(id, Qt::CaseInsensitive))
            return true;
        if (!rest.isEmpty() && isQuote(rest.front()) && rest.mid(1).startsWith(id, Qt::CaseInsensitive)
            && rest.mid(1 + id.size()).startsWith(rest.front()))
            return true;
    }
    return false;
}

} // namespace

FormTagSearch findFormTag(const QString &html, qsizetype from, QString &tag, qsizetype &next)
{
    const QLatin1String opening("<form ");
    const qsizetype start = html.indexOf(opening, from, Qt::CaseInsensitive);
    if (start == -1)
        return FormTagSearch::None;
    const qsizetype close = html.indexOf(u'>', start + opening.size());
    if (close == -1)
        return FormTagSearch::Unclosed;
    tag = html.mid(start, close - start + 1);
    next = close + 1;
    return FormTagSearch::Found;
}

QString getActionFromTag(const QString &tag)
{
    const QLatin1String marker("action=");
    const qsizetype found = tag.indexOf(marker, 0, Qt::CaseInsensitive);
    if (found == -1)
        return {};
    const qsizetype s = found + marker.size();
    if (s < tag.size() && isQuote(tag.at(s))) {
        const qsizetype closing = tag.indexOf(tag.at(s), s + 1);
        if (closing != -1)
            return tag.mid(s + 1, closing - s - 1);
    }
    qsizetype end = tag.indexOf(u' ', s);
    if (end == -1)
        end = tag.indexOf(u'>', s);
    if (end == -1)
        return {};
    return tag.mid(s, end - s);
}

QString getActionById(const QString &html, const QString &id, bool *unclosedTag)
{
    QString tag;
    qsizetype next = 0;
    for (;;) {
        switch (findFormTag(html, next, tag, next)) {
        case FormTagSearch::None:
            return {};
        case FormTagSearch::Unclosed:
            if (unclosedTag)
                *unclosedTag = true;
            return {};
        case FormTagSearch::Found:
            if (id.isEmpty() || tagCarriesId(tag, id))
                return getActionFromTag(tag);
            break;
        }
    }
}
