// SPDX-License-Identifier: MIT
#include "window/ProgramTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

bool installProgramTranslation(const QLocale &locale, const QString &folder)
{
    // The application owns it, so it lasts as long as the texts it translates.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("quillset"), QStringLiteral("_"), folder)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}
