// Navigation events of the main window: the status text, recording and playback.
#include "shell/frmBrowser.h"

#include "playback/FormWalker.h"
#include "playback/PageFormList.h"
#include "playback/PlaybackTrigger.h"
#include "records/AddressHelpers.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

const QString kReadMode = QStringLiteral("READ");
const QString kWriteMode = QStringLiteral("WRITE");
const QString kPlaybackMode = QStringLiteral("Playback");
const QString kFormType = QStringLiteral("Form");

} // namespace

void frmBrowser::wbMyBrowser_BeforeNavigate2(const NavigationEvent &navigation)
{
    const QString &url = navigation.url;
    setStatusText(QStringLiteral("Going to ") + url + QStringLiteral("..."));
    cmdBookmark->setEnabled(false);
    Timer1.setInterval(1000);
    Timer1.start();
    if (!bRecordFlag || !mnuAutoRecord->isChecked())
        return;

    const qsizetype listed = qMin<qsizetype>(lngPageFormCount, qMin(strPageFormUrl.size(), strPageFormAction.size()));
    if (navigation.postData.isEmpty()) {
        // A query submission; a navigation with neither a body nor a query is never one.
        const qsizetype query = url.indexOf(QLatin1Char('?'));
        if (query < 0)
            return;
        const QString action = url.left(query);
        for (qsizetype i = 0; i < listed; ++i) {
            if (strPageFormAction[i].isEmpty() || !IsSameAddress(action, strPageFormAction[i]))
                continue;
            CreateTemporarySession(navigation, strPageFormUrl[i], action, url.mid(query + 1));
            lngPageFormCount = 0;
            return;
        }
        return;
    }
    // The body is URL-encoded text: one character per byte.
    const QString postData = QString::fromLatin1(navigation.postData);
    for (qsizetype i = 0; i < listed; ++i) {
        const QString &action = strPageFormAction[i];
        if (action.isEmpty() || (!IsSameAddress(url, action) && action != kFrameMarker))
            continue;
        CreateTemporarySession(navigation, strPageFormUrl[i], url, postData);
        lngPageFormCount = 0;
        return;
    }
}

void frmBrowser::CreateTemporarySession(const NavigationEvent &navigation, const QString &pageUrl, const QString &action,
                                        QString postData)
{
    // The window is the submitting document as it stood when the user submitted it.
    QString address = action;
    WalkContext context{fieldList, bRecordFlag, false, {}, [this](const QString &text) { setStatusText(text); }};
    WalkFrames(navigation.window, kReadMode, address, postData, context);

    ++lngSessionId;
    const QString number = QString::number(lngSessionId);
    const QString key = QStringLiteral("K") + number;
    RecordSession record;
    record.Session = QStringLiteral("Session") + number;
    record.Type = kFormType;
    record.Url = pageUrl;
    record.Action = action;
    record.Postdata = postData;
    record.Header = navigation.headers;
    record.Frame = navigation.targetFrameName;
    ListView1.AddRecordItemWithKey(key, record);

    // Asked once this event has returned, so the page goes on loading while the question is open.
    QTimer::singleShot(0, this, [this, key] {
        if (m_messages.ask(QStringLiteral("A temporary record is created, do you want to view/edit it now?"),
                           kProgramTitle, MessageSeam::Buttons::YesNo)
            != MessageSeam::Answer::Yes)
            return;
        SSTab1->setCurrentIndex(1);
        const int row = ListView1.rowOfKey(key);
        if (row < 0)
            return;  // moved or deleted while the question was open
        ListView1.selectRow(row);
        cmdEdit_Click();
    });
}

void frmBrowser::wbMyBrowser_DocumentComplete(const dom::Window &window, const QString &url)
{
    Timer1.stop();
    setStatusText(QString());
    BuildPageFormList(window, url, lngPageFormCount, strPageFormUrl, strPageFormAction);
    strLastUrl = url;
    cmdBookmark->setEnabled(!strLastUrl.isEmpty() && strLastUrl != QLatin1String("about:blank"));

    if (gstrCurMode == kPlaybackMode && (mnuAutoClick->isChecked() || mnuManualClick->isChecked())
        && strLastFillUrl.toLower() != url.toLower()) {
        for (int row : PlaybackCandidateRows(lvwPermanent, url)) {
            const RecordSession record = lvwPermanent.ReadRecordItem(row);
            if (mnuPromptFill->isChecked()
                && m_messages.ask(QStringLiteral("Do you want to auto fill-in this form"),
                                  QStringLiteral("Session=") + record.Session, MessageSeam::Buttons::OkCancel)
                       != MessageSeam::Answer::Ok)
                continue;
            QString address = record.Action;
            QString postData = record.Postdata;
            WalkContext context{fieldList, bRecordFlag, mnuAutoClick->isChecked(), {},
                                [this](const QString &text) { setStatusText(text); }};
            WalkFrames(window, kWriteMode, address, postData, context);
            // Writes made before a failed read stay made, as they would in the page itself.
            wbMyBrowser->applyEdits(context.edits);
            break;
        }
    }
    strLastFillUrl = url;
}

void frmBrowser::cmdFill_Click()
{
    lngPageFormCount = 0;
    RecordSession record;
    if (!GetCurrentRecordList().ReadSelectedRecord(record)) {
        m_messages.tell(QStringLiteral("Please select a record session from the list first!"), kProgramTitle);
        return;
    }
    const QString question = record.Type == kFormType ? QStringLiteral("Do you want to go to this form?")
                                                      : QStringLiteral("Do you want to go to this address?");
    if (m_messages.ask(question, QStringLiteral("Address: ") + record.Url, MessageSeam::Buttons::YesNo)
        != MessageSeam::Answer::Yes)
        return;
    txtUrl->setText(record.Url);
    cmdPlayback_Click();
    AutoHideRecordPanel();
}
