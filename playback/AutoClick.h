#pragma once

#include "playback/DomModel.h"
#include "playback/FormWalker.h"

#include <QStringList>

// Clicks the first image input of the document, with a source, that comes after a text box named
// like one of `names` (the record's field names, as the post data holds them); false when there
// is none.
bool clickImageInput(const dom::Document &document, const QStringList &names, WalkContext &context);

inline const QString kAutoClickFailedText =
    QStringLiteral("System is unable to do auto-click, please perform click manually!");
