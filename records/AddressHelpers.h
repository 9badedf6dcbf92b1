// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Pure text functions on web addresses; they leave their arguments as they are.

// The part after the last "/", or the whole text when it has none (not lower-cased).
QString getLastPart(const QString &text);
// The lower-cased last part of the address without its query; for a bare host, the host.
QString getPageName(const QString &address);
// True when both name the same page: equal ignoring letter case, or equal non-empty page names.
bool isSameAddress(const QString &first, const QString &second);
// True when a form that the engine sends to `target` is sent to `address`: the same page, the
// address's fragment aside, and the target's query not counted (a query submission replaces it).
bool isSameTarget(const QString &address, const QString &target);
// The address written as the program writes every address the engine gives it: parsed tolerantly
// and fully encoded, so that the "|" a document's own address keeps raw in its query reads "%7C"
// as in the engine's navigations. Text that is no address stays as it is.
QString engineAddress(const QString &address);
// The port an address of the (lower-case) scheme has when it names none; -1 when the scheme has none.
int defaultPort(const QString &scheme);
// The host of an address as the user is shown it: with its port when that is not the scheme's
// own, without any user info. An address without a host is shown as it is.
QString displayHost(const QString &address);
// True when both are absolute addresses of one origin: the same scheme, host and port, a port
// left out being the scheme's own. Recorded values go only where this holds; page names never
// decide it. Local files are of one origin with each other, addresses without a host of none.
bool isSameOrigin(const QString &first, const QString &second);
