// SPDX-License-Identifier: MIT
#pragma once

#include "playback/DomModel.h"

#include <QFile>
#include <QJsonDocument>
#include <QStringList>
#include <QTest>

// A fixture snapshot from tests/playback/fixtures, as the page agent would send it.
inline dom::Window loadSnapshot(const QString &name)
{
    QFile file(QStringLiteral(QUILLSET_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("broken fixture %s: %s", qPrintable(name), qPrintable(error.errorString()));
    return dom::windowFromSnapshot(json.object());
}

// One line per edit, "[frame path] element op argument", so a failing comparison reads plainly.
inline QStringList describe(const dom::EditList &edits)
{
    static const char *const ops[] = {"value", "check", "select", "click", "uncheck", "clickDescribed", "submit"};
    QStringList lines;
    for (const dom::Edit &edit : edits) {
        QStringList path;
        for (int index : edit.framePath)
            path.append(QString::number(index));
        QString line = QStringLiteral("[%1] %2 %3")
                           .arg(path.join(u','), QString::number(edit.element), QLatin1String(ops[int(edit.op)]));
        if (edit.op == dom::Edit::Op::Value || edit.op == dom::Edit::Op::ClickDescribed)
            line += QStringLiteral(" \"%1\"").arg(edit.value);
        if (edit.op == dom::Edit::Op::Select)
            line += u' ' + QString::number(edit.option);
        lines.append(line);
    }
    return lines;
}

// The edits of one element only, without the frame path: "value \"x\"", "check", "select 2".
inline QStringList describeElement(const dom::EditList &edits, int element)
{
    QStringList lines;
    const QStringList all = describe(edits);
    for (int i = 0; i < edits.size(); ++i) {
        if (edits.at(i).element == element)
            lines.append(all.at(i).section(u' ', 2));
    }
    return lines;
}
