// SPDX-License-Identifier: MIT
#include "app/StartAddress.h"

#include <QFileInfo>
#include <QUrl>

QString startAddressFromArgument(const QString &argument, const QString &workingDirectory)
{
    const QUrl url = QUrl::fromUserInput(argument, workingDirectory);
    if (url.isLocalFile() && QFileInfo::exists(url.toLocalFile()))
        return url.toString();
    return argument;
}
