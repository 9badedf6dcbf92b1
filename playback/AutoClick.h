// SPDX-License-Identifier: MIT
#pragma once

#include "playback/DomModel.h"
#include "playback/WalkContext.h"

#include <QStringList>

// Clicks the first image input of the document, with a source, that comes after a text box named
// like one of `names` (the record's field names, as the post data holds them); false when there
// is none. The context's destination becomes where that click sends its form.
bool clickImageInput(const dom::Document &document, const QStringList &names, WalkContext &context);

inline constexpr char kAutoClickFailedText[] =
    QT_TRANSLATE_NOOP("AutoClick", "System is unable to do auto-click, please perform click manually!");
// kAutoClickFailedText in the user's language.
QString autoClickFailedText();
