// SPDX-License-Identifier: MIT
#pragma once

#include "playback/RenamedFields.h"
#include "records/FieldDescription.h"

#include <QList>
#include <QStringList>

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
