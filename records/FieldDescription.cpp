// SPDX-License-Identifier: MIT
#include "records/FieldDescription.h"

#include <QUrl>

#include <algorithm>

namespace {

using Kind = FieldDescription::Kind;

struct KindName {
    Kind kind;
    QLatin1StringView name;
};

// The names a description stores its kind by; they never change, stored files hold them.
constexpr KindName kKindNames[] = {
    {Kind::Text, QLatin1StringView("text")},
    {Kind::Password, QLatin1StringView("password")},
    {Kind::TextArea, QLatin1StringView("textarea")},
    {Kind::List, QLatin1StringView("list")},
    {Kind::MultipleList, QLatin1StringView("multiple")},
    {Kind::Radio, QLatin1StringView("radio")},
    {Kind::CheckBox, QLatin1StringView("checkbox")},
    {Kind::Hidden, QLatin1StringView("hidden")},
    {Kind::Button, QLatin1StringView("button")},
};

QLatin1StringView nameOfKind(Kind kind)
{
    for (const KindName &entry : kKindNames) {
        if (entry.kind == kind)
            return entry.name;
    }
    return {};
}

Kind kindOfName(QStringView name)
{
    for (const KindName &entry : kKindNames) {
        if (name == entry.name)
            return entry.kind;
    }
    return Kind::Unknown;
}

QString percentEncoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString percentDecoded(QStringView text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString encodeDescription(const FieldDescription &description)
{
    QStringList pairs;
    const auto add = [&pairs](QLatin1StringView key, const QString &value) {
        if (!value.isEmpty())
            pairs.append(key + u'=' + percentEncoded(value));
    };
    add(QLatin1StringView("kind"), nameOfKind(description.kind));
    add(QLatin1StringView("option"), description.optionValue);
    add(QLatin1StringView("id"), description.id);
    add(QLatin1StringView("label"), description.label);
    add(QLatin1StringView("aria"), description.ariaLabel);
    add(QLatin1StringView("placeholder"), description.placeholder);
    add(QLatin1StringView("autocomplete"), description.autocomplete);
    if (description.place >= 0)
        add(QLatin1StringView("place"), QString::number(description.place));
    if (description.inKeyring)
        add(QLatin1StringView("keyring"), QStringLiteral("1"));
    return pairs.join(u'&');
}

FieldDescription decodeDescription(const QString &text)
{
    FieldDescription description;
    for (QStringView pair : QStringView(text).split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        const QStringView key = equals < 0 ? pair : pair.first(equals);
        const QString value = equals < 0 ? QString() : percentDecoded(pair.sliced(equals + 1));
        if (key == u"kind") {
            description.kind = kindOfName(value);
        } else if (key == u"option") {
            description.optionValue = value;
        } else if (key == u"id") {
            description.id = value;
        } else if (key == u"label") {
            description.label = value;
        } else if (key == u"aria") {
            description.ariaLabel = value;
        } else if (key == u"placeholder") {
            description.placeholder = value;
        } else if (key == u"autocomplete") {
            description.autocomplete = value;
        } else if (key == u"place") {
            bool ok = false;
            const int place = value.toInt(&ok);
            description.place = ok && place >= 0 ? place : -1;
        } else if (key == u"keyring") {
            description.inKeyring = value == u"1";
        }
    }
    return description;
}

}  // namespace

FieldDescription::Kind fieldKindOf(const QString &controlType)
{
    if (controlType == u"password")
        return Kind::Password;
    if (controlType == u"textarea")
        return Kind::TextArea;
    if (controlType == u"select-one")
        return Kind::List;
    if (controlType == u"select-multiple")
        return Kind::MultipleList;
    if (controlType == u"radio")
        return Kind::Radio;
    if (controlType == u"checkbox")
        return Kind::CheckBox;
    if (controlType == u"hidden")
        return Kind::Hidden;
    if (controlType == u"submit" || controlType == u"image" || controlType == u"button" || controlType == u"reset")
        return Kind::Button;
    // The walker reads every input kind it does not know as text.
    if (controlType == u"text")
        return Kind::Text;
    return Kind::Unknown;
}

// Each description is percent-encoded whole, so the "&" between descriptions never meets one of
// its own; an unknown field stands as an empty entry and keeps the places of those after it.
QString encodeFieldDescriptions(const QList<FieldDescription> &descriptions)
{
    if (std::all_of(descriptions.cbegin(), descriptions.cend(),
                    [](const FieldDescription &d) { return d == FieldDescription(); }))
        return {};
    QStringList entries;
    entries.reserve(descriptions.size());
    for (const FieldDescription &description : descriptions)
        entries.append(percentEncoded(encodeDescription(description)));
    return entries.join(u'&');
}

QList<FieldDescription> decodeFieldDescriptions(const QString &text)
{
    QList<FieldDescription> descriptions;
    if (text.isEmpty())
        return descriptions;
    for (QStringView entry : QStringView(text).split(u'&'))
        descriptions.append(decodeDescription(percentDecoded(entry)));
    return descriptions;
}
