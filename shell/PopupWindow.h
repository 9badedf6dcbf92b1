// SPDX-License-Identifier: MIT
#pragma once

#include "shell/WebPage.h"

#include <QWidget>

class QLineEdit;
class QWebEngineProfile;
class QWebEngineView;

// A plain browser window for a pop-up the user let open: its own read-only address line and
// close box. Closing it closes only it.
class PopupWindow : public QWidget {
    Q_OBJECT
public:
    PopupWindow(QWebEngineProfile *profile, QWidget *parent);

    WebPage *page() const;

private:
    QLineEdit *m_address = nullptr;
    QWebEngineView *m_view = nullptr;
    WebPage *m_page = nullptr;
};
