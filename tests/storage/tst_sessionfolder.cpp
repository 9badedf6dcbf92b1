// SPDX-License-Identifier: MIT
#include "storage/SessionFolder.h"

#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

RecordSession form(const QString &url, const QString &name = QStringLiteral("n"))
{
    return {RecordType::Form, name, url, url, QStringLiteral("a=1"), QString(), QString()};
}

QByteArray fileBytes(const RecordSession &record)
{
    return buildSessionXml(record).toUtf8() + "\r\n";
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList filesIn(const QString &path)
{
    QStringList names = QDir(path).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

QStringList urlsOf(const QList<RecordSession> &records)
{
    QStringList urls;
    for (const RecordSession &r : records)
        urls << r.url;
    urls.sort();
    return urls;
}

// A session folder in its own temporary data folder.
struct Fixture {
    QTemporaryDir data;
    QString path = data.filePath(QStringLiteral("session"));
    SessionFolder folder;
    Fixture() { folder.open(path); }
    QString file(const QString &name) const { return QDir(path).filePath(name); }
};

}  // namespace

class tst_SessionFolder : public QObject {
    Q_OBJECT
private slots:
    void openCreatesFolderForOwnerOnly();
#ifdef Q_OS_UNIX
    void openClosesAnExistingFolderToOthers_data();
    void openClosesAnExistingFolderToOthers();
#endif
    void load_data();
    void load();
    void recordOfTypeHomeKeepsItsType();
#ifdef Q_OS_UNIX
    void nameNotValidTextIsNamed();
#endif
    void loadPumpsEvents();
    void windows1252FileIsSavedAsUtf8();
    void saveWritesFileNamedByAddress();
    void sameAddressSharesOneFile();
    void collidingAddressesGetOwnFiles();
    void collisionsSurviveRestart();
    void longAddressGetsHashedName();
    void settingsFileIsNeverTakenByRecord();
    void saveMovesFileWhenAddressChanges_data();
    void saveMovesFileWhenAddressChanges();
    void removeDeletesOnlyThatFile();
    void linksAreNeitherLoadedNorWrittenThrough_data();
    void linksAreNeitherLoadedNorWrittenThrough();
    void removingALinkRemovesOnlyTheLink();
    void saveHomeIsByteExact();
    void folderThatIsAFile();
    void fileThatCannotBeReplaced();
    void fileThatCannotBeRemoved();
};

void tst_SessionFolder::openCreatesFolderForOwnerOnly()
{
    QTemporaryDir data;
    const QString path = data.filePath(QStringLiteral("new/data/session"));
    SessionFolder folder;
    const FileResult opened = folder.open(path);
    QVERIFY2(opened.ok, qPrintable(opened.error));
    QVERIFY(QFileInfo(path).isDir());
#ifdef Q_OS_UNIX
    QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther),
             QFile::Permissions());
#endif
    QVERIFY(folder.save(form("http://host/a")).ok);
#ifdef Q_OS_UNIX
    QCOMPARE(QFile::permissions(folder.filePathFor("http://host/a")) & (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());
#endif
    QVERIFY(SessionFolder().open(path).ok);  // an existing folder is fine
}

#ifdef Q_OS_UNIX
void tst_SessionFolder::openClosesAnExistingFolderToOthers_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("0755, as a folder is made by default") << 0755 << 0700;
    QTest::newRow("0750, open to its group") << 0750 << 0700;
    QTest::newRow("0777, open to all") << 0777 << 0700;
    QTest::newRow("0711, others may pass") << 0711 << 0700;
    QTest::newRow("0700 stays") << 0700 << 0700;
    QTest::newRow("0555: the user's own rights stay as they are") << 0555 << 0500;
}

void tst_SessionFolder::openClosesAnExistingFolderToOthers()
{
    namespace fs = std::filesystem;
    QFETCH(int, before);
    QFETCH(int, after);
    QTemporaryDir data;
    const QString path = data.filePath(QStringLiteral("session"));
    QVERIFY(QDir().mkdir(path));
    QFile record(QDir(path).filePath(QStringLiteral("kept.xml")));
    QVERIFY(record.open(QIODevice::WriteOnly));
    record.write(fileBytes(form("http://host/kept")));
    record.close();
    fs::permissions(path.toStdString(), fs::perms(before), fs::perm_options::replace);

    SessionFolder folder;
    const FileResult opened = folder.open(path);
    const fs::perms mode = fs::status(path.toStdString()).permissions();
    fs::permissions(path.toStdString(), fs::perms::owner_all, fs::perm_options::add);  // for the clean-up
    QVERIFY2(opened.ok, qPrintable(opened.error));
    QCOMPARE(int(mode & fs::perms::mask), after);
    QCOMPARE(folder.load().records.size(), 1);  // what it holds is still read
}
#endif

void tst_SessionFolder::load_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QString>("home");  // null: no settings file

    const QString a = QString::fromUtf8(fileBytes(form("http://host/a")));
    const QString b = QString::fromUtf8(fileBytes(form("http://host/b")));
    const QString settings = buildHomeXml("http://start.example/") + "\r\n";
    QTest::newRow("empty folder") << QStringList{} << QStringList{} << QStringList{} << QString();
    QTest::newRow("two records and the settings file")
        << QStringList{"host_a.xml", "host_b.xml", "Quillset.xml"} << QStringList{a, b, settings}
        << QStringList{"http://host/a", "http://host/b"} << "http://start.example/";
    QTest::newRow("name test ignores letter case")
        << QStringList{"NOTES.XML"} << QStringList{a} << QStringList{"http://host/a"} << QString();
    QTest::newRow("one address in two files") << QStringList{"host_a.xml", "copy.xml"} << QStringList{a, a}
                                              << QStringList{"http://host/a", "http://host/a"} << QString();
    QTest::newRow("0-byte file and .txt skipped") << QStringList{"notes.xml", "notes.txt", "host_b.xml"}
                                                  << QStringList{"", a, b} << QStringList{"http://host/b"} << QString();
    QTest::newRow("hidden file of a short address")
        << QStringList{".xml"} << QStringList{a} << QStringList{"http://host/a"} << QString();
    QTest::newRow("home in small letters is a record")
        << QStringList{"x.xml"} << QStringList{"<Type>home</Type><Url>u</Url>"} << QStringList{"u"} << QString();
    QTest::newRow("empty home address") << QStringList{"Quillset.xml"} << QStringList{buildHomeXml("")} << QStringList{}
                                        << "";
    // Its file writes the type "&#72;ome": a record, beside the settings file, which keeps its address.
    RecordSession homeRecord = form("http://host/home");
    homeRecord.type = RecordType::Home;
    QTest::newRow("a record of type Home")
        << QStringList{"host_home.xml", "Quillset.xml"} << QStringList{QString::fromUtf8(fileBytes(homeRecord)), settings}
        << QStringList{"http://host/home"} << "http://start.example/";
}

void tst_SessionFolder::load()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, contents);
    QFETCH(QStringList, urls);
    QFETCH(QString, home);
    Fixture f;
    for (int i = 0; i < names.size(); ++i)
        writeBytes(f.file(names.at(i)), contents.at(i).toUtf8());
    QVERIFY(QDir(f.path).mkdir("folder.xml"));  // subfolders are not read

    const SessionFolder::LoadResult loaded = f.folder.load();
    QVERIFY(loaded.listed);
    QCOMPARE(urlsOf(loaded.records), urls);
    // Each record names the file it came from, its own.
    QCOMPARE(loaded.fileNames.size(), loaded.records.size());
    QCOMPARE(QSet<QString>(loaded.fileNames.cbegin(), loaded.fileNames.cend()).size(), loaded.fileNames.size());
    for (qsizetype i = 0; i < loaded.records.size(); ++i)
        QVERIFY(bytesOf(f.file(loaded.fileNames.at(i))).contains(loaded.records.at(i).url.toUtf8()));
    QCOMPARE(loaded.hasHome, !home.isNull());
    if (!home.isNull())
        QCOMPARE(loaded.home, home);
    QCOMPARE(filesIn(f.path).size(), names.size());  // loading changes nothing
}

void tst_SessionFolder::recordOfTypeHomeKeepsItsType()
{
    Fixture f;
    RecordSession record = form("http://host/home");
    record.type = RecordType::Home;
    QVERIFY(f.folder.save(record).ok);
    const SessionFolder::LoadResult loaded = f.folder.load();
    QCOMPARE(loaded.records.size(), 1);
    QCOMPARE(loaded.records.first(), record);
    QVERIFY(!loaded.hasHome);
}

#ifdef Q_OS_UNIX
// A name whose bytes are not UTF-8 cannot be opened again by its decoded name: it is named.
void tst_SessionFolder::nameNotValidTextIsNamed()
{
    Fixture f;
    const QByteArray badName = QFile::encodeName(f.path) + "/caf\xe9.xml";
    FILE *out = std::fopen(badName.constData(), "wb");
    QVERIFY(out);
    const QByteArray content = fileBytes(form("http://host/cafe"));
    std::fwrite(content.constData(), 1, size_t(content.size()), out);
    std::fclose(out);
    QVERIFY(f.folder.save(form("http://host/a")).ok);
    const SessionFolder::LoadResult loaded = f.folder.load();
    QCOMPARE(urlsOf(loaded.records), QStringList{"http://host/a"});
    QCOMPARE(loaded.unreadableNames.size(), 1);
    QVERIFY(loaded.unreadableNames.first().startsWith(u"caf"));
    QVERIFY(loaded.unreadableNames.first().endsWith(u".xml"));
}
#endif

void tst_SessionFolder::loadPumpsEvents()
{
    Fixture f;
    for (int i = 0; i < 500; ++i)
        QVERIFY(f.folder.save(form(QStringLiteral("http://host/p%1").arg(i))).ok);
    int pumps = 0;
    const SessionFolder::LoadResult loaded = f.folder.load([&] { ++pumps; });
    QCOMPARE(loaded.records.size(), 500);
    // Throttled by time, not once a file.
    QVERIFY(pumps < 500);
}

// A mend: an old file's accents came in as U+FFFD, and the next save made the loss permanent.
void tst_SessionFolder::windows1252FileIsSavedAsUtf8()
{
    Fixture f;
    const QString name = QStringLiteral("host___x_1.xml");
    QVERIFY(QFile::copy(QStringLiteral(QUILLSET_FIXTURES "/windows1252_record.xml"), f.file(name)));
    QVERIFY(QFile::copy(QStringLiteral(QUILLSET_FIXTURES "/windows1252_settings.xml"), f.folder.settingsFilePath()));
    const SessionFolder::LoadResult loaded = f.folder.load();
    QCOMPARE(loaded.records.size(), 1);
    RecordSession record = loaded.records.first();
    QCOMPARE(record.name, QString::fromUtf8("Café “Anmeldung” – 5 €"));
    QCOMPARE(record.header, QString::fromUtf8("Referer: http://host/\r\nX-Note: Größe"));
    QCOMPARE(loaded.home, QString::fromUtf8("http://example.com/café"));

    record.frame = QString::fromUtf8("Œuvre – 2");
    const FileResult saved = f.folder.save(record);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    QCOMPARE(saved.path, f.file(name));
    QCOMPARE(bytesOf(saved.path), fileBytes(record));
    QVERIFY(f.folder.saveHome(loaded.home).ok);
    QCOMPARE(bytesOf(f.folder.settingsFilePath()), buildHomeXml(loaded.home).toUtf8() + "\r\n");

    SessionFolder restarted;
    restarted.open(f.path);
    const SessionFolder::LoadResult again = restarted.load();
    QCOMPARE(again.records, QList<RecordSession>{record});
    QCOMPARE(again.home, loaded.home);
}

void tst_SessionFolder::saveWritesFileNamedByAddress()
{
    Fixture f;
    const RecordSession record = form("http://host/login.asp?x=1", "Login");
    const FileResult saved = f.folder.save(record);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    QCOMPARE(saved.path, f.file("host_login_asp_x_1.xml"));
    QCOMPARE(bytesOf(saved.path), fileBytes(record));
    QCOMPARE(f.folder.filePathFor(record.url), saved.path);

    SessionFolder restarted;
    restarted.open(f.path);
    const SessionFolder::LoadResult loaded = restarted.load();
    QCOMPARE(loaded.records, QList<RecordSession>{record});
}

void tst_SessionFolder::sameAddressSharesOneFile()
{
    Fixture f;
    QVERIFY(f.folder.save(form("http://host/a", "first")).ok);
    QVERIFY(f.folder.save(form("http://host/a", "second")).ok);
    QCOMPARE(filesIn(f.path), QStringList{"host_a.xml"});
    QCOMPARE(bytesOf(f.file("host_a.xml")), fileBytes(form("http://host/a", "second")));
}

void tst_SessionFolder::collidingAddressesGetOwnFiles()
{
    Fixture f;
    const RecordSession first = form("http://host/a?b", "first");
    const RecordSession second = form("http://host/a.b", "second");
    const RecordSession third = form("https:/host/a_b", "third");
    for (const RecordSession &r : {first, second, third})
        QVERIFY(f.folder.save(r).ok);
    QCOMPARE(filesIn(f.path), (QStringList{"host_a_b.xml", "host_a_b_2.xml", "host_a_b_3.xml"}));
    QCOMPARE(bytesOf(f.file("host_a_b.xml")), fileBytes(first));
    QCOMPARE(bytesOf(f.file("host_a_b_2.xml")), fileBytes(second));

    // Each address keeps its own file on re-save.
    const RecordSession renamed = form("http://host/a.b", "renamed");
    QVERIFY(f.folder.save(renamed).ok);
    QCOMPARE(bytesOf(f.file("host_a_b_2.xml")), fileBytes(renamed));
    QCOMPARE(bytesOf(f.file("host_a_b.xml")), fileBytes(first));
}

void tst_SessionFolder::collisionsSurviveRestart()
{
    Fixture f;
    QVERIFY(f.folder.save(form("http://host/a?b", "first")).ok);
    QVERIFY(f.folder.save(form("http://host/a.b", "second")).ok);

    SessionFolder restarted;
    restarted.open(f.path);
    QCOMPARE(restarted.load().records.size(), 2);
    // The loaded files are found by their contents' addresses, not by their names.
    QVERIFY(restarted.save(form("http://host/a.b", "again")).ok);
    QCOMPARE(bytesOf(f.file("host_a_b_2.xml")), fileBytes(form("http://host/a.b", "again")));
    QVERIFY(restarted.save(form("http://host/a/b", "third")).ok);
    QCOMPARE(filesIn(f.path), (QStringList{"host_a_b.xml", "host_a_b_2.xml", "host_a_b_3.xml"}));
    QVERIFY(restarted.remove("http://host/a?b").ok);
    QCOMPARE(filesIn(f.path), (QStringList{"host_a_b_2.xml", "host_a_b_3.xml"}));
}

void tst_SessionFolder::longAddressGetsHashedName()
{
    Fixture f;
    const QString base = "http://host/" + QString(280, QLatin1Char('p'));
    const RecordSession first = form(base + "?x=1");
    const RecordSession second = form(base + "?x=2");
    QCOMPARE(first.url.size(), 296);
    const FileResult savedFirst = f.folder.save(first);
    QVERIFY2(savedFirst.ok, qPrintable(savedFirst.error));
    const FileResult savedSecond = f.folder.save(second);
    QVERIFY2(savedSecond.ok, qPrintable(savedSecond.error));
    QVERIFY(savedFirst.path != savedSecond.path);
    const QString name = QFileInfo(savedFirst.path).fileName();
    QCOMPARE(name, makeSessionFileName(first.url) + ".xml");

    SessionFolder restarted;
    restarted.open(f.path);
    QCOMPARE(urlsOf(restarted.load().records), (QStringList{first.url, second.url}));
    // The name does not depend on the run: a fresh folder computes the same one.
    SessionFolder fresh;
    fresh.open(QTemporaryDir().path());
    QCOMPARE(QFileInfo(fresh.filePathFor(first.url)).fileName(), name);
    QVERIFY(restarted.remove(first.url).ok);
    QVERIFY(!QFileInfo::exists(savedFirst.path));
    QVERIFY(QFileInfo::exists(savedSecond.path));
}

void tst_SessionFolder::settingsFileIsNeverTakenByRecord()
{
    Fixture f;
    QVERIFY(f.folder.saveHome("http://start.example/").ok);
    const FileResult saved = f.folder.save(form("http://Quillset"));
    QVERIFY(saved.ok);
    QVERIFY(saved.path != f.folder.settingsFilePath());
    QCOMPARE(bytesOf(f.folder.settingsFilePath()), buildHomeXml("http://start.example/").toUtf8() + "\r\n");
}

void tst_SessionFolder::saveMovesFileWhenAddressChanges_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("fileAfter");
    QTest::newRow("other address") << "http://host/old"
                                   << "http://host/new"
                                   << "host_new.xml";
    QTest::newRow("only letter case") << "http://host/Page"
                                      << "http://host/page"
                                      << "host_Page.xml";
    QTest::newRow("same stem") << "http://host/a?b"
                               << "http://host/a.b"
                               << "host_a_b.xml";
}

void tst_SessionFolder::saveMovesFileWhenAddressChanges()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, fileAfter);
    Fixture f;
    QVERIFY(f.folder.save(form("http://host/other")).ok);
    QVERIFY(f.folder.save(form(before)).ok);
    const RecordSession edited = form(after, "edited");
    QVERIFY(f.folder.save(edited, before).ok);
    QCOMPARE(filesIn(f.path), (QStringList{fileAfter, "host_other.xml"}));
    QCOMPARE(bytesOf(f.file(fileAfter)), fileBytes(edited));

    SessionFolder restarted;
    restarted.open(f.path);
    QStringList urls{after, "http://host/other"};
    urls.sort();
    QCOMPARE(urlsOf(restarted.load().records), urls);
}

void tst_SessionFolder::removeDeletesOnlyThatFile()
{
    Fixture f;
    QVERIFY(f.folder.save(form("http://host/a")).ok);
    QVERIFY(f.folder.save(form("http://host/b")).ok);
    const FileResult removed = f.folder.remove("http://host/a");
    QVERIFY(removed.ok);
    QCOMPARE(removed.path, f.file("host_a.xml"));
    QCOMPARE(filesIn(f.path), QStringList{"host_b.xml"});
    QVERIFY(f.folder.remove("http://host/a").ok);      // already gone
    QVERIFY(f.folder.remove("http://host/never").ok);  // never had a file
    QCOMPARE(filesIn(f.path), QStringList{"host_b.xml"});
}

void tst_SessionFolder::linksAreNeitherLoadedNorWrittenThrough_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a file outside") << "outside";
    QTest::newRow("link to a record of the folder") << "inside";
    QTest::newRow("dangling link") << "dangling";
#ifdef Q_OS_UNIX
    QTest::newRow("link to a pipe outside") << "pipe";
    QTest::newRow("pipe in the folder") << "pipe in folder";
#endif
}

// A mend: a link in the folder was loaded as a record, and saving that record replaced the
// file the link leads to, outside the folder.
void tst_SessionFolder::linksAreNeitherLoadedNorWrittenThrough()
{
    QFETCH(QString, kind);
    Fixture f;
    const RecordSession b = form("http://host/b");
    QVERIFY(f.folder.save(b).ok);
    // Outside the folder, something that reads as a record.
    const QString victim = f.data.filePath("victim.txt");
    writeBytes(victim, fileBytes(form("http://host/a", "victim")));
    const QString entry = f.file("host_a.xml");
    QString target;
    if (kind == "outside") {
        target = victim;
    } else if (kind == "inside") {
        target = f.file("host_b.xml");
    } else if (kind == "dangling") {
        target = f.data.filePath("nowhere.xml");
    } else {
#ifdef Q_OS_UNIX
        const QString pipe = kind == "pipe" ? f.data.filePath("pipe") : entry;
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        target = kind == "pipe" ? pipe : QString();
#endif
    }
    if (!target.isEmpty())
        QVERIFY(QFile::link(target, entry));

    SessionFolder restarted;
    restarted.open(f.path);
    const SessionFolder::LoadResult loaded = restarted.load();
    QCOMPARE(loaded.records, QList<RecordSession>{b});

    // The name stays taken: a record of the address that would be given it gets a file of its own.
    const RecordSession a = form("http://host/a", "mine");
    const FileResult saved = restarted.save(a);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    QCOMPARE(saved.path, f.file("host_a_2.xml"));
    QCOMPARE(bytesOf(saved.path), fileBytes(a));
    QCOMPARE(bytesOf(f.file("host_b.xml")), fileBytes(b));
    QCOMPARE(bytesOf(victim), fileBytes(form("http://host/a", "victim")));
    QVERIFY(!QFileInfo::exists(f.data.filePath("nowhere.xml")));
    QCOMPARE(QFileInfo(entry).isSymLink(), !target.isEmpty());

    // Nor does the file writer itself write through a link.
    if (!target.isEmpty()) {
        const FileResult through = writeTextFile(entry, "over");
        QVERIFY(!through.ok);
        QCOMPARE(through.path, entry);
        QVERIFY(!through.error.isEmpty());
        QCOMPARE(bytesOf(victim), fileBytes(form("http://host/a", "victim")));
        QCOMPARE(bytesOf(f.file("host_b.xml")), fileBytes(b));
        QVERIFY(!QFileInfo::exists(f.data.filePath("nowhere.xml")));
    }
}

void tst_SessionFolder::removingALinkRemovesOnlyTheLink()
{
    Fixture f;
    const QString victim = f.data.filePath("victim.txt");
    writeBytes(victim, "keep me");
    QVERIFY(f.folder.save(form("http://host/a")).ok);
    QVERIFY(f.folder.save(form("http://host/b")).ok);
    // Someone puts links where the files were.
    QVERIFY(QFile::remove(f.file("host_a.xml")));
    QVERIFY(QFile::link(victim, f.file("host_a.xml")));
    QVERIFY(QFile::remove(f.file("host_b.xml")));
    QVERIFY(QFile::link(f.data.filePath("nowhere"), f.file("host_b.xml")));

    QVERIFY(f.folder.remove("http://host/a").ok);
    QVERIFY(f.folder.remove("http://host/b").ok);
    QCOMPARE(filesIn(f.path), QStringList{});
    QVERIFY(!QFileInfo(f.file("host_b.xml")).isSymLink());
    QCOMPARE(bytesOf(victim), QByteArray("keep me"));
}

void tst_SessionFolder::saveHomeIsByteExact()
{
    Fixture f;
    QVERIFY(f.folder.saveHome("http://old.example/").ok);
    QVERIFY(f.folder.saveHome("http://example.com/start").ok);
    QFile expected(QStringLiteral(QUILLSET_FIXTURES "/Quillset.xml"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(bytesOf(f.folder.settingsFilePath()), expected.readAll());
    QCOMPARE(f.folder.settingsFilePath(), f.file("Quillset.xml"));
}

void tst_SessionFolder::folderThatIsAFile()
{
    QTemporaryDir data;
    const QString path = data.filePath("session");
    writeBytes(path, "not a folder");
    SessionFolder folder;
    const FileResult opened = folder.open(path);
    QVERIFY(!opened.ok);
    QCOMPARE(opened.path, path);
    QVERIFY(!opened.error.isEmpty());

    const SessionFolder::LoadResult loaded = folder.load();
    QVERIFY(!loaded.listed);
    QVERIFY(!loaded.error.isEmpty());
    QVERIFY(loaded.records.isEmpty());

    const FileResult saved = folder.save(form("http://host/a"));
    QVERIFY(!saved.ok);
    QVERIFY(!saved.error.isEmpty());
    QVERIFY(saved.path.endsWith("host_a.xml"));
    QVERIFY(!folder.saveHome("http://x/").ok);
    QCOMPARE(bytesOf(path), QByteArray("not a folder"));
}

void tst_SessionFolder::fileThatCannotBeReplaced()
{
    Fixture f;
    const RecordSession old = form("http://host/a", "old");
    QVERIFY(f.folder.save(old).ok);
    RecordSession bigger = form("http://host/a", "new");
    bigger.postData = QString(4000, QLatin1Char('x'));
    FileResult saved;
    {
        FileSizeLimit limit(fileBytes(old).size());
        if (!limit.active())
            QSKIP("no way to make a write fail here");
        saved = f.folder.save(bigger);
    }
    QVERIFY(!saved.ok);
    QCOMPARE(saved.path, f.file("host_a.xml"));
    QVERIFY(!saved.error.isEmpty());
    QCOMPARE(bytesOf(f.file("host_a.xml")), fileBytes(old));
    QCOMPARE(filesIn(f.path), QStringList{"host_a.xml"});

    // A path held by a folder cannot be replaced either, on any system.
    QVERIFY(QDir(f.path).mkpath("host_b.xml/inside"));
    const FileResult blocked = f.folder.save(form("http://host/b"));
    QVERIFY(!blocked.ok);
    QCOMPARE(blocked.path, f.file("host_b.xml"));
    QVERIFY(!blocked.error.isEmpty());
    QVERIFY(QFileInfo(f.file("host_b.xml/inside")).isDir());
}

void tst_SessionFolder::fileThatCannotBeRemoved()
{
    Fixture f;
    QVERIFY(QDir(f.path).mkpath("host_a.xml/inside"));
    const FileResult removed = f.folder.remove("http://host/a");
    QVERIFY(!removed.ok);
    QCOMPARE(removed.path, f.file("host_a.xml"));
    QVERIFY(!removed.error.isEmpty());
    QVERIFY(QFileInfo(f.file("host_a.xml/inside")).isDir());

    // An edit that moves a record off a file that cannot be removed says so, and the new file is there.
    QVERIFY(f.folder.save(form("http://host/b")).ok);
    QVERIFY(QFile::remove(f.file("host_b.xml")));
    QVERIFY(QDir(f.path).mkpath("host_b.xml/inside"));
    const FileResult moved = f.folder.save(form("http://host/c"), "http://host/b");
    QVERIFY(!moved.ok);
    QCOMPARE(moved.path, f.file("host_b.xml"));
    QVERIFY(moved.error.contains("host_c.xml"));
    QVERIFY(QFileInfo::exists(f.file("host_c.xml")));
}

QTEST_GUILESS_MAIN(tst_SessionFolder)
#include "tst_sessionfolder.moc"
