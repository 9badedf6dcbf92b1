// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QObject>

class QAction;
class QWidget;

// The browser's keys for commands that have no menu item of their own: window-wide shortcuts,
// with the platform's standard bindings where Qt has them. Each key reports its command.
class BrowserKeys : public QObject {
    Q_OBJECT
public:
    explicit BrowserKeys(QWidget &window);

    // The platform's bindings for a standard key, with the ones users of every browser expect
    // (some platforms' schemes lack them).
    static QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const QList<QKeySequence> &expected);

signals:
    void reload();
    void escape();  // stops a load, or leaves full screen
    void back();
    void forward();
    void focusAddress();
    void find();
    void zoomIn();
    void zoomOut();
    void zoomReset();
    void closeWindow();

private:
    QAction *addKey(const QString &objectName, const QList<QKeySequence> &keys);

    QWidget &m_window;
};
