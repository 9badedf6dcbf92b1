// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// The program's own URL scheme: pages shipped inside the program (the built-in home page).
inline const QByteArray kProgramScheme = QByteArrayLiteral("quillset");

// Prepares the web engine; must run before the QApplication is created.
void prepareWebEngine();
