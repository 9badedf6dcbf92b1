// SPDX-License-Identifier: MIT
#pragma once

#include "playback/DomModel.h"
#include "records/FieldDescription.h"
#include "records/FieldList.h"

#include <QHash>
#include <QList>
#include <QString>

// A recorded field that the page now gives another name.
struct RenamedField {
    QString recorded;  // the name the record keeps, decoded
    QString now;       // the name of the page's control that is that field

    bool operator==(const RenamedField &) const = default;
};

// The controls of a form that stand for recorded fields whose names no control carries any more.
struct RenamedFields {
    QHash<int, QString> recordedNameOf;  // element index: the lower-cased recorded name it takes
    QList<RenamedField> renamed;         // in post data order, each pair once

    bool isEmpty() const { return recordedNameOf.isEmpty(); }
    // The lower-cased name the walk pairs the control at `index` with: a recorded name it was
    // found again for, or its own.
    QString nameOf(int index, const dom::Element &element) const
    {
        return recordedNameOf.value(index, element.name.toLower());
    }
};

// Finds again, in the form, the given recorded fields whose names none of its controls carries:
// a field is the one control of its kind (a password box for a password, a text box for text, a
// list for a list, a box for a box) that agrees with its description on a strong key (the
// autocomplete token, the label, the id, the placeholder or the aria-label, case and spaces
// folded), that carries no recorded name, and that no other recorded field agrees with. No such
// control, or more than one: the field stays missing. `descriptions` are the record's, one a
// post data field; a record without them finds nothing.
RenamedFields findRenamedFields(const dom::Document &document, const dom::Form &form, const FieldList &fields,
                                const QList<FieldDescription> &descriptions);

// "pw is now passwd, user is now login", in the user's language.
QString renamedFieldsText(const QList<RenamedField> &renamed);

// The record's post data with the renamed fields under their new names, every value as it was.
QString renamedPostData(const QString &postData, const QList<RenamedField> &renamed);
