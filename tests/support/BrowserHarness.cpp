#include "BrowserHarness.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEnginePage>
#include <QTimer>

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

frmBrowser &BrowserHarness::start(const QString &startAddress)
{
    stop();
    m_completed.clear();
    m_browser = std::make_unique<frmBrowser>(BrowserOptions{dataDir(), startAddress}, messages);
    QObject::connect(m_browser->wbMyBrowser, &BrowserControl::DocumentComplete, m_browser.get(),
                     [this](const dom::Window &, const QString &url) { m_completed.append(url); });
    m_browser->Form_Load();
    m_browser->show();
    return *m_browser;
}

frmBrowser &BrowserHarness::restart(const QString &startAddress)
{
    return start(startAddress);
}

void BrowserHarness::stop()
{
    if (!m_browser)
        return;
    m_browser->hide();
    m_browser.reset();
    // Let the engine finish tearing the pages down before anything else starts.
    QTest::qWait(50);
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

bool BrowserHarness::clickElement(const QString &selector)
{
    QVariant centre;
    bool answered = false;
    const QString script = QStringLiteral("(function(){ const e = document.querySelector(%1); if (!e) return null;"
                                          " e.scrollIntoView({block: 'center'}); const r = e.getBoundingClientRect();"
                                          " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                               .arg(QString::fromUtf8(QJsonDocument(QJsonArray{selector}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
    m_browser->wbMyBrowser->page()->runJavaScript(script, [&](const QVariant &result) {
        centre = result;
        answered = true;
    });
    if (!waitUntil([&] { return answered; }) || centre.toList().size() != 2)
        return false;
    const qreal zoom = m_browser->wbMyBrowser->zoomFactor();
    const QPoint at(qRound(centre.toList()[0].toDouble() * zoom), qRound(centre.toList()[1].toDouble() * zoom));
    QWidget *surface = m_browser->wbMyBrowser->focusProxy();
    if (!surface)
        return false;
    // A pop-up may have taken the focus; the click is the main window's.
    m_browser->activateWindow();
    if (!QTest::qWaitForWindowActive(m_browser.get()))
        return false;
    QTest::mouseMove(surface, at);
    QTest::mouseClick(surface, Qt::LeftButton, {}, at);
    return true;
}

bool BrowserHarness::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

void BrowserHarness::onNextModal(const std::function<void(QDialog &)> &act, int timeoutMs)
{
    auto *poll = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, act, timeoutMs] {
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
