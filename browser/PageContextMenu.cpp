// SPDX-License-Identifier: MIT
#include "browser/PageContextMenu.h"

#include <QMenu>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineView>

PageContextMenu::PageContextMenu(QWebEngineView &view) : QObject(&view), m_view(view)
{
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view, &QWidget::customContextMenuRequested, this, &PageContextMenu::show);
}

void PageContextMenu::show(const QPoint &position)
{
    QMenu *menu = m_view.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *viewSource = m_view.pageAction(QWebEnginePage::ViewSource);
    const QList<QAction *> opening{m_view.pageAction(QWebEnginePage::OpenLinkInNewWindow),
                                   m_view.pageAction(QWebEnginePage::OpenLinkInNewTab),
                                   m_view.pageAction(QWebEnginePage::OpenLinkInNewBackgroundTab), viewSource};
    qsizetype linkItems = -1;  // where the first of a link's items left out stood
    const QList<QAction *> items = menu->actions();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (!opening.contains(items.at(i)))
            continue;
        if (linkItems < 0 && items.at(i) != viewSource)
            linkItems = i;
        menu->removeAction(items.at(i));
    }
    QAction *linkPlace = nullptr;  // the item the new one goes before; none: at the end
    for (qsizetype i = linkItems + 1; linkItems >= 0 && i < items.size() && !linkPlace; ++i) {
        if (!opening.contains(items.at(i)))
            linkPlace = items.at(i);
    }
    const QUrl link = m_view.lastContextMenuRequest() ? m_view.lastContextMenuRequest()->linkUrl() : QUrl();
    if (link.isValid()) {
        auto *open = new QAction(tr("Open Link in New &Window"), menu);
        open->setObjectName(QStringLiteral("openLinkInWindow"));
        connect(open, &QAction::triggered, this, [this, link] { emit openInWindowRequested(link); });
        menu->insertAction(linkPlace, open);
    }
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->popup(m_view.mapToGlobal(position));
}
