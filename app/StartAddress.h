// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The start address for an address given on the command line: a path (or file: address) that names
// something on disk becomes that file's address, with a relative path taken from workingDirectory;
// anything else comes back as given, for the address box to show and Go to read.
QString startAddressFromArgument(const QString &argument, const QString &workingDirectory);
