#pragma once

#include "playback/DomModel.h"

#include <QString>
#include <QStringList>

// Adds the forms of the window's document to the page form list (count, addresses, actions):
// one entry per form start tag, appended; a document with frames replaces the whole list by the
// single entry kFrameMarker. A page that cannot be read adds nothing more.
void BuildPageFormList(const dom::Window &window, const QString &address, qint32 &count, QStringList &addresses,
                       QStringList &actions);

inline const QString kFrameMarker = QStringLiteral("*frame*");
