// SPDX-License-Identifier: MIT
// The message seam as the user meets it: which answer Enter, Esc and the close box give.
#include "dialogs/MessageBoxSeam.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(MessageSeam::Answer)
Q_DECLARE_METATYPE(std::optional<MessageSeam::Answer>)

class tst_MessageAnswers : public QObject {
    Q_OBJECT
private slots:
    void answerOfEachWayOut_data();
    void answerOfEachWayOut();
};

void tst_MessageAnswers::answerOfEachWayOut_data()
{
    QTest::addColumn<std::optional<MessageSeam::Answer>>("defaultAnswer");
    QTest::addColumn<QString>("how");  // "Enter", "Escape" or "close"
    QTest::addColumn<MessageSeam::Answer>("answer");
    const std::optional<MessageSeam::Answer> positive;
    const std::optional<MessageSeam::Answer> no = MessageSeam::Answer::No;
    QTest::newRow("Enter, no default given") << positive << "Enter" << MessageSeam::Answer::Yes;
    QTest::newRow("Enter, No the default") << no << "Enter" << MessageSeam::Answer::No;
    QTest::newRow("Escape") << positive << "Escape" << MessageSeam::Answer::No;
    QTest::newRow("Escape, No the default") << no << "Escape" << MessageSeam::Answer::No;
    QTest::newRow("close box") << positive << "close" << MessageSeam::Answer::No;
    QTest::newRow("close box, No the default") << no << "close" << MessageSeam::Answer::No;
}

void tst_MessageAnswers::answerOfEachWayOut()
{
    QFETCH(std::optional<MessageSeam::Answer>, defaultAnswer);
    QFETCH(QString, how);
    QFETCH(MessageSeam::Answer, answer);
    bool acted = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        acted = true;
        if (how == QLatin1String("close"))
            box->close();
        else
            QTest::keyClick(box, how == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
    });
    MessageBoxSeam seam;
    QCOMPARE(seam.ask(QStringLiteral("Allow it?"), QStringLiteral("Quillset"), MessageSeam::Buttons::YesNo,
                      MessageSeam::Icon::None, defaultAnswer),
             answer);
    QVERIFY(acted);
}

QTEST_MAIN(tst_MessageAnswers)

#include "tst_messageanswers.moc"
