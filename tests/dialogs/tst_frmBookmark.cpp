#include "dialogs/frmBookmark.h"
#include "DialogDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class tst_frmBookmark : public QObject {
    Q_OBJECT
private slots:
    void buttons_data();
    void buttons();
    void captionsFit();
};

void tst_frmBookmark::buttons_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("edit");
    QTest::newRow("Save") << "Save" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("close box") << "close" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("Enter in the name") << "Enter" << true;
}

void tst_frmBookmark::buttons()
{
    QFETCH(QString, how);
    frmBookmark dialog;
    dialog.txtSession->setText(QStringLiteral("Session1"));
    const bool hidden = runModal(dialog, [&] {
        if (how == QLatin1String("close"))
            dialog.close();
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (how == QLatin1String("Enter"))
            QTest::keyClick(dialog.txtSession, Qt::Key_Return);
        else
            QTest::mouseClick(how == QLatin1String("Save") ? dialog.cmdOK : dialog.cmdCancel, Qt::LeftButton);
    });
    QVERIFY(hidden);
    QTEST(dialog.bEditFlag, "edit");
    QCOMPARE(dialog.txtSession->text(), QStringLiteral("Session1"));
}

// The captions are whole in their labels and nothing stands over anything else.
void tst_frmBookmark::captionsFit()
{
    frmBookmark dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Bookmark"));
    const QList<QWidget *> controls{dialog.Label1, dialog.Label2, dialog.Label3, dialog.txtSession,
                                    dialog.txtUrl, dialog.txtAction, dialog.cmdOK, dialog.cmdCancel};
    for (QLabel *label : {dialog.Label1, dialog.Label2, dialog.Label3})
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    for (int i = 0; i < controls.size(); ++i) {
        QVERIFY(dialog.rect().contains(controls[i]->geometry()));
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY(!controls[i]->geometry().intersects(controls[j]->geometry()));
    }
}

QTEST_MAIN(tst_frmBookmark)
#include "tst_frmBookmark.moc"
