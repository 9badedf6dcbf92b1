#include "shell/PopupWindow.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

PopupWindow::PopupWindow(QWebEngineProfile *profile, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quillset"));
    address = new QLineEdit(this);
    address->setReadOnly(true);
    view = new QWebEngineView(this);
    view->setPage(new QWebEnginePage(profile, view));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(address);
    column->addWidget(view, 1);
    resize(800, 600);

    connect(page(), &QWebEnginePage::urlChanged, this, [this](const QUrl &url) { address->setText(url.toString()); });
    connect(page(), &QWebEnginePage::titleChanged, this, [this](const QString &title) {
        setWindowTitle(title.isEmpty() ? QStringLiteral("Quillset") : title + QStringLiteral(" - Quillset"));
    });
    connect(page(), &QWebEnginePage::windowCloseRequested, this, &QWidget::close);
}

QWebEnginePage *PopupWindow::page() const
{
    return view->page();
}
