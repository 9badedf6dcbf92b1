// SPDX-License-Identifier: MIT
#include "playback/RenamedFields.h"

#include <QCoreApplication>

namespace {

QString folded(const QString &text)
{
    return text.simplified().toCaseFolded();
}

// "on" and "off" say whether the browser may fill the box, not what it holds.
QString autocompleteToken(const QString &text)
{
    const QString token = folded(text);
    return token == u"on" || token == u"off" ? QString() : token;
}

// What tells a control apart by more than its place: equal and not empty on one side and the other.
bool agrees(const FieldDescription &description, const dom::Element &element)
{
    const auto same = [](const QString &recorded, const QString &page) { return !recorded.isEmpty() && recorded == page; };
    return same(autocompleteToken(description.autocomplete), autocompleteToken(element.autocomplete))
           || same(folded(description.label), folded(element.label)) || same(description.id, element.id)
           || same(folded(description.placeholder), folded(element.placeholder))
           || same(folded(description.ariaLabel), folded(element.ariaLabel));
}

// The kinds a recorded field may be found again as: its own, and nothing that sends the page's
// own values (hidden fields, buttons).
bool isFindable(const FieldDescription &description)
{
    return description.isGiven() && description.kind != FieldDescription::Kind::Unknown;
}

}  // namespace

RenamedFields findRenamedFields(const dom::Document &document, const dom::Form &form, const FieldList &fields,
                                const QList<FieldDescription> &descriptions)
{
    RenamedFields found;
    if (descriptions.isEmpty())
        return found;
    // The fields whose names a control carries, and the controls that may take a renamed field:
    // named, sending, and of no recorded name. No recorded name is decoded for this.
    QList<bool> carried(fields.count(), false);
    QList<int> free;
    for (int index : form.elements) {
        const dom::Element &element = document.elements.at(index);
        if (element.name.isEmpty())
            continue;
        const QList<int> named = fields.fieldsOf(element.name.toLower());
        for (int field : named)
            carried[field] = true;
        if (named.isEmpty() && !element.disabled)
            free.append(index);
    }
    const qsizetype described = std::min(descriptions.size(), carried.size());
    // A field's description is looked at only once no control carries its name.
    const auto isMissing = [&](qsizetype i) {
        return !carried.at(i) && !fields.names().at(i).isEmpty() && isFindable(descriptions.at(i));
    };
    bool anyMissing = false;
    for (qsizetype i = 0; i < described && !anyMissing; ++i)
        anyMissing = isMissing(i);
    if (!anyMissing)
        return found;

    const auto kindOf = [&document](int index) { return fieldKindOf(document.elements.at(index).type.toLower()); };
    // How many recorded fields agree with each free control.
    QHash<int, int> agreeing;
    for (qsizetype i = 0; i < described; ++i) {
        if (!isFindable(descriptions.at(i)))
            continue;
        for (int index : std::as_const(free)) {
            if (kindOf(index) == descriptions.at(i).kind && agrees(descriptions.at(i), document.elements.at(index)))
                ++agreeing[index];
        }
    }
    for (qsizetype i = 0; i < described; ++i) {
        if (!isMissing(i))
            continue;
        int match = -1;
        int matches = 0;
        for (int index : std::as_const(free)) {
            if (kindOf(index) == descriptions.at(i).kind && agrees(descriptions.at(i), document.elements.at(index))) {
                match = index;
                ++matches;
            }
        }
        if (matches != 1 || agreeing.value(match) != 1 || found.recordedNameOf.contains(match))
            continue;
        const QString recordedName = decodeUrlText(fields.names().at(i));
        const QString recorded = recordedName.toLower();
        const dom::Element &control = document.elements.at(match);
        // A radio group is renamed whole: its other buttons stand for the same field.
        if (descriptions.at(i).kind == FieldDescription::Kind::Radio) {
            for (int index : std::as_const(free)) {
                const dom::Element &other = document.elements.at(index);
                if (kindOf(index) == FieldDescription::Kind::Radio && other.name.toLower() == control.name.toLower())
                    found.recordedNameOf.insert(index, recorded);
            }
        } else {
            found.recordedNameOf.insert(match, recorded);
        }
        const RenamedField pair{recordedName, control.name};
        if (!found.renamed.contains(pair))
            found.renamed.append(pair);
    }
    return found;
}

QString renamedFieldsText(const QList<RenamedField> &renamed)
{
    QStringList pairs;
    for (const RenamedField &pair : renamed)
        pairs << QCoreApplication::translate("RenamedFields", "%1 is now %2").arg(pair.recorded, pair.now);
    return pairs.join(QStringLiteral(", "));
}

QString renamedPostData(const QString &postData, const QList<RenamedField> &renamed)
{
    FieldList fields;
    fields.splitPostData(postData);
    QStringList names = fields.names();
    for (QString &name : names) {
        const QString decoded = decodeUrlText(name).toLower();
        for (const RenamedField &pair : renamed) {
            if (pair.recorded.toLower() == decoded) {
                name = encodeUrlText(pair.now);
                break;
            }
        }
    }
    return joinPostData(names, fields.values());
}
