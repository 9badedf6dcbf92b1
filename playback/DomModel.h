#pragma once

// The document object model the form walker works on: a snapshot of one loaded document (and its
// frames) that the page agent sends, with the members the walker reads. Writes and clicks are not
// made here: they are collected as an ordered edit list that the agent applies in the page.
//
// Snapshot (agent -> program), one JSON object per document:
//   { "url": text, "framePath": [int, ...] (frame indexes from the top window; [] for the top),
//     "reachable": bool (false for a frame whose document cannot be read: nothing else is sent),
//     "html": documentElement.innerHTML,
//     "elements": [ { "type", "name", "value", "src": text, "checked": bool,
//                     "options": [ { "text", "value": text, "selected": bool } ] } ],
//     "forms": [ { "action": text ("[object]" when a control named "action" shadows it),
//                  "id": text, "elements": [index into "elements", ...] } ],
//     "inputs": [index into "elements", ...]   (getElementsByTagName("INPUT"), document order),
//     "frames": [ snapshot, ... ] }            (window.frames, in order)
// An element's index in "elements" is its handle: edits name it by frame path and index.
//
// Edits (program -> agent), applied in order, stopping at the first whose element is gone:
//   [ { "framePath": [int, ...], "element": int, "op": "value" | "check" | "select" | "click",
//       "value": text (op "value"), "option": int (op "select") } ]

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
    QString type;
    QString name;
    QString value;
    bool checked = false;
    QString src;
    QList<Option> options;
};

struct Form {
    QString action;
    QString id;
    QList<int> elements;  // indexes into Document::elements, in form order
};

struct Edit {
    enum class Op { Value, Check, Select, Click };
    QList<int> framePath;
    int element = -1;
    Op op = Op::Value;
    QString value;
    int option = -1;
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
    QString html;  // documentElement.innerHTML
    QList<Element> elements;
    QList<Form> forms;
    QList<int> inputs;  // getElementsByTagName("INPUT")
    QList<Window> frames;
};

Window windowFromSnapshot(const QJsonObject &snapshot);
QJsonArray editsToJson(const EditList &edits);

} // namespace dom
