#include "dialogs/frmBookmark.h"
#include "DialogDriver.h"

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
    QVERIFY(leaveDialog(dialog, how, dialog.txtSession));
    QTEST(dialog.bEditFlag, "edit");
    QCOMPARE(dialog.txtSession->text(), QStringLiteral("Session1"));
}

void tst_frmBookmark::captionsFit()
{
    frmBookmark dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Bookmark"));
    QCOMPARE(dialog.size(), QSize(twipsToPixels(12060, dialog), twipsToPixels(2025, dialog)));
    QCOMPARE((QStringList{dialog.Label1->text(), dialog.Label2->text(), dialog.Label3->text()}),
             (QStringList{"Bookmark name:", "Destination Address:", "Originating Address:"}));
    QCOMPARE(dialog.cmdOK->text(), QStringLiteral("Save"));
    QCOMPARE(dialog.cmdCancel->text(), QStringLiteral("Cancel"));
    verifyRecordRows(dialog, 2160, 9960, {dialog.cmdOK, dialog.cmdCancel});
}

QTEST_MAIN(tst_frmBookmark)
#include "tst_frmBookmark.moc"
