// SPDX-License-Identifier: MIT
#pragma once

#include "playback/DomModel.h"

#include <QList>
#include <QString>

// The forms of the documents completed since the list was last emptied, in the order they were
// found: for each form, the address of its page, the action its tag writes, and the addresses the
// engine sends it to. Recording matches submissions against it.
class PageFormList {
public:
    struct Entry {
        QString pageUrl;
        QString action;  // as written in the tag (often relative, may be empty), or kFrameMarker
        QList<dom::FormTarget> targets;
    };

    // Appends the forms of the window's document; a document with frames first replaces the whole
    // list by the entry kFrameMarker. A document that cannot be read adds nothing.
    void addDocument(const dom::Window &window, const QString &address);
    // Appends a window read whole after it completed: its frames' documents, deepest first, then
    // its own, as their completions would have been added.
    void addWindow(const dom::Window &window);
    // Appends forms that appeared in a document of that address after it completed.
    void addForms(const QString &address, const QList<dom::Form> &forms);
    void clear() { m_entries.clear(); }

    int count() const { return int(m_entries.size()); }
    const QList<Entry> &entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};

inline const QString kFrameMarker = QStringLiteral("*frame*");
