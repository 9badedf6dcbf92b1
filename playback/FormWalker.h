// SPDX-License-Identifier: MIT
#pragma once

#include "playback/DomModel.h"
#include "playback/WalkContext.h"

#include <QString>

// What a walk does with the form it finds: recording reads one back, playback fills one.
enum class WalkMode { Read, Write };

// Finds the form whose action names `address` in the window's document, or in one of its frames
// (one level deep; frames that cannot be reached are skipped), and fills it (Write) or reads it
// back into `postData` (Read). Where no form's action names it, a form that the engine
// sends to that address (by itself or by one of its buttons) is the one. Of several, the one that
// holds the most recorded names; a read of a recorded submission takes the form that was sent.
// The n-th recorded value of a name goes to the n-th control of that name. True when a form was
// found and handled.
bool walkFrames(const dom::Window &window, WalkMode mode, QString &address, QString &postData, WalkContext &context);

// The same for one document; true when a form was found and handled. When none is, nothing is
// edited and the post data is not replaced.
bool walkForms(WalkMode mode, const dom::Document &document, QString &address, QString &postData, WalkContext &context);
