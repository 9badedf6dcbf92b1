#pragma once

#include <QString>

// What the command line does with the kept records, without a window. Each returns the exit code.

// Prints the permanent records, one a line: name, type and destination address, tab-separated.
int listRecords(const QString &dataDir);
// Plays the record of that name (or file name) and waits for the page its submission reaches.
int replayRecord(const QString &dataDir, const QString &name, int timeoutSeconds);
