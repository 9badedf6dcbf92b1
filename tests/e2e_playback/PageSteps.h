#pragma once

// Steps the playback and recording tests share: page scripts, record files, Go.
#include "BrowserHarness.h"
#include "records/RecordSession.h"
#include "storage/SessionFile.h"

#include <QLineEdit>
#include <QVariant>

// Runs a script in the page's own world and returns its result.
inline QVariant runInPage(frmBrowser &browser, const QString &script)
{
    QVariant result;
    bool answered = false;
    browser.wbMyBrowser->page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        answered = true;
    });
    BrowserHarness::waitUntil([&] { return answered; });
    return result;
}

inline RecordSession formRecord(const QString &name, const QString &url, const QString &action, const QString &postData)
{
    return {QStringLiteral("Form"), name, url, action, postData,
            QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n"), QString()};
}

// A permanent record, placed in the session folder before the program starts.
inline void placeRecord(BrowserHarness &harness, const QString &fileName, const RecordSession &record)
{
    harness.writeDataFile(QStringLiteral("session/") + fileName, (BuildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
}

// The address typed into the address box, then Go.
inline void go(frmBrowser &browser, const QString &address)
{
    browser.txtUrl->setText(address);
    browser.cmdPlayback_Click();
}
