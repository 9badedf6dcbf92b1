// SPDX-License-Identifier: MIT
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The source folders from the bottom up: a folder includes its own headers and those of the
// folders before it, never one after it.
const QStringList kLayers{QStringLiteral("records"),  QStringLiteral("storage"), QStringLiteral("keyring"),
                          QStringLiteral("playback"), QStringLiteral("dialogs"), QStringLiteral("settings"),
                          QStringLiteral("agent"),    QStringLiteral("browser"), QStringLiteral("session"),
                          QStringLiteral("window"),   QStringLiteral("app")};

// Folders that hold no part of the program.
const QStringList kOutside{QStringLiteral("tests"), QStringLiteral("bench"),   QStringLiteral("data"),
                           QStringLiteral("docs"),  QStringLiteral("scripts"), QStringLiteral("translations")};

// One include of a source under `root`, by the folder it names.
struct Include {
    QString file;  // relative to root
    int line = 0;
    QString folder;
    QString text;
};

static QList<Include> includesOf(const QString &root, const QString &layer)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([A-Za-z_]+)/([^"]+)\")"));
    QList<Include> found;
    const QDir top(root);
    QDirIterator it(top.filePath(layer), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("cannot read %s", qPrintable(path));
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            const auto match = include.match(QString::fromUtf8(file.readLine()));
            if (match.hasMatch())
                found.append(
                    {top.relativeFilePath(path), line, match.captured(1), match.captured(1) + u'/' + match.captured(2)});
        }
    }
    return found;
}

// What a folder's sources include against the order: a folder after it, or one the order leaves out.
static QStringList misplacedIncludes(const QString &root, const QString &layer)
{
    QStringList misplaced;
    const qsizetype rank = kLayers.indexOf(layer);
    for (const Include &include : includesOf(root, layer)) {
        const qsizetype included = kLayers.indexOf(include.folder);
        if (included > rank)
            misplaced.append(
                QStringLiteral("%1:%2 includes %3, a layer above").arg(include.file).arg(include.line).arg(include.text));
        else if (included < 0)
            misplaced.append(
                QStringLiteral("%1:%2 includes %3, of no layer").arg(include.file).arg(include.line).arg(include.text));
    }
    return misplaced;
}

class tst_Layers : public QObject {
    Q_OBJECT
private slots:
    void noIncludePointsUp_data();
    void noIncludePointsUp();
    void everyFolderIsALayer();
    void findsMisplacedIncludes_data();
    void findsMisplacedIncludes();
};

void tst_Layers::noIncludePointsUp_data()
{
    QTest::addColumn<QString>("layer");
    for (const QString &layer : kLayers)
        QTest::newRow(qPrintable(layer)) << layer;
}

void tst_Layers::noIncludePointsUp()
{
    QFETCH(QString, layer);
    QVERIFY2(QDir(QStringLiteral(QUILLSET_SOURCE_DIR)).exists(layer), qPrintable(layer + QStringLiteral(" is gone")));
    const QStringList misplaced = misplacedIncludes(QStringLiteral(QUILLSET_SOURCE_DIR), layer);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(u'\n')));
}

// A new folder of sources takes its place in the order, or its includes are never checked.
void tst_Layers::everyFolderIsALayer()
{
    const QDir top(QStringLiteral(QUILLSET_SOURCE_DIR));
    for (const QString &folder : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder.startsWith(u'.') || kOutside.contains(folder) || kLayers.contains(folder))
            continue;
        QDir dir(top.filePath(folder));
        if (!dir.exists(QStringLiteral("CMakeLists.txt")))
            continue;  // a build folder or the like
        QFAIL(qPrintable(folder + QStringLiteral("/ holds sources but has no place among the layers")));
    }
}

void tst_Layers::findsMisplacedIncludes_data()
{
    QTest::addColumn<QString>("layer");
    QTest::addColumn<QStringList>("misplaced");
    QTest::newRow("upward, a comment aside")
        << QStringLiteral("records")
        << QStringList{QStringLiteral("records/Upward.h:6 includes window/BrowserWindow.h, a layer above")};
    QTest::newRow("downward and its own") << QStringLiteral("storage") << QStringList{};
    QTest::newRow("a folder of no layer") << QStringLiteral(
        "window") << QStringList{QStringLiteral("window/Top.cpp:4 includes tools/Unplaced.h, of no layer")};
}

void tst_Layers::findsMisplacedIncludes()
{
    QFETCH(QString, layer);
    QFETCH(QStringList, misplaced);
    QCOMPARE(misplacedIncludes(QStringLiteral(QUILLSET_FIXTURES "/tree"), layer), misplaced);
}

QTEST_GUILESS_MAIN(tst_Layers)
#include "tst_layers.moc"
