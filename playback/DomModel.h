// SPDX-License-Identifier: MIT
#pragma once

// The document object model the form walker works on: a snapshot of one loaded document (and its
// frames) that the page agent sends, with the members the walker reads. Writes and clicks are not
// made here: they are collected as an ordered edit list that the agent applies in the page.
//
// Snapshot (agent -> program), one JSON object per document:
//   { "url": text, "framePath": [int, ...] (frame indexes from the top window; [] for the top),
//     "reachable": bool (false for a frame whose document is not read: another site's, or one
//                        not asked for; nothing else is sent),
//     "elements": [ { "tag": local name, "type", "name", "value", "src": text, "checked": bool,
//                     "disabled": bool,
//                     "options": [ { "text", "value": text, "selected": bool } ],
//                     "sendsTo": text (image inputs: where a click sends their own form),
//                     "id", "label", "ariaLabel", "placeholder", "autocomplete": text (optional) } ],
//     "forms": [ { "action": text ("[object]" when a control named "action" shadows it),
//                  "actionAttribute", "id": the tag's attributes as written ("" when absent),
//                  "targets": [ { "url": text, "submitter": element index or -1 } ],
//                  "elements": [index into "elements", ...] } ],
//     "inputs": [index into "elements", ...]   (getElementsByTagName("INPUT"), document order),
//     "frames": [ snapshot, ... ],             (the frame elements, in document order)
//     "submittedForm": int }                   (a recorded submission's document: the form sent)
// An element's index in "elements" is its handle: edits name it by frame path and index. A
// document read only for its completion has no "elements", and its forms none either.
//
// Edits (program -> agent), applied in order, stopping at the first whose element is gone:
//   [ { "framePath": [int, ...], "element": int,
//       "op": "value" | "check" | "select" | "click" | "uncheck" | "clickDescribed" | "submit",
//       "value": text (op "value"; op "clickDescribed": the description of the element to click,
//                      which the agent looks up in the document),
//       "option": int (op "select") } ]
// "check" and "uncheck" click a box whose state differs; "submit" sends the element's form as
// Enter in that element would.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

namespace dom {

struct Option {
    bool selected = false;
    QString text;
    QString value;
};

struct Element {
    // The kind the walker acts on: an input of a kind that HTML 4 did not know (email, search,
    // number, ...) reads as "text", the way the engines of that time showed it.
    QString type;
    QString name;
    QString value{};
    bool checked = false;
    QString src{};
    QList<Option> options{};
    bool disabled = false;  // itself or by its fieldset: it sends nothing
    // An image input: where a click on it sends the form it belongs to, which need not be the
    // form the walker matched ("" when it belongs to none).
    QString sendsTo{};
    // What tells the control apart when the site renames it: its id, the text of its label, its
    // aria-label, placeholder and autocomplete token ("" where the agent did not send them).
    QString id{};
    QString label{};
    QString ariaLabel{};
    QString placeholder{};
    QString autocomplete{};
};

// Where the engine sends a form: by itself, or by one of its submit buttons that has an action
// of its own (then `submitter` is that button's element index).
struct FormTarget {
    QString url;
    int submitter = -1;
};

struct Form {
    QString action;           // as the page reads it: resolved, or "[object]" when shadowed
    QString actionAttribute;  // the tag's action as written
    QString id;               // the tag's id
    QList<FormTarget> targets;
    // The controls that carry the form's values: its own (input, select, textarea, button) in
    // document order, then those joined to it from outside; indexes into Document::elements.
    QList<int> elements;
};

struct Edit {
    enum class Op { Value, Check, Select, Click, Uncheck, ClickDescribed, Submit };
    QList<int> framePath;
    int element = -1;
    Op op = Op::Value;
    QString value{};
    int option = -1;

    // A click of some kind, which sends the form.
    bool sends() const { return op == Op::Click || op == Op::ClickDescribed || op == Op::Submit; }
};
using EditList = QList<Edit>;

struct Document;

// A browser window: the top one or a frame's. A null document is one that cannot be reached.
struct Window {
    QString url;
    QList<int> framePath;
    std::shared_ptr<Document> document;
};

struct Document {
    QString url;
    QList<int> framePath;
    bool whole = false;      // read whole, elements and all; not only for its completion
    int submittedForm = -1;  // in a recorded submission's document: the index of the form sent
    QList<Element> elements;
    QList<Form> forms;
    QList<int> inputs;  // getElementsByTagName("INPUT")
    QList<Window> frames;
};

Window windowFromSnapshot(const QJsonObject &snapshot);
Form formFromJson(const QJsonObject &form, int elementCount);
QJsonArray editsToJson(const EditList &edits);

}  // namespace dom
