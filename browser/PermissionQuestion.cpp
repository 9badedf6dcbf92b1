// SPDX-License-Identifier: MIT
#include "browser/PermissionQuestion.h"

#include "dialogs/MessageSeam.h"

PermissionQuestion::PermissionQuestion(QWebEnginePage &page, MessageSeam &messages)
    : QObject(&page), m_page(page), m_messages(messages)
{
    connect(&page, &QWebEnginePage::featurePermissionRequested, this, &PermissionQuestion::ask);
}

QString PermissionQuestion::featureText(QWebEnginePage::Feature feature)
{
    switch (feature) {
    case QWebEnginePage::Notifications: return tr("show you notifications");
    case QWebEnginePage::Geolocation: return tr("know your location");
    case QWebEnginePage::MediaAudioCapture: return tr("use your microphone");
    case QWebEnginePage::MediaVideoCapture: return tr("use your camera");
    case QWebEnginePage::MediaAudioVideoCapture: return tr("use your camera and microphone");
    case QWebEnginePage::MouseLock: return tr("hide and hold your mouse pointer");
    case QWebEnginePage::DesktopVideoCapture: return tr("see your screen");
    case QWebEnginePage::DesktopAudioVideoCapture: return tr("see your screen and hear its sound");
    }
    return tr("use a feature of this computer");
}

void PermissionQuestion::ask(const QUrl &origin, QWebEnginePage::Feature feature)
{
    const QString site = origin.toDisplayString(QUrl::RemovePath | QUrl::StripTrailingSlash);
    const bool allowed =
        m_messages.ask(tr("The site %1 wants to %2. Allow it?").arg(site, featureText(feature)), kProgramTitle,
                       MessageSeam::Buttons::YesNo, MessageSeam::Icon::None, MessageSeam::Answer::No)
        == MessageSeam::Answer::Yes;
    m_page.setFeaturePermission(origin, feature,
                                allowed ? QWebEnginePage::PermissionGrantedByUser : QWebEnginePage::PermissionDeniedByUser);
}
