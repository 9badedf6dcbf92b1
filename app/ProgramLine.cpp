// SPDX-License-Identifier: MIT
#include "app/ProgramLine.h"

#include "records/TerminalText.h"

#include <QTextStream>

void printProgramLine(const QString &line)
{
    QTextStream(stderr) << "quillset: " << escapeControls(line) << Qt::endl;
}
