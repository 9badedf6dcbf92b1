// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QWebEnginePage>

class MessageSeam;

// Answers what a page asks leave for (location, notifications, camera, microphone, the screen,
// the mouse pointer): the user is asked, naming the site and what it wants, and anything but Yes
// denies it: No is the default, and Esc or closing the question is a no. Nothing is remembered beyond the page's own run.
class PermissionQuestion : public QObject {
    Q_OBJECT
public:
    PermissionQuestion(QWebEnginePage &page, MessageSeam &messages);

    // What a feature lets a site do, as the question names it.
    static QString featureText(QWebEnginePage::Feature feature);

private:
    void ask(const QUrl &origin, QWebEnginePage::Feature feature);

    QWebEnginePage &m_page;
    MessageSeam &m_messages;
};
