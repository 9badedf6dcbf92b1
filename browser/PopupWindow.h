// SPDX-License-Identifier: MIT
#pragma once

#include "browser/WebPage.h"

#include <QWidget>

class QLineEdit;
class QUrl;
class QWebEngineProfile;
class QWebEngineView;

// A plain browser window for a pop-up the user let open: its own read-only address line and
// close box. Closing it closes only it.
class PopupWindow : public QWidget {
    Q_OBJECT
public:
    PopupWindow(QWebEngineProfile *profile, QWidget *parent);

    WebPage *page() const;

signals:
    // The user asked for a link of the page in a window of its own.
    void openInWindowRequested(const QUrl &url);

private:
    QLineEdit *m_address = nullptr;
    QWebEngineView *m_view = nullptr;
    WebPage *m_page = nullptr;
};
