// SPDX-License-Identifier: MIT
#include "records/Logging.h"

#include <QUrl>

Q_LOGGING_CATEGORY(lcAgent, "quillset.agent", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRecorder, "quillset.recorder", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlayer, "quillset.player", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStorage, "quillset.storage", QtWarningMsg)
Q_LOGGING_CATEGORY(lcReplay, "quillset.replay", QtWarningMsg)
Q_LOGGING_CATEGORY(lcProxy, "quillset.proxy", QtWarningMsg)

QString loggedAddress(const QString &address)
{
    return QUrl(address).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}
