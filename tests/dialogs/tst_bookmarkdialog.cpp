// SPDX-License-Identifier: MIT
#include "DialogDriver.h"
#include "dialogs/BookmarkDialog.h"

class tst_BookmarkDialog : public QObject {
    Q_OBJECT
private slots:
    void buttons_data();
    void buttons();
    void captionsFit();
};

void tst_BookmarkDialog::buttons_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("edit");
    QTest::newRow("Save") << "Save" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("close box") << "close" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("Enter in the name") << "Enter" << true;
}

void tst_BookmarkDialog::buttons()
{
    QFETCH(QString, how);
    BookmarkDialog dialog;
    auto *name = findNamed<QLineEdit>(dialog, QStringLiteral("nameEdit"));
    name->setText(QStringLiteral("Session1"));
    const ModalOutcome left = leaveDialog(dialog, how, name);
    QVERIFY(left.hidden);
    QTEST(left.accepted, "edit");
    QCOMPARE(name->text(), QStringLiteral("Session1"));
}

void tst_BookmarkDialog::captionsFit()
{
    BookmarkDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Bookmark"));
    QCOMPARE(dialog.size(), QSize(twipsToPixels(12060, dialog), twipsToPixels(2025, dialog)));
    QCOMPARE(recordCaptions(dialog), (QStringList{"Bookmark name:", "Destination Address:", "Originating Address:"}));
    auto *save = findNamed<QPushButton>(dialog, QStringLiteral("saveButton"));
    auto *cancel = findNamed<QPushButton>(dialog, QStringLiteral("cancelButton"));
    QCOMPARE(save->text(), QStringLiteral("Save"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    verifyRecordRows(dialog, 2160, 9960, {save, cancel});
}

QTEST_MAIN(tst_BookmarkDialog)
#include "tst_bookmarkdialog.moc"
