// SPDX-License-Identifier: MIT
#pragma once

// The pages the benchmarks load, and the post data a recording of each keeps. Every form posts
// to /done.
#include <QByteArray>
#include <QString>

// One form of `fields` controls: text boxes, single-choice lists and check boxes, named f0, f1, ...
QByteArray formPage(int fields);
// What recording formPage(fields) keeps after a user typed "typed N" into each text box and chose
// "Three" in each list: its first fields up to the most a record holds, lists by option text.
QString formPagePostData(int fields);

// `forms` forms of three text boxes each (a0, b0, c0, a1, ...).
QByteArray formsPage(int forms);
// The record of the last of them: a walk passes every other form first.
QString formsPagePostData(int forms);

// About `nodes` nodes (elements and text, nested divs and spans), then one small form.
QByteArray nodesPage(int nodes);

// `frames` same-origin iframes whose documents are framePath + "0", framePath + "1", ...
QByteArray framesPage(int frames, const QByteArray &framePath);
// A frame's document: one small form.
QByteArray framePage(int index);

// What recording the small form of nodesPage and framePage keeps.
QString smallFormPostData();
