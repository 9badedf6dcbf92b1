// SPDX-License-Identifier: MIT
#pragma once

#include "playback/DomModel.h"
#include "playback/RenamedFields.h"
#include "records/FieldDescription.h"
#include "records/FieldList.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What a walk does with the form it finds: recording reads one back, playback fills one.
enum class WalkMode { Read, Write };

// How a matched form fits its record, as a checking walk finds it.
struct FormFit {
    QList<int> framePath;         // of the document that holds the form
    int form = -1;                // the form's index among the document's forms
    bool clicks = false;          // auto-click has something to click (or Enter to press)
    int clickTarget = -1;         // the element it clicks; -1 for a recorded click found by its description
    QStringList missingFields;    // recorded fields that no control of the form carries
    QStringList newFields;        // controls the walk would empty because the record does not know them
    QList<RenamedField> renamed;  // recorded fields found again under the page's new names
    // What each recorded field is on the page, where some were renamed or the record keeps no
    // descriptions (else empty): the descriptions an update of the record takes.
    QList<FieldDescription> found;
};

// What one walk works with and produces. The walk itself changes no document: its writes and
// clicks are collected in `edits`, in order, for the page agent to apply.
struct WalkContext {
    FieldList &fields;                                  // the record's fields, split anew by every walk
    bool &recordingArmed;                               // a Write walk that finds its form disarms recording
    bool autoClick = false;                             // the fill mode is auto click
    dom::EditList edits{};                              // writes and clicks, in order
    std::function<void(const QString &)> showStatus{};  // the status text of the main window
    // Write: where the found form is sent, as the engine resolves it: where the click sends it
    // (an image input clicked may belong to another form); without a click, any of the ways the
    // user may send it that leaves the origin of the walk's address, else the form's own.
    QString destination{};
    int form = -1;  // Write: the found form's index among its document's forms
    // Write that clicks nothing and writes no text of the record: `fit` tells how the form fits,
    // and `edits` make the fill's writes with empty texts, for the page's scripts to answer.
    bool checkOnly = false;
    FormFit fit{};
    QString recordedClick{};  // Write: the element whose click made the page send the form
    // What each field of the post data came from, one a field, in its order: Write is given the
    // record's (none for a record made before they were kept), Read tells those read back. A
    // fill looks at one only for a recorded name that no control of the form carries.
    QList<FieldDescription> descriptions{};
    // Write: the recorded fields, as indexes into `fields`, that no control of the found form
    // takes, as the fill pairs them: the n-th field of a name with the n-th control of that name
    // (an image button's click sends "name.x" and "name.y").
    QList<int> unpairedFields{};
    // Write: the names of those the user gave (the record says the field is no hidden field nor
    // button; for a field it says nothing of, one with a value), once each. While one is left the
    // form is filled but not clicked: a record that no longer fits is not sent as if it did.
    QStringList missingGiven{};
    bool sendAnyway = false;  // Write: clicks all the same, for a user who knows
    // Write: the recorded fields found again under new names.
    QList<RenamedField> renamed{};
    // Write: what each field of the post data is on the page now, one a field, when some field
    // was renamed or the record keeps no descriptions (else empty).
    QList<FieldDescription> pageDescriptions{};
};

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
