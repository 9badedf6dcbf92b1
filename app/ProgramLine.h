// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Writes "quillset: " and the line on standard error, its control characters escaped: a record's
// name, an address or a page's field names may hold some.
void printProgramLine(const QString &line);
