// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

// What one field of a record's post data came from on its page: the kind of control that sent
// it, and what tells that control apart when the site renames it. A record keeps one description
// a post data field, in the same order, in its optional "Fields" element; a record made before
// descriptions were kept has none, and a list shorter than the post data leaves the fields after
// its end unknown.
struct FieldDescription {
    enum class Kind { Unknown, Text, Password, TextArea, List, MultipleList, Radio, CheckBox, Hidden, Button };

    Kind kind = Kind::Unknown;
    QString optionValue{};   // a single-choice list: the value of the option sent (the post data keeps its text)
    QString id{};            // the control's id attribute
    QString label{};         // its label's text: <label for>, a wrapping label, aria-labelledby
    QString ariaLabel{};     // its aria-label attribute
    QString placeholder{};   // its placeholder attribute
    QString autocomplete{};  // its autocomplete token
    int place = -1;          // its place among the form's controls of its kind, from 0
    bool inKeyring = false;  // the value is kept in the desktop keyring; the post data holds it empty

    // A value the user gave: hidden fields and buttons are the page's own, and a site rotates them.
    bool isGiven() const { return kind != Kind::Hidden && kind != Kind::Button; }
    // A value typed into a password box.
    bool isSecret() const { return kind == Kind::Password; }

    bool operator==(const FieldDescription &) const = default;
};

// The kind of a control, from the type the form walker reads (lower case: "text", "select-one", ...).
FieldDescription::Kind fieldKindOf(const QString &controlType);

// The text of a record's "Fields" element, and back. An unknown text reads as no descriptions;
// a description's unknown keys are skipped, so later versions can add to it.
QString encodeFieldDescriptions(const QList<FieldDescription> &descriptions);
QList<FieldDescription> decodeFieldDescriptions(const QString &text);
