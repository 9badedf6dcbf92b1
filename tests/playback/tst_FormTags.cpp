// SPDX-License-Identifier: MIT
#include "PlaybackTests.h"

#include "playback/FormTags.h"

#include <QTest>

namespace {

// Forms by their tags' action and id attributes, as the page agent reads them.
QList<dom::Form> formsOf(const QList<std::pair<QString, QString>> &idsAndActions)
{
    QList<dom::Form> forms;
    for (const auto &[id, action] : idsAndActions) {
        dom::Form form;
        form.action = QStringLiteral("[object]");
        form.id = id;
        form.actionAttribute = action;
        forms.append(form);
    }
    return forms;
}

}  // namespace

class TestFormTags : public QObject {
    Q_OBJECT
private slots:
    void actionById_data();
    void actionById();
};

void TestFormTags::actionById_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("action");

    QTest::newRow("empty id: first form tag") << ""
                                              << "/find.asp";
    QTest::newRow("its id") << "search"
                            << "/find.asp";
    QTest::newRow("id letter case ignored, later tag") << "login2"
                                                       << "/login.asp";
    QTest::newRow("the id must be the whole value") << "login"
                                                    << "";
    QTest::newRow("the beginning of an id is not the id") << "pla"
                                                          << "";
    QTest::newRow("two tags with one id: the first") << "twice"
                                                     << "/first.asp";
    QTest::newRow("no tag with the id") << "other"
                                        << "";
}

void TestFormTags::actionById()
{
    QFETCH(QString, id);
    QFETCH(QString, action);
    const FormTagIndex tags(formsOf({{"search", "/find.asp"},
                                     {"Login2", "/login.asp"},
                                     {"plain", "/plain.asp"},
                                     {"twice", "/first.asp"},
                                     {"twice", "/second.asp"}}));
    QCOMPARE(tags.actionById(id), action);
    QCOMPARE(FormTagIndex({}).actionById(id), QString());  // no form at all
}

int runFormTagTests(int argc, char **argv)
{
    TestFormTags test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FormTags.moc"
