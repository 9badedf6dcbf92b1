// SPDX-License-Identifier: MIT
#pragma once

#include "playback/DomModel.h"
#include "playback/FormFit.h"
#include "playback/RenamedFields.h"
#include "records/FieldDescription.h"
#include "records/FieldList.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What one walk is given and what it tells back. The walk itself changes no document: its writes
// and clicks are collected in `edits`, in order, for the page agent to apply.
struct WalkContext {
    // Given.
    bool autoClick = false;  // the fill mode is auto click
    // Write that clicks nothing and writes no text of the record: `fit` tells how the form fits,
    // and `edits` make the fill's writes with empty texts, for the page's scripts to answer.
    bool checkOnly = false;
    bool sendAnyway = false;                            // Write: clicks all the same, for a user who knows
    QString recordedClick{};                            // Write: the element whose click made the page send the form
    std::function<void(const QString &)> showStatus{};  // the status text of the main window
    // What each field of the post data came from, one a field, in its order: Write is given the
    // record's (none for a record made before they were kept), Read tells those read back. A
    // fill looks at one only for a recorded name that no control of the form carries.
    QList<FieldDescription> descriptions{};

    FieldList fields{};  // the record's fields, split anew by every walk

    // Told back.
    dom::EditList edits{};  // writes and clicks, in order
    // Write: where the found form is sent, as the engine resolves it: where the click sends it
    // (an image input clicked may belong to another form); without a click, any of the ways the
    // user may send it that leaves the origin of the walk's address, else the form's own.
    QString destination{};
    int form = -1;  // Write: the found form's index among its document's forms
    FormFit fit{};  // checkOnly: how the found form fits
    // Write: the recorded fields, as indexes into `fields`, that no control of the found form
    // takes, as the fill pairs them: the n-th field of a name with the n-th control of that name
    // (an image button's click sends "name.x" and "name.y").
    QList<int> unpairedFields{};
    // Write: the names of those the user gave (the record says the field is no hidden field nor
    // button; for a field it says nothing of, one with a value), once each. While one is left the
    // form is filled but not clicked: a record that no longer fits is not sent as if it did.
    QStringList missingGiven{};
    // Write: the recorded fields found again under new names.
    QList<RenamedField> renamed{};
    // Write: what each field of the post data is on the page now, one a field, when some field
    // was renamed or the record keeps no descriptions (else empty).
    QList<FieldDescription> pageDescriptions{};
};
