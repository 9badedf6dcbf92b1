// SPDX-License-Identifier: MIT
#include "shell/PopupBlocker.h"

#include "dialogs/MessageSeam.h"
#include "shell/PopupWindow.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>

PopupBlocker::PopupBlocker(QWebEngineProfile *profile, MessageSeam &messages, QWidget *windowParent)
    : QObject(windowParent), m_profile(profile), m_messages(messages), m_windowParent(windowParent)
{
}

void PopupBlocker::handleRequest(QWebEngineNewWindowRequest &request)
{
    const bool block = m_blocking
                       || m_messages.ask(tr("Pop-up window is required, do you want to block pop-up?"), kProgramTitle,
                                         MessageSeam::Buttons::YesNo)
                              == MessageSeam::Answer::Yes;
    if (block) {
        ++m_blockedCount;
        emit statusMessage(tr("%1 Pop-up is blocked").arg(m_blockedCount));
        return;  // a request left unopened is refused
    }
    emit statusMessage(tr("Pop-up is not blocked"));
    PopupWindow *popup = newWindow();
    if (!request.requestedGeometry().isEmpty())
        popup->resize(request.requestedGeometry().size());
    request.openIn(popup->page());
    popup->show();
}

void PopupBlocker::openWindow(const QUrl &url)
{
    PopupWindow *popup = newWindow();
    popup->page()->load(url);
    popup->show();
}

PopupWindow *PopupBlocker::newWindow()
{
    auto *popup = new PopupWindow(m_profile, m_windowParent);
    connect(popup->page(), &QWebEnginePage::newWindowRequested, this, &PopupBlocker::handleRequest);
    connect(popup, &PopupWindow::openInWindowRequested, this, &PopupBlocker::openWindow);
    return popup;
}

void PopupBlocker::closeWindows()
{
    for (PopupWindow *popup : m_windowParent->findChildren<PopupWindow *>())
        popup->close();
}
