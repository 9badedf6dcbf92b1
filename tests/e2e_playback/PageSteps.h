// SPDX-License-Identifier: MIT
#pragma once

// Steps the playback and recording tests share: page scripts and record files.
#include "BrowserHarness.h"
#include "records/RecordSession.h"
#include "storage/SessionFile.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>

// Runs a script in the page's own world and returns its result.
inline QVariant runInPage(BrowserWindow &browser, const QString &script)
{
    QVariant result;
    bool answered = false;
    browser.webView().page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        answered = true;
    });
    BrowserHarness::waitUntil([&] { return answered; });
    return result;
}

inline RecordSession formRecord(const QString &name, const QString &url, const QString &action, const QString &postData)
{
    return {RecordType::Form, name,     url,
            action,           postData, QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n"),
            QString()};
}

// A permanent record, placed in the session folder before the program starts.
inline void placeRecord(BrowserHarness &harness, const QString &fileName, const RecordSession &record)
{
    harness.writeDataFile(QStringLiteral("session/") + fileName,
                          (buildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
}

// Shows the record panel as a user does, with Show Record: Auto Hide hides it after every Go.
inline bool showRecordPanel(BrowserHarness &harness)
{
    const QWidget *panel = findNamed<QWidget>(harness.browser(), QStringLiteral("recordPanel"));
    if (!panel->isVisible())
        QTest::mouseClick(harness.button(QStringLiteral("hideRecordButton")), Qt::LeftButton);
    return panel->isVisible();
}

// Clicks the record panel's tab (0 permanent, 1 temporary) on its tab bar.
inline bool clickRecordTab(BrowserHarness &harness, int index)
{
    auto *tabs = findNamed<QTabWidget>(harness.browser(), QStringLiteral("recordTabs"));
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    return tabs->currentIndex() == index;
}

// Clicks a record panel button with the mouse; false when the user could not click it.
inline bool clickRecordButton(BrowserHarness &harness, const QString &objectName)
{
    QPushButton *button = findNamed<QPushButton>(harness.browser(), objectName);
    if (!button->isVisible() || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}
