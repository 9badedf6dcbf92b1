#pragma once

#include "playback/DomModel.h"

#include <QList>
#include <QString>

// The forms of the documents completed since the list was last emptied: for each form start tag,
// the address of its page and the action as the tag writes it. Recording matches submissions
// against it.
class PageFormList {
public:
    struct Entry {
        QString pageUrl;
        QString action;  // as written in the tag (often relative, may be empty), or kFrameMarker
    };

    // Appends one entry per form start tag of the window's document; a document with frames
    // replaces the whole list by the single entry kFrameMarker. A page that cannot be read adds
    // nothing more.
    void addDocument(const dom::Window &window, const QString &address);
    void clear() { m_entries.clear(); }

    int count() const { return int(m_entries.size()); }
    const QList<Entry> &entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};

inline const QString kFrameMarker = QStringLiteral("*frame*");
