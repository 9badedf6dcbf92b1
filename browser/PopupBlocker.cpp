// SPDX-License-Identifier: MIT
#include "browser/PopupBlocker.h"

#include "browser/PopupWindow.h"
#include "browser/WebPage.h"
#include "dialogs/MessageSeam.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>

PopupBlocker::PopupBlocker(QWebEngineProfile *profile, MessageSeam &messages, QWidget *windowParent)
    : QObject(windowParent), m_profile(profile), m_messages(messages), m_windowParent(windowParent)
{
}

void PopupBlocker::handleRequest(QWebEngineNewWindowRequest &request, const QWebEnginePage &opener)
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
    PopupWindow *popup = newWindow(opener);
    if (!request.requestedGeometry().isEmpty())
        popup->resize(request.requestedGeometry().size());
    request.openIn(popup->page());
    popup->show();
}

void PopupBlocker::openWindow(const QUrl &url, const QWebEnginePage &opener)
{
    PopupWindow *popup = newWindow(opener);
    popup->page()->load(url);
    popup->show();
}

PopupWindow *PopupBlocker::newWindow(const QWebEnginePage &opener)
{
    auto *popup = new PopupWindow(m_profile, m_windowParent);
    WebPage *page = popup->page();
    if (const auto *filled = qobject_cast<const WebPage *>(&opener))
        page->guardSubmissions(filled->guardedAction());
    connect(page, &QWebEnginePage::newWindowRequested, this,
            [this, page](QWebEngineNewWindowRequest &next) { handleRequest(next, *page); });
    connect(popup, &PopupWindow::openInWindowRequested, this, [this, page](const QUrl &url) { openWindow(url, *page); });
    connect(page, &WebPage::submissionRefused, this,
            [this](const QUrl &url) { emit sendRefused(url.toString(QUrl::FullyEncoded)); });
    return popup;
}

void PopupBlocker::closeWindows()
{
    for (PopupWindow *popup : m_windowParent->findChildren<PopupWindow *>())
        popup->close();
}
