// SPDX-License-Identifier: MIT
// The program's texts in another language: a small German translation of a few captions, built
// into this test, is loaded for a German locale as the program loads its own at start, and the
// window shows those captions translated and the others as written.
#include "BrowserHarness.h"
#include "window/ProgramTranslation.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>

#include <memory>

namespace {

const QString kTestTranslations = QStringLiteral(":/test-i18n");

// The menu titles as shown, without their mnemonic marks.
QStringList menuTitles(const BrowserWindow &window)
{
    QStringList titles;
    for (const QAction *menu : window.menuBar()->actions())
        titles << QString(menu->text()).remove(u'&');
    return titles;
}

}  // namespace

class tst_Translation : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void captionsOfTheLocalesLanguage_data();
    void captionsOfTheLocalesLanguage();
};

void tst_Translation::cleanup()
{
    // A deleted translator leaves the application's texts.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
}

void tst_Translation::captionsOfTheLocalesLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("go");
    QTest::addColumn<QString>("autoClick");
    QTest::addColumn<QString>("moveToPermanent");
    QTest::addColumn<QString>("fileMenu");

    QTest::newRow("German, Germany") << QLocale(QLocale::German, QLocale::Germany) << true << "Los"
                                     << "Automatisch klicken: an"
                                     << "Dauerhaft aufbewahren"
                                     << "Datei";
    QTest::newRow("German, Austria") << QLocale(QLocale::German, QLocale::Austria) << true << "Los"
                                     << "Automatisch klicken: an"
                                     << "Dauerhaft aufbewahren"
                                     << "Datei";
    QTest::newRow("no such translation") << QLocale(QLocale::Japanese, QLocale::Japan) << false << "Go"
                                         << "Auto Click is On"
                                         << "Move Record to Permanent"
                                         << "File";
}

void tst_Translation::captionsOfTheLocalesLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, installed);
    QFETCH(QString, go);
    QFETCH(QString, autoClick);
    QFETCH(QString, moveToPermanent);
    QFETCH(QString, fileMenu);

    QCOMPARE(installProgramTranslation(locale, kTestTranslations), installed);
    BrowserHarness harness;
    BrowserWindow &window = harness.start(QStringLiteral("about:blank"));
    QCOMPARE(harness.button(QStringLiteral("goButton"))->text(), go);
    QCOMPARE(harness.button(QStringLiteral("autoClickButton"))->text(), autoClick);
    QCOMPARE(harness.button(QStringLiteral("moveToPermanentButton"))->text(), moveToPermanent);
    QCOMPARE(menuTitles(window).constFirst(), fileMenu);
    // What the translation leaves out stays as written.
    QCOMPARE(harness.button(QStringLiteral("backButton"))->text(), QStringLiteral("Back"));
    QCOMPARE(menuTitles(window).constLast(), QStringLiteral("Help"));
}

QUILLSET_E2E_MAIN(tst_Translation)

#include "tst_translation.moc"
