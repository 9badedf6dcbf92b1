// SPDX-License-Identifier: MIT
#include "window/ProgramIcon.h"

static void initIconResource()
{
    Q_INIT_RESOURCE(icons);
}

QIcon programIcon()
{
    initIconResource();
    return QIcon(QStringLiteral(":/icons/io.github.quillset.Quillset.png"));
}
