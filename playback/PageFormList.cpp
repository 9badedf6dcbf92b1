#include "playback/PageFormList.h"

#include "playback/FormTags.h"

void BuildPageFormList(const dom::Window &window, const QString &address, qint32 &count, QStringList &addresses,
                       QStringList &actions)
{
    if (!window.document)
        return;
    const dom::Document &document = *window.document;
    if (!document.frames.isEmpty()) {
        addresses = {address};
        actions = {kFrameMarker};
        count = 1;
        return;
    }
    QString tag;
    qsizetype next = 0;
    while (FindFormTag(document.html, next, tag, next) == FormTagSearch::Found) {
        // The count may lag the arrays (it is reset without emptying them): write at the count.
        if (addresses.size() <= count)
            addresses.resize(count + 1);
        if (actions.size() <= count)
            actions.resize(count + 1);
        addresses[count] = address;
        actions[count] = GetActionFromTag(tag);
        ++count;
    }
}
