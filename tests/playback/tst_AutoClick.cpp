// SPDX-License-Identifier: MIT
#include "PlaybackTests.h"

#include "playback/AutoClick.h"

#include <QTest>

namespace {

// A document whose inputs are given as "type|name|src|sendsTo", in document order.
dom::Document documentOfInputs(const QStringList &inputs)
{
    dom::Document document;
    document.framePath = {2};
    for (const QString &input : inputs) {
        const QStringList parts = input.split(u'|');
        dom::Element element;
        element.type = parts.value(0);
        element.name = parts.value(1);
        element.src = parts.value(2);
        element.sendsTo = parts.value(3);
        document.inputs.append(int(document.elements.size()));
        document.elements.append(element);
    }
    return document;
}

}  // namespace

class TestAutoClick : public QObject {
    Q_OBJECT
private slots:
    void clicksImageAfterRecordedText_data();
    void clicksImageAfterRecordedText();
};

void TestAutoClick::clicksImageAfterRecordedText_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("clicked");  // -1: nothing clicked, the user is told

    QTest::newRow("image before the recorded text box")
        << QStringList{"image|go|go.gif", "text|user"} << QStringList{"user"} << -1;
    // The click sends the image's own form, wherever that goes.
    QTest::newRow("image of a later form after the text box")
        << QStringList{"text|user", "submit|ok", "image|other|x.gif|http://b.example/other"} << QStringList{"user"} << 2;
    QTest::newRow("login: user name, password, image")
        << QStringList{"text|user", "password|pass", "image|go|go.gif|http://a.example/check"} << QStringList{"user", "pass"}
        << 2;
    QTest::newRow("only password and hidden fields recorded")
        << QStringList{"password|pass", "hidden|token", "image|go|go.gif"} << QStringList{"pass", "token"} << -1;
    QTest::newRow("image without src passed over")
        << QStringList{"text|user", "image|a", "image|b|b.gif"} << QStringList{"user"} << 2;
    QTest::newRow("letter case of types and names ignored")
        << QStringList{"Text|User", "IMAGE|go|go.gif"} << QStringList{"USER"} << 1;
    QTest::newRow("encoded name does not match its box")
        << QStringList{"text|first name", "image|go|go.gif"} << QStringList{"first%20name"} << -1;
    QTest::newRow("passed stays set after other text boxes")
        << QStringList{"text|user", "text|other", "image|go|go.gif"} << QStringList{"user"} << 2;
    QTest::newRow("no inputs") << QStringList{} << QStringList{"user"} << -1;
}

void TestAutoClick::clicksImageAfterRecordedText()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, names);
    QFETCH(int, clicked);
    WalkContext context;

    context.destination = QStringLiteral("http://a.example/form-action");
    const dom::Document document = documentOfInputs(inputs);
    const bool found = clickImageInput(document, names, context);

    QCOMPARE(found, clicked >= 0);
    if (clicked < 0) {
        QVERIFY(context.edits.isEmpty());
        QCOMPARE(context.destination, "http://a.example/form-action");
    } else {
        QCOMPARE(context.edits.size(), 1);
        const dom::Edit &edit = context.edits.first();
        QCOMPARE(edit.element, clicked);
        QCOMPARE(edit.op, dom::Edit::Op::Click);
        QCOMPARE(edit.framePath, QList<int>{2});
        QCOMPARE(context.destination, document.elements.at(clicked).sendsTo);
    }
}

int runAutoClickTests(int argc, char **argv)
{
    TestAutoClick test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_AutoClick.moc"
