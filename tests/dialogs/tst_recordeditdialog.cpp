// SPDX-License-Identifier: MIT
#include "DialogDriver.h"
#include "dialogs/RecordEditDialog.h"
#include "records/FieldList.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

class tst_RecordEditDialog : public QObject {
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
    void passwordsMaskedUntilShown();
    void keyringPasswordShowsEmpty();
    void newNamesOffered();
};

void tst_RecordEditDialog::slotPlaces_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("page");
    QTest::addColumn<QRect>("label");
    QTest::addColumn<QRect>("box");
    QTest::newRow("first") << 0 << 0 << QRect(360, 180, 1695, 255) << QRect(2280, 120, 3615, 375);
    QTest::newRow("tenth, bottom left") << 9 << 0 << QRect(360, 180 + 9 * 480, 1695, 255)
                                        << QRect(2280, 120 + 9 * 480, 3615, 375);
    QTest::newRow("eleventh, top right") << 10 << 0 << QRect(6000, 180, 1695, 255) << QRect(7920, 120, 3615, 375);
    QTest::newRow("last of page 1") << 19 << 0 << QRect(6000, 180 + 9 * 480, 1695, 255)
                                    << QRect(7920, 120 + 9 * 480, 3615, 375);
    QTest::newRow("first of page 2") << 20 << 1 << QRect(360, 180, 1695, 255) << QRect(2280, 120, 3615, 375);
    QTest::newRow("last of page 3") << 59 << 2 << QRect(6000, 180 + 9 * 480, 1695, 255)
                                    << QRect(7920, 120 + 9 * 480, 3615, 375);
}

void tst_RecordEditDialog::slotPlaces()
{
    QFETCH(int, slot);
    const RecordEditDialog::SlotPlace at = RecordEditDialog::fieldSlotPlace(slot);
    QTEST(at.page, "page");
    QTEST(at.label, "label");
    QTEST(at.box, "box");
}

// The rows and buttons stand at their places, every slot is whole on its page, and the three
// pages are the captioned ones.
void tst_RecordEditDialog::layoutFits()
{
    RecordEditDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *pages = findNamed<QTabWidget>(dialog, QStringLiteral("fieldPages"));
    QCOMPARE(pages->count(), 3);
    for (int p = 0; p < 3; ++p)
        QCOMPARE(pages->tabText(p), QStringLiteral("Page %1").arg(p + 1));
    // The pages share the size of the one shown; the others are sized when they are shown.
    const QRect pageRect = pages->currentWidget()->rect();
    for (int i = 0; i < RecordEditDialog::kSlotCount; ++i) {
        QCOMPARE(fieldValue(dialog, i)->parentWidget(), pages->widget(i / RecordEditDialog::kSlotsPerPage));
        QVERIFY2(pageRect.contains(fieldValue(dialog, i)->geometry()), qPrintable(QString::number(i)));
        QVERIFY2(pageRect.contains(fieldName(dialog, i)->geometry()), qPrintable(QString::number(i)));
    }
    QCOMPARE(dialog.size(), QSize(twipsToPixels(12180, dialog), twipsToPixels(7470, dialog)));
    QCOMPARE(recordCaptions(dialog), (QStringList{"Record Session Name", "Url", "Action"}));
    const QList<QPushButton *> buttons{findNamed<QPushButton>(dialog, QStringLiteral("saveButton")),
                                       findNamed<QPushButton>(dialog, QStringLiteral("savePermanentButton")),
                                       findNamed<QPushButton>(dialog, QStringLiteral("cancelButton"))};
    QCOMPARE((QStringList{buttons[0]->text(), buttons[1]->text(), buttons[2]->text()}),
             (QStringList{"Save", "Save as Permanent", "Cancel"}));
    verifyRecordRows(dialog, 2280, 10080, buttons);
    QVERIFY(dialog.rect().contains(pages->geometry()));
    QVERIFY(!pages->geometry().intersects(buttons[2]->geometry()));
    QVERIFY(!pages->geometry().intersects(findNamed<QLineEdit>(dialog, QStringLiteral("actionEdit"))->geometry()));
}

void tst_RecordEditDialog::showFields_data()
{
    QTest::addColumn<int>("fields");
    QTest::newRow("none") << 0;
    QTest::newRow("one page") << 20;
    QTest::newRow("all slots") << 60;
    QTest::newRow("75 fields: 15 beyond the slots") << 75;
}

void tst_RecordEditDialog::showFields()
{
    QFETCH(int, fields);
    QStringList names;
    QStringList values;
    for (int i = 0; i < fields; ++i) {
        names << QStringLiteral("f%1").arg(i);
        values << QStringLiteral("v%1").arg(i);
    }
    RecordEditDialog dialog;
    const int shown = qMin(fields, int(RecordEditDialog::kSlotCount));
    QCOMPARE(dialog.showFields(names, values), shown);
    const QString more = findNamed<QStatusBar>(dialog, QStringLiteral("editStatusBar"))->currentMessage();
    if (fields > shown)
        QCOMPARE(more, QStringLiteral("Fields beyond these pages, kept as they are: %1").arg(fields - shown));
    else
        QVERIFY(more.isEmpty());
    // The fields beyond the slots go back unchanged, after the edited ones.
    for (int i = 0; i < shown; ++i)
        fieldValue(dialog, i)->setText(QStringLiteral("edited %1").arg(i));
    QStringList saved = values;
    for (int i = 0; i < shown; ++i)
        saved[i] = encodeUrlText(QStringLiteral("edited %1").arg(i));
    QCOMPARE(dialog.editedPostData(shown), joinPostData(names, saved));
    for (int i = 0; i < shown; ++i)
        fieldValue(dialog, i)->setText(values[i]);
    for (int i = 0; i < RecordEditDialog::kSlotCount; ++i) {
        if (i < fields) {
            QCOMPARE(fieldName(dialog, i)->text(), names[i]);
            QCOMPARE(fieldValue(dialog, i)->text(), values[i]);
            QVERIFY(fieldValue(dialog, i)->isEnabled());
        } else {
            QCOMPARE(fieldName(dialog, i)->text(), QStringLiteral("Blank"));
            QVERIFY(fieldValue(dialog, i)->text().isEmpty());
            QVERIFY(!fieldValue(dialog, i)->isEnabled());
        }
    }
    QCOMPARE(dialog.editedPostData(shown), joinPostData(names, values));
}

void tst_RecordEditDialog::previousFieldsDoNotCarryOver()
{
    RecordEditDialog dialog;
    dialog.showFields({"a", "b", "c"}, {"1", "2", "3"});
    dialog.showFields({"x"}, {"9"});
    QCOMPARE(fieldName(dialog, 1)->text(), QStringLiteral("Blank"));
    QVERIFY(fieldValue(dialog, 1)->text().isEmpty());
    QVERIFY(fieldValue(dialog, 2)->text().isEmpty());
    QVERIFY(!fieldValue(dialog, 2)->isEnabled());
}

void tst_RecordEditDialog::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");  // null: left as shown
    QTest::addColumn<QString>("saved");
    QTest::newRow("plus is a space") << "q"
                                     << "a+b"
                                     << "a b" << QString() << "q=a%20b";
    QTest::newRow("untouched value encoded again") << "q"
                                                   << "x.y"
                                                   << "x.y" << QString() << "q=x%2Ey";
    QTest::newRow("typed spaces trimmed") << "q"
                                          << "old"
                                          << "old"
                                          << "  text  "
                                          << "q=text";
    QTest::newRow("encoded name kept") << "first%20name"
                                       << "Ann"
                                       << "Ann" << QString() << "first%20name=Ann";
    QTest::newRow("markup name kept as text") << "<b>n</b>"
                                              << "1"
                                              << "1" << QString() << "<b>n</b>=1";
}

void tst_RecordEditDialog::valuesRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    RecordEditDialog dialog;
    QCOMPARE(dialog.showFields({name}, {stored}), 1);
    QCOMPARE(fieldName(dialog, 0)->text(), name);
    QTEST(fieldValue(dialog, 0)->text(), "shown");
    if (!typed.isNull()) {
        fieldValue(dialog, 0)->clear();
        QTest::keyClicks(fieldValue(dialog, 0), typed);
    }
    QTEST(dialog.editedPostData(1), "saved");
}

void tst_RecordEditDialog::buttons_data()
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

void tst_RecordEditDialog::buttons()
{
    QFETCH(QString, how);
    RecordEditDialog dialog;
    dialog.showFields({"a"}, {"1"});
    const ModalOutcome left = leaveDialog(dialog, how, fieldValue(dialog, 0));
    QVERIFY(left.hidden);
    QTEST(left.accepted, "edit");
    QTEST(dialog.savePermanentChosen(), "permanent");
    // Hidden, not destroyed: the values are still there.
    QCOMPARE(fieldValue(dialog, 0)->text(), QStringLiteral("1"));
}

void tst_RecordEditDialog::passwordsMaskedUntilShown()
{
    using Kind = FieldDescription::Kind;
    RecordEditDialog dialog;
    dialog.show();
    QCheckBox *show = findNamed<QCheckBox>(dialog, QStringLiteral("showSecretsBox"));
    QVERIFY(show);
    const QList<FieldDescription> kinds{FieldDescription{Kind::Text}, FieldDescription{Kind::Password}};
    dialog.showFields({"user", "pass"}, {"ann", "s%40cret"}, kinds);
    QVERIFY(show->isVisible());
    QVERIFY(!show->isChecked());
    QCOMPARE(fieldValue(dialog, 0)->echoMode(), QLineEdit::Normal);
    QCOMPARE(fieldValue(dialog, 1)->echoMode(), QLineEdit::Password);
    QVERIFY(!fieldValue(dialog, 1)->displayText().contains(QStringLiteral("cret")));

    show->click();
    QCOMPARE(fieldValue(dialog, 1)->echoMode(), QLineEdit::Normal);
    QCOMPARE(fieldValue(dialog, 1)->displayText(), QStringLiteral("s@cret"));
    // Saving keeps the value, shown or not.
    QCOMPARE(dialog.editedPostData(2), QStringLiteral("user=ann&pass=s%40cret"));

    // Shown for that showing only: the next record comes masked.
    dialog.showFields({"user", "pass"}, {"bob", "other"}, kinds);
    QVERIFY(!show->isChecked());
    QCOMPARE(fieldValue(dialog, 1)->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.editedPostData(2), QStringLiteral("user=bob&pass=other"));

    // A record without secrets, or of before kinds were kept, has nothing to show.
    dialog.showFields({"user", "pass"}, {"ann", "x"});
    QVERIFY(!show->isVisible());
    QCOMPARE(fieldValue(dialog, 1)->echoMode(), QLineEdit::Normal);
}

void tst_RecordEditDialog::keyringPasswordShowsEmpty()
{
    FieldDescription kept{FieldDescription::Kind::Password};
    kept.inKeyring = true;
    RecordEditDialog dialog;
    dialog.showFields({"user", "pass"}, {"ann", ""}, {FieldDescription{FieldDescription::Kind::Text}, kept});
    QVERIFY(fieldValue(dialog, 1)->text().isEmpty());
    QVERIFY(!fieldValue(dialog, 1)->placeholderText().isEmpty());
    QVERIFY(fieldValue(dialog, 0)->placeholderText().isEmpty());
    QCOMPARE(fieldValue(dialog, 1)->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.editedPostData(2), QStringLiteral("user=ann&pass="));
}

// The page's new names are offered only after a fill that found some, and taken only when ticked.
void tst_RecordEditDialog::newNamesOffered()
{
    RecordEditDialog dialog;
    dialog.showFields({"user", "pw"}, {"ann", "x"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *take = findNamed<QCheckBox>(dialog, QStringLiteral("takeNewNamesBox"));
    QVERIFY(!take->isVisible());
    QVERIFY(!dialog.newNamesTaken());

    dialog.offerNewNames(QStringLiteral("pw is now passwd"));
    QVERIFY(take->isVisible());
    QCOMPARE(take->text(), QStringLiteral("Take the page's new names: pw is now passwd"));
    QVERIFY(dialog.rect().contains(take->mapTo(&dialog, take->rect().bottomRight())));
    QVERIFY(!dialog.newNamesTaken());
    QTest::mouseClick(take, Qt::LeftButton, {}, QPoint(4, take->height() / 2));
    QVERIFY(dialog.newNamesTaken());

    // The next record opened has nothing to offer, and the box is not left ticked for it.
    dialog.offerNewNames(QString());
    QVERIFY(!take->isVisible());
    QVERIFY(!dialog.newNamesTaken());
    dialog.offerNewNames(QStringLiteral("user is now login"));
    QVERIFY(!dialog.newNamesTaken());
}

QTEST_MAIN(tst_RecordEditDialog)
#include "tst_recordeditdialog.moc"
