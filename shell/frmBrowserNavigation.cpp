// Navigation events of the main window: the status text, recording and playback.
#include "shell/frmBrowser.h"

#include <QAction>
#include <QPushButton>

void frmBrowser::wbMyBrowser_BeforeNavigate2(const NavigationEvent &navigation)
{
    setStatusText(QStringLiteral("Going to ") + navigation.url + QStringLiteral("..."));
    cmdBookmark->setEnabled(false);
    Timer1.setInterval(1000);
    Timer1.start();
    if (!bRecordFlag || !mnuAutoRecord->isChecked())
        return;
    // Recording of form submissions comes here.
}

void frmBrowser::CreateTemporarySession(const NavigationEvent &, const QString &, const QString &, QString) {}

void frmBrowser::wbMyBrowser_DocumentComplete(const dom::Window &window, const QString &url)
{
    Q_UNUSED(window);
    Timer1.stop();
    setStatusText(QString());
    strLastUrl = url;
    cmdBookmark->setEnabled(!strLastUrl.isEmpty() && strLastUrl != QLatin1String("about:blank"));
    // The page form list and playback come here.
}

void frmBrowser::cmdFill_Click() {}
