// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

// Installs on the running application the program's texts in the language of `locale`
// (quillset_<language>.qm in `folder`; the program carries its own under ":/i18n"). Without a
// translation for that language the texts stay as written. True when one was installed.
bool installProgramTranslation(const QLocale &locale = QLocale(), const QString &folder = QStringLiteral(":/i18n"));
