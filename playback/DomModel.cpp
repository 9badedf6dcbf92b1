// SPDX-License-Identifier: MIT
#include "playback/DomModel.h"

#include "records/AddressHelpers.h"

#include <QStringList>

namespace dom {

namespace {

QList<int> intList(const QJsonValue &value)
{
    QList<int> out;
    for (const QJsonValue &v : value.toArray())
        out.append(v.toInt(-1));
    return out;
}

QJsonArray jsonOf(const QList<int> &values)
{
    QJsonArray out;
    for (int v : values)
        out.append(v);
    return out;
}

// The input kinds of HTML 4; the walker knows no others.
bool isKnownInputKind(const QString &type)
{
    static const QStringList kinds{QStringLiteral("text"),  QStringLiteral("password"), QStringLiteral("checkbox"),
                                   QStringLiteral("radio"), QStringLiteral("submit"),   QStringLiteral("reset"),
                                   QStringLiteral("file"),  QStringLiteral("hidden"),   QStringLiteral("image"),
                                   QStringLiteral("button")};
    return kinds.contains(type, Qt::CaseInsensitive);
}

Element elementFromJson(const QJsonObject &o)
{
    Element e;
    e.type = o.value(QLatin1String("type")).toString();
    if (o.value(QLatin1String("tag")).toString() == QLatin1String("input") && !isKnownInputKind(e.type))
        e.type = QStringLiteral("text");
    e.name = o.value(QLatin1String("name")).toString();
    e.value = o.value(QLatin1String("value")).toString();
    e.checked = o.value(QLatin1String("checked")).toBool();
    e.disabled = o.value(QLatin1String("disabled")).toBool();
    e.src = o.value(QLatin1String("src")).toString();
    e.sendsTo = o.value(QLatin1String("sendsTo")).toString();
    e.id = o.value(QLatin1String("id")).toString();
    e.label = o.value(QLatin1String("label")).toString();
    e.ariaLabel = o.value(QLatin1String("ariaLabel")).toString();
    e.placeholder = o.value(QLatin1String("placeholder")).toString();
    e.autocomplete = o.value(QLatin1String("autocomplete")).toString();
    for (const QJsonValue &v : o.value(QLatin1String("options")).toArray()) {
        const QJsonObject option = v.toObject();
        e.options.append({option.value(QLatin1String("selected")).toBool(), option.value(QLatin1String("text")).toString(),
                          option.value(QLatin1String("value")).toString()});
    }
    return e;
}

// Indexes that name no element of the document are left out.
QList<int> knownElements(QList<int> indexes, int elementCount)
{
    indexes.removeIf([elementCount](int i) { return i < 0 || i >= elementCount; });
    return indexes;
}

}  // namespace

Form formFromJson(const QJsonObject &o, int elementCount)
{
    Form form;
    form.action = o.value(QLatin1String("action")).toString();
    form.actionAttribute = o.value(QLatin1String("actionAttribute")).toString();
    form.id = o.value(QLatin1String("id")).toString();
    for (const QJsonValue &v : o.value(QLatin1String("targets")).toArray()) {
        const QJsonObject target = v.toObject();
        const int submitter = target.value(QLatin1String("submitter")).toInt(-1);
        form.targets.append(
            {target.value(QLatin1String("url")).toString(), submitter >= 0 && submitter < elementCount ? submitter : -1});
    }
    form.elements = knownElements(intList(o.value(QLatin1String("elements"))), elementCount);
    return form;
}

Window windowFromSnapshot(const QJsonObject &snapshot)
{
    Window window;
    window.url = engineAddress(snapshot.value(QLatin1String("url")).toString());
    window.framePath = intList(snapshot.value(QLatin1String("framePath")));
    if (!snapshot.value(QLatin1String("reachable")).toBool(true))
        return window;

    auto document = std::make_shared<Document>();
    document->url = window.url;
    document->framePath = window.framePath;
    document->whole = snapshot.contains(QLatin1String("elements"));
    const QJsonArray elements = snapshot.value(QLatin1String("elements")).toArray();
    document->elements.reserve(elements.size());
    for (const QJsonValue &v : elements)
        document->elements.append(elementFromJson(v.toObject()));
    const int elementCount = int(document->elements.size());
    for (const QJsonValue &v : snapshot.value(QLatin1String("forms")).toArray())
        document->forms.append(formFromJson(v.toObject(), elementCount));
    document->submittedForm = snapshot.value(QLatin1String("submittedForm")).toInt(-1);
    document->inputs = knownElements(intList(snapshot.value(QLatin1String("inputs"))), elementCount);
    for (const QJsonValue &v : snapshot.value(QLatin1String("frames")).toArray())
        document->frames.append(windowFromSnapshot(v.toObject()));
    window.document = std::move(document);
    return window;
}

QJsonArray editsToJson(const EditList &edits)
{
    static const char *const ops[] = {"value", "check", "select", "click", "uncheck", "clickDescribed", "submit"};
    QJsonArray out;
    for (const Edit &edit : edits) {
        QJsonObject o{{QLatin1String("framePath"), jsonOf(edit.framePath)},
                      {QLatin1String("element"), edit.element},
                      {QLatin1String("op"), QLatin1String(ops[int(edit.op)])}};
        if (edit.op == Edit::Op::Value || edit.op == Edit::Op::ClickDescribed)
            o.insert(QLatin1String("value"), edit.value);
        if (edit.op == Edit::Op::Select)
            o.insert(QLatin1String("option"), edit.option);
        out.append(o);
    }
    return out;
}

}  // namespace dom
