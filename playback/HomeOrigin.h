// SPDX-License-Identifier: MIT
#pragma once

#include "playback/DomModel.h"

#include <QString>

// Where a record's values may go: back to the site they were recorded on, and nowhere else. Both
// gates compare origins (scheme, host, port) of addresses the engine really uses, never page
// names: those tell which form a submission came from, not where a secret may be sent.

// True when a document now at `documentUrl`, in a page whose top document is at `topUrl`, may
// receive the values of a record made on the page at `recordUrl`: all three share one origin.
bool fillsAtHome(const QString &recordUrl, const QString &documentUrl, const QString &topUrl);

// The window with only the documents of the record page's origin; the others are left out, as if
// they could not be reached, so a walk never fills them.
dom::Window homeDocuments(const dom::Window &window, const QString &recordUrl);

// True when a form that the engine sends to `destination` goes where the record was sent: to the
// origin of its Action.
bool sendsHome(const QString &destination, const QString &recordAction);
