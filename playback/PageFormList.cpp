#include "playback/PageFormList.h"

#include "playback/FormTags.h"

void PageFormList::addDocument(const dom::Window &window, const QString &address)
{
    if (!window.document)
        return;
    const dom::Document &document = *window.document;
    if (!document.frames.isEmpty()) {
        m_entries = {{address, kFrameMarker}};
        return;
    }
    QString tag;
    qsizetype next = 0;
    while (findFormTag(document.html, next, tag, next) == FormTagSearch::Found)
        m_entries.append({address, getActionFromTag(tag)});
}
