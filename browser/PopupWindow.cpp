// SPDX-License-Identifier: MIT
#include "browser/PopupWindow.h"

#include "browser/AuthenticationDialog.h"
#include "browser/CertificateGuard.h"
#include "browser/CertificateRefusal.h"
#include "browser/PageContextMenu.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

PopupWindow::PopupWindow(QWebEngineProfile *profile, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quillset"));
    m_address = new QLineEdit(this);
    m_address->setObjectName(QStringLiteral("popupAddress"));
    m_address->setReadOnly(true);
    m_view = new QWebEngineView(this);
    m_page = new WebPage(profile, m_view);
    m_view->setPage(m_page);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(m_address);
    column->addWidget(m_view, 1);
    resize(800, 600);

    connect(page(), &QWebEnginePage::urlChanged, this, [this](const QUrl &url) { m_address->setText(url.toString()); });
    connect(page(), &QWebEnginePage::titleChanged, this, [this](const QString &title) {
        setWindowTitle(title.isEmpty() ? QStringLiteral("Quillset") : tr("%1 - Quillset").arg(title));
    });
    connect(page(), &QWebEnginePage::windowCloseRequested, this, &QWidget::close);
    connect(new PageContextMenu(*m_view), &PageContextMenu::openInWindowRequested, this,
            &PopupWindow::openInWindowRequested);
    // A pop-up is often a sign-in window: it signs in and asks about certificates as the main
    // window does. Nothing is ever filled in it.
    AuthenticationDialog::answerSignInsOf(*page(), *this);
    new CertificateRefusal(*page(), *new CertificateGuard(*page(), *this));
}

WebPage *PopupWindow::page() const
{
    return m_page;
}
