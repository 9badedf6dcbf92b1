// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// What the command line does with the kept records, without a window. Each returns the exit code.

// Prints the permanent records, one a line: name, type and destination address, tab-separated.
int listRecords(const QString &dataDir);
// Plays the record of that name (or file name) and waits for the page its submission reaches. A
// dry run fills the form, stops before the click and prints what would be sent, and where; the
// values of password boxes only when `showValues`. A record that no longer fits its page (a field
// the user gave has no control there) is filled and not sent, unless `force`.
int replayRecord(const QString &dataDir, const QString &name, int timeoutSeconds, bool dryRun = false,
                 bool showValues = false, bool force = false);

// Checks whether the named form records (every one when none is named) still fit their pages,
// one after another, filling and sending nothing: a line (or a JSON object) for each. With
// `update`, a record whose every field was found, some under new names or without descriptions,
// takes the page's names and descriptions into its file; nothing else of it changes.
int checkRecords(const QString &dataDir, const QStringList &names, int timeoutSeconds, bool json, bool update = false);
