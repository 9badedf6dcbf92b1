// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A text as a line on a terminal may show it: every control character (C0 with tab, carriage
// return and line feed, DEL, C1) is written as JSON writes one ("\t", "\n", "\u001b"), so a name
// or an address from a page or a file can neither steer the terminal nor split a line or a
// column. Everything else, backslashes too, stays as it is, so a printed name can be given back.
QString escapeControls(const QString &text);
