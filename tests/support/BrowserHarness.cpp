// SPDX-License-Identifier: MIT
#include "BrowserHarness.h"

#include "OwnHome.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

namespace {

// Every test with a browser runs in a home of its own, also when started by hand.
const OwnHome ownHome;

}  // namespace

BrowserHarness::BrowserHarness()
{
    QVERIFY2(m_dataDir.isValid(), "no temporary data folder");
}

BrowserHarness::~BrowserHarness()
{
    stop();
}

QString BrowserHarness::sessionDir() const
{
    return QDir(dataDir()).filePath(QStringLiteral("session"));
}

void BrowserHarness::writeDataFile(const QString &relativePath, const QByteArray &content) const
{
    const QString path = QDir(dataDir()).filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write test file %s", qPrintable(path));
}

BrowserWindow &BrowserHarness::start(const QString &startAddress)
{
    stop();
    m_completed.clear();
    // As the program does: the window holds its data folder for its run.
    m_folderLock = std::make_unique<DataFolderLock>(dataDir());
    if (m_folderLock->lockForWindow() != DataFolderLock::Result::Taken)
        qFatal("the data folder %s is in use", qPrintable(dataDir()));
    m_profile = createBrowserProfile(dataDir());
    m_browser = std::make_unique<BrowserWindow>(BrowserOptions{dataDir(), startAddress, secretStore}, *m_profile, messages);
    QObject::connect(&m_browser->webView(), &WebView::documentCompleted, m_browser.get(),
                     [this](const dom::Window &, const QString &url) { m_completed.append(url); });
    m_browser->start();
    m_browser->show();
    return *m_browser;
}

QPushButton *BrowserHarness::button(const QString &objectName)
{
    return findNamed<QPushButton>(*m_browser, objectName);
}

QAction *BrowserHarness::menuItem(const QString &objectName)
{
    return findNamed<QAction>(*m_browser, objectName);
}

QLineEdit *BrowserHarness::addressBox()
{
    return findNamed<QLineEdit>(*m_browser, QStringLiteral("addressBox"));
}

void BrowserHarness::go(const QString &address)
{
    QLineEdit *box = addressBox();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, address);
    QTest::mouseClick(button(QStringLiteral("goButton")), Qt::LeftButton);
}

BrowserWindow &BrowserHarness::restart(const QString &startAddress)
{
    return start(startAddress);
}

void BrowserHarness::stop()
{
    if (!m_browser)
        return;
    m_browser->hide();
    m_browser.reset();
    m_profile.reset();
    // Let the engine finish tearing the pages down before anything else starts.
    runEventsFor(50);
    m_folderLock.reset();
}

bool BrowserHarness::waitForDocument(const QUrl &url, int timeoutMs)
{
    const auto take = [this, &url] {
        for (qsizetype i = 0; i < m_completed.size(); ++i) {
            if (QUrl(m_completed[i]).adjusted(QUrl::NormalizePathSegments) == url.adjusted(QUrl::NormalizePathSegments)) {
                m_completed.remove(0, i + 1);
                return true;
            }
        }
        return false;
    };
    if (waitUntil(take, timeoutMs))
        return true;
    qWarning("no document completed at %s; completed: %s", qPrintable(url.toString()),
             qPrintable(m_completed.join(QStringLiteral(", "))));
    return false;
}

bool BrowserHarness::clickElement(const QString &selector, Qt::MouseButton button)
{
    QWebEnginePage *page = m_browser->webView().page();
    const auto run = [page](const QString &script) {
        QVariant value;
        bool answered = false;
        // A world of the harness's own: the page's scripts see nothing of it.
        page->runJavaScript(script, QWebEngineScript::UserWorld, [&](const QVariant &result) {
            value = result;
            answered = true;
        });
        return waitUntil([&] { return answered; }) ? value : QVariant();
    };
    const QString quoted =
        QString::fromUtf8(QJsonDocument(QJsonArray{selector}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    // The engine routes a click only once a frame showing the element at its place was drawn.
    const QVariant found = run(QStringLiteral("(function(){ const e = document.querySelector(%1); if (!e) return false;"
                                              " e.scrollIntoView({block: 'center'}); window.__harnessDrawn = false;"
                                              " requestAnimationFrame(() => requestAnimationFrame(() => {"
                                              " window.__harnessDrawn = true; })); return true; })()")
                                   .arg(quoted));
    if (!found.toBool())
        return false;
    if (!waitUntil([&] { return run(QStringLiteral("window.__harnessDrawn === true")).toBool(); }))
        return false;
    const QVariantList centre =
        run(QStringLiteral("(function(){ const r = document.querySelector(%1).getBoundingClientRect();"
                           " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                .arg(quoted))
            .toList();
    if (centre.size() != 2)
        return false;
    const qreal zoom = m_browser->webView().zoomFactor();
    const QPoint at(qRound(centre[0].toDouble() * zoom), qRound(centre[1].toDouble() * zoom));
    QWidget *surface = m_browser->webView().focusProxy();
    if (!surface)
        return false;
    // A pop-up may have taken the focus; the click is the main window's.
    m_browser->activateWindow();
    if (!QTest::qWaitForWindowActive(m_browser.get()))
        return false;
    QTest::mouseMove(surface, at);
    QTest::mouseClick(surface, button, {}, at);
    return true;
}

bool BrowserHarness::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Wakes the wait at the deadline, should no other event come.
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.start(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void BrowserHarness::runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BrowserHarness::onNextModal(const std::function<void(QDialog &)> &act, int timeoutMs)
{
    auto *poll = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, act, timeoutMs] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        const bool expired = clock->elapsed() > timeoutMs;
        if (!dialog && !expired)
            return;
        poll->stop();
        poll->deleteLater();
        delete clock;
        if (dialog)
            act(*dialog);
    });
    poll->start(20);
}
