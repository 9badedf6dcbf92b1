// SPDX-License-Identifier: MIT
#include "playback/AutoClick.h"

#include <QCoreApplication>

QString autoClickFailedText()
{
    return QCoreApplication::translate("AutoClick", kAutoClickFailedText);
}

namespace {

// Names are compared as the post data holds them (still encoded), lower-cased.
bool isRecordedName(const QString &name, const QStringList &names)
{
    const QString lowered = name.toLower();
    for (const QString &recorded : names) {
        if (recorded.toLower() == lowered)
            return true;
    }
    return false;
}

}  // namespace

bool clickImageInput(const dom::Document &document, const QStringList &names, WalkContext &context)
{
    bool passed = false;
    for (int index : document.inputs) {
        const dom::Element &input = document.elements.at(index);
        const QString kind = input.type.toLower();
        if (kind == u"text" && !passed) {
            passed = isRecordedName(input.name, names);
        } else if (kind == u"image" && passed && !input.src.isEmpty()) {
            context.edits.append(dom::Edit{document.framePath, index, dom::Edit::Op::Click});
            context.destination = input.sendsTo;
            return true;
        }
    }
    return false;
}
