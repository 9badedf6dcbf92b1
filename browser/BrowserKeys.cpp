// SPDX-License-Identifier: MIT
#include "browser/BrowserKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace {

QList<QKeySequence> bindings(QKeySequence::StandardKey key, const QList<QKeySequence> &expected = {})
{
    return BrowserKeys::standardKeys(key, expected);
}

}  // namespace

// A bare Backspace (Back on some platforms) is left out: it would leave the page while typing in it.
QList<QKeySequence> BrowserKeys::standardKeys(QKeySequence::StandardKey key, const QList<QKeySequence> &expected)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    keys.removeAll(QKeySequence(Qt::Key_Backspace));
    for (const QKeySequence &sequence : expected) {
        if (!keys.contains(sequence))
            keys.append(sequence);
    }
    return keys;
}

BrowserKeys::BrowserKeys(QWidget &window) : QObject(&window), m_window(window)
{
    connect(addKey(QStringLiteral("reloadKey"), bindings(QKeySequence::Refresh, {Qt::Key_F5, Qt::CTRL | Qt::Key_R})),
            &QAction::triggered, this, &BrowserKeys::reload);
    connect(addKey(QStringLiteral("stopKey"), bindings(QKeySequence::Cancel, {Qt::Key_Escape})), &QAction::triggered, this,
            &BrowserKeys::escape);
    connect(addKey(QStringLiteral("backKey"), bindings(QKeySequence::Back, {Qt::ALT | Qt::Key_Left})), &QAction::triggered,
            this, &BrowserKeys::back);
    connect(addKey(QStringLiteral("forwardKey"), bindings(QKeySequence::Forward, {Qt::ALT | Qt::Key_Right})),
            &QAction::triggered, this, &BrowserKeys::forward);
    connect(addKey(QStringLiteral("addressKey"), {Qt::CTRL | Qt::Key_L, Qt::Key_F6, Qt::ALT | Qt::Key_D}),
            &QAction::triggered, this, &BrowserKeys::focusAddress);
    connect(addKey(QStringLiteral("findKey"), bindings(QKeySequence::Find, {Qt::CTRL | Qt::Key_F})), &QAction::triggered,
            this, &BrowserKeys::find);
    // Ctrl+= is the same key as Ctrl++ without Shift on most layouts.
    connect(addKey(QStringLiteral("zoomInKey"),
                   bindings(QKeySequence::ZoomIn, {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal})),
            &QAction::triggered, this, &BrowserKeys::zoomIn);
    connect(addKey(QStringLiteral("zoomOutKey"), bindings(QKeySequence::ZoomOut, {Qt::CTRL | Qt::Key_Minus})),
            &QAction::triggered, this, &BrowserKeys::zoomOut);
    connect(addKey(QStringLiteral("zoomResetKey"), {Qt::CTRL | Qt::Key_0}), &QAction::triggered, this,
            &BrowserKeys::zoomReset);
    connect(addKey(QStringLiteral("closeKey"), bindings(QKeySequence::Close, {Qt::CTRL | Qt::Key_W})), &QAction::triggered,
            this, &BrowserKeys::closeWindow);
}

QAction *BrowserKeys::addKey(const QString &objectName, const QList<QKeySequence> &keys)
{
    auto *key = new QAction(&m_window);
    key->setObjectName(objectName);
    key->setShortcuts(keys);
    key->setShortcutContext(Qt::WindowShortcut);
    m_window.addAction(key);
    return key;
}
