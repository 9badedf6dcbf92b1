#include "playback/DomModel.h"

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

Element elementFromJson(const QJsonObject &o)
{
    Element e;
    e.type = o.value(QLatin1String("type")).toString();
    e.name = o.value(QLatin1String("name")).toString();
    e.value = o.value(QLatin1String("value")).toString();
    e.checked = o.value(QLatin1String("checked")).toBool();
    e.src = o.value(QLatin1String("src")).toString();
    for (const QJsonValue &v : o.value(QLatin1String("options")).toArray()) {
        const QJsonObject option = v.toObject();
        e.options.append({option.value(QLatin1String("selected")).toBool(),
                          option.value(QLatin1String("text")).toString(),
                          option.value(QLatin1String("value")).toString()});
    }
    return e;
}

} // namespace

Window windowFromSnapshot(const QJsonObject &snapshot)
{
    Window window;
    window.url = snapshot.value(QLatin1String("url")).toString();
    window.framePath = intList(snapshot.value(QLatin1String("framePath")));
    if (!snapshot.value(QLatin1String("reachable")).toBool(true))
        return window;

    auto document = std::make_shared<Document>();
    document->url = window.url;
    document->framePath = window.framePath;
    document->html = snapshot.value(QLatin1String("html")).toString();
    const QJsonArray elements = snapshot.value(QLatin1String("elements")).toArray();
    document->elements.reserve(elements.size());
    for (const QJsonValue &v : elements)
        document->elements.append(elementFromJson(v.toObject()));
    const int elementCount = int(document->elements.size());
    auto known = [elementCount](QList<int> indexes) {
        indexes.removeIf([elementCount](int i) { return i < 0 || i >= elementCount; });
        return indexes;
    };
    for (const QJsonValue &v : snapshot.value(QLatin1String("forms")).toArray()) {
        const QJsonObject form = v.toObject();
        document->forms.append({form.value(QLatin1String("action")).toString(),
                                form.value(QLatin1String("id")).toString(),
                                known(intList(form.value(QLatin1String("elements"))))});
    }
    document->inputs = known(intList(snapshot.value(QLatin1String("inputs"))));
    for (const QJsonValue &v : snapshot.value(QLatin1String("frames")).toArray())
        document->frames.append(windowFromSnapshot(v.toObject()));
    window.document = std::move(document);
    return window;
}

QJsonArray editsToJson(const EditList &edits)
{
    static const char *const ops[] = {"value", "check", "select", "click"};
    QJsonArray out;
    for (const Edit &edit : edits) {
        QJsonObject o{{QLatin1String("framePath"), jsonOf(edit.framePath)},
                      {QLatin1String("element"), edit.element},
                      {QLatin1String("op"), QLatin1String(ops[int(edit.op)])}};
        if (edit.op == Edit::Op::Value)
            o.insert(QLatin1String("value"), edit.value);
        if (edit.op == Edit::Op::Select)
            o.insert(QLatin1String("option"), edit.option);
        out.append(o);
    }
    return out;
}

} // namespace dom
