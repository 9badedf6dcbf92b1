#include "dialogs/frmEdit.h"
#include "records/FieldList.h"
#include "DialogDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

class tst_frmEdit : public QObject {
    Q_OBJECT
private slots:
    void slotPlaces_data();
    void slotPlaces();
    void layoutFits();
    void showFields_data();
    void showFields();
    void previousFieldsDoNotCarryOver();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void buttons_data();
    void buttons();
};

void tst_frmEdit::slotPlaces_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("page");
    QTest::addColumn<QRect>("label");
    QTest::addColumn<QRect>("box");
    QTest::newRow("first") << 0 << 0 << QRect(360, 180, 1695, 255) << QRect(2280, 120, 3615, 375);
    QTest::newRow("tenth, bottom left") << 9 << 0 << QRect(360, 180 + 9 * 480, 1695, 255) << QRect(2280, 120 + 9 * 480, 3615, 375);
    QTest::newRow("eleventh, top right") << 10 << 0 << QRect(6000, 180, 1695, 255) << QRect(7920, 120, 3615, 375);
    QTest::newRow("last of page 1") << 19 << 0 << QRect(6000, 180 + 9 * 480, 1695, 255) << QRect(7920, 120 + 9 * 480, 3615, 375);
    QTest::newRow("first of page 2") << 20 << 1 << QRect(360, 180, 1695, 255) << QRect(2280, 120, 3615, 375);
    QTest::newRow("last of page 3") << 59 << 2 << QRect(6000, 180 + 9 * 480, 1695, 255) << QRect(7920, 120 + 9 * 480, 3615, 375);
}

void tst_frmEdit::slotPlaces()
{
    QFETCH(int, slot);
    const frmEdit::SlotPlace at = frmEdit::fieldSlotPlace(slot);
    QTEST(at.page, "page");
    QTEST(at.label, "label");
    QTEST(at.box, "box");
}

// The rows and buttons stand at their places, every slot is whole on its page, and the three
// pages are the captioned ones.
void tst_frmEdit::layoutFits()
{
    frmEdit dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.SSTab1->count(), 3);
    for (int p = 0; p < 3; ++p)
        QCOMPARE(dialog.SSTab1->tabText(p), QStringLiteral("Page %1").arg(p + 1));
    // The pages share the size of the one shown; the others are sized when they are shown.
    const QRect pageRect = dialog.SSTab1->currentWidget()->rect();
    for (int i = 0; i < frmEdit::kSlotCount; ++i) {
        QCOMPARE(dialog.txtValue[i]->parentWidget(), dialog.SSTab1->widget(i / frmEdit::kSlotsPerPage));
        QVERIFY2(pageRect.contains(dialog.txtValue[i]->geometry()), qPrintable(QString::number(i)));
        QVERIFY2(pageRect.contains(dialog.lblName[i]->geometry()), qPrintable(QString::number(i)));
    }
    QCOMPARE(dialog.size(), QSize(twipsToPixels(12180, dialog), twipsToPixels(7470, dialog)));
    QCOMPARE((QStringList{dialog.Label1->text(), dialog.Label2->text(), dialog.Label3->text()}),
             (QStringList{"Record Session Name", "Url", "Action"}));
    QCOMPARE((QStringList{dialog.cmdOK->text(), dialog.cmdPermanentOK->text(), dialog.cmdCancel->text()}),
             (QStringList{"Save", "Save as Permanent", "Cancel"}));
    verifyRecordRows(dialog, 2280, 10080, {dialog.cmdOK, dialog.cmdPermanentOK, dialog.cmdCancel});
    QVERIFY(dialog.rect().contains(dialog.SSTab1->geometry()));
    QVERIFY(!dialog.SSTab1->geometry().intersects(dialog.cmdCancel->geometry()));
    QVERIFY(!dialog.SSTab1->geometry().intersects(dialog.txtAction->geometry()));
}

void tst_frmEdit::showFields_data()
{
    QTest::addColumn<int>("fields");
    QTest::newRow("none") << 0;
    QTest::newRow("one page") << 20;
    QTest::newRow("all slots") << 60;
}

void tst_frmEdit::showFields()
{
    QFETCH(int, fields);
    QStringList names;
    QStringList values;
    for (int i = 0; i < fields; ++i) {
        names << QStringLiteral("f%1").arg(i);
        values << QStringLiteral("v%1").arg(i);
    }
    frmEdit dialog;
    QCOMPARE(dialog.ShowFields(names, values), fields);
    for (int i = 0; i < frmEdit::kSlotCount; ++i) {
        if (i < fields) {
            QCOMPARE(dialog.lblName[i]->text(), names[i]);
            QCOMPARE(dialog.txtValue[i]->text(), values[i]);
            QVERIFY(dialog.txtValue[i]->isEnabled());
        } else {
            QCOMPARE(dialog.lblName[i]->text(), QStringLiteral("Blank"));
            QVERIFY(dialog.txtValue[i]->text().isEmpty());
            QVERIFY(!dialog.txtValue[i]->isEnabled());
        }
    }
    QCOMPARE(dialog.EditedPostData(fields), JoinPostData(names, values));
}

void tst_frmEdit::previousFieldsDoNotCarryOver()
{
    frmEdit dialog;
    dialog.ShowFields({"a", "b", "c"}, {"1", "2", "3"});
    dialog.ShowFields({"x"}, {"9"});
    QCOMPARE(dialog.lblName[1]->text(), QStringLiteral("Blank"));
    QVERIFY(dialog.txtValue[1]->text().isEmpty());
    QVERIFY(dialog.txtValue[2]->text().isEmpty());
    QVERIFY(!dialog.txtValue[2]->isEnabled());
}

void tst_frmEdit::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");  // null: left as shown
    QTest::addColumn<QString>("saved");
    QTest::newRow("plus is a space") << "q" << "a+b" << "a b" << QString() << "q=a%20b";
    QTest::newRow("untouched value encoded again") << "q" << "x.y" << "x.y" << QString() << "q=x%2Ey";
    QTest::newRow("typed spaces trimmed") << "q" << "old" << "old" << "  text  " << "q=text";
    QTest::newRow("encoded name kept") << "first%20name" << "Ann" << "Ann" << QString() << "first%20name=Ann";
    QTest::newRow("markup name kept as text") << "<b>n</b>" << "1" << "1" << QString() << "<b>n</b>=1";
}

void tst_frmEdit::valuesRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    frmEdit dialog;
    QCOMPARE(dialog.ShowFields({name}, {stored}), 1);
    QCOMPARE(dialog.lblName[0]->text(), name);
    QTEST(dialog.txtValue[0]->text(), "shown");
    if (!typed.isNull()) {
        dialog.txtValue[0]->clear();
        QTest::keyClicks(dialog.txtValue[0], typed);
    }
    QTEST(dialog.EditedPostData(1), "saved");
}

void tst_frmEdit::buttons_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("permanent");
    QTest::newRow("Save") << "Save" << true << false;
    QTest::newRow("Save as Permanent") << "Save as Permanent" << true << true;
    QTest::newRow("Cancel") << "Cancel" << false << false;
    QTest::newRow("close box") << "close" << false << false;
    QTest::newRow("Escape") << "Escape" << false << false;
    QTest::newRow("Enter in a value") << "Enter" << true << false;
}

void tst_frmEdit::buttons()
{
    QFETCH(QString, how);
    frmEdit dialog;
    dialog.ShowFields({"a"}, {"1"});
    QVERIFY(leaveDialog(dialog, how, dialog.txtValue[0]));
    QTEST(dialog.bEditFlag, "edit");
    QTEST(dialog.bSavePermanent, "permanent");
    // Hidden, not destroyed: the values are still there.
    QCOMPARE(dialog.txtValue[0]->text(), QStringLiteral("1"));
}

QTEST_MAIN(tst_frmEdit)
#include "tst_frmEdit.moc"
