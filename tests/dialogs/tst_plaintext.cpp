// SPDX-License-Identifier: MIT
// Text from a page, a file or the command line in a dialog is shown as it is: never read as markup.
#include "DialogDriver.h"
#include "browser/AuthenticationDialog.h"
#include "dialogs/MessageBoxSeam.h"
#include "dialogs/RecordEditDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextDocument>

namespace {

// The text a tooltip shows, as its rich text guessing draws it.
QString drawnToolTip(const QString &toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

}  // namespace

class tst_PlainText : public QObject {
    Q_OBJECT
private slots:
    void outsideTextShownAsItIs_data();
    void outsideTextShownAsItIs();
};

void tst_PlainText::outsideTextShownAsItIs_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("text");
    const QStringList dialogs{"message box", "edit dialog field", "sign-in question", "sign-in realm", "sign-in warning"};
    const struct {
        const char *what, *text;
    } texts[] = {
        {"a site's download name", "<b>Bold<i>x.bin"},
        {"a data folder", "/home/ann/<i>data</i>"},
        {"a field name with a picture", "<img src=\"http://127.0.0.1:9/x.png\">pw"},
        {"a link", "<a href=\"http://127.0.0.1:9/\">Sign in</a>"},
        {"an entity", "fish &amp; chips"},
        {"a whole document", "<html><body><h1>Hi</h1></body></html>"},
    };
    for (const QString &dialog : dialogs) {
        for (const auto &text : texts)
            QTest::addRow("%s: %s", qPrintable(dialog), text.what) << dialog << QString::fromUtf8(text.text);
    }
}

void tst_PlainText::outsideTextShownAsItIs()
{
    QFETCH(QString, dialog);
    QFETCH(QString, text);
    QList<const QLabel *> labels;
    QStringList toolTips;
    std::unique_ptr<QDialog> open;
    if (dialog == QLatin1String("message box")) {
        // The seam's own box, as the user meets it; what it showed is compared once it is closed.
        Qt::TextFormat boxFormat = Qt::AutoText;
        Qt::TextFormat labelFormat = Qt::AutoText;
        QString boxText;
        QString labelText;
        QTimer::singleShot(0, qApp, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            boxFormat = box->textFormat();
            boxText = box->text();
            if (const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                labelFormat = label->textFormat();
                labelText = label->text();
            }
            box->button(QMessageBox::Ok)->click();
        });
        MessageBoxSeam messages;
        QCOMPARE(messages.ask(text, QStringLiteral("Quillset"), MessageSeam::Buttons::Ok, MessageSeam::Icon::None),
                 MessageSeam::Answer::Ok);
        QCOMPARE(boxFormat, Qt::PlainText);
        QCOMPARE(boxText, text);
        QCOMPARE(labelFormat, Qt::PlainText);
        QCOMPARE(labelText, text);
        return;
    }
    if (dialog == QLatin1String("edit dialog field")) {
        auto edit = std::make_unique<RecordEditDialog>();
        QCOMPARE(edit->showFields({text}, {QStringLiteral("v")}), 1);
        labels << fieldName(*edit, 0);
        toolTips << fieldName(*edit, 0)->toolTip();
        open = std::move(edit);
    } else {
        const bool realm = dialog == QLatin1String("sign-in realm");
        const bool warning = dialog == QLatin1String("sign-in warning");
        open = std::make_unique<AuthenticationDialog>(realm || warning ? QStringLiteral("127.0.0.1:9 asks") : text,
                                                      realm ? text : QStringLiteral("site"), warning ? text : QString());
        const char *name = realm ? "signInRealm" : warning ? "signInWarning" : "signInQuestion";
        labels << findNamed<QLabel>(*open, QLatin1String(name));
    }
    for (const QLabel *label : std::as_const(labels)) {
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), text);
    }
    for (const QString &toolTip : std::as_const(toolTips))
        QCOMPARE(drawnToolTip(toolTip), text);
}

QTEST_MAIN(tst_PlainText)
#include "tst_plaintext.moc"
