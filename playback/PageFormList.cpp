// SPDX-License-Identifier: MIT
#include "playback/PageFormList.h"

void PageFormList::addDocument(const dom::Window &window, const QString &address)
{
    if (!window.document)
        return;
    const dom::Document &document = *window.document;
    // A page with frames (today nearly every page: adverts, captchas) replaces the list by its
    // marker, and its own forms follow it.
    if (!document.frames.isEmpty())
        m_entries = {{address, kFrameMarker, {}}};
    addForms(address, document.forms);
}

void PageFormList::addWindow(const dom::Window &window)
{
    if (window.document) {
        for (const dom::Window &frame : window.document->frames)
            addWindow(frame);
    }
    addDocument(window, window.url);
}

void PageFormList::addForms(const QString &address, const QList<dom::Form> &forms)
{
    for (const dom::Form &form : forms)
        m_entries.append({address, form.actionAttribute, form.targets});
}
