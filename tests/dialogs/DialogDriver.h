// SPDX-License-Identifier: MIT
#pragma once

#include "Widgets.h"
#include "dialogs/RecordDialog.h"
#include "dialogs/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// How a modal run of a dialog ended.
struct ModalOutcome {
    bool hidden = false;    // the dialog was hidden again, so exec() came back
    bool accepted = false;  // exec() returned QDialog::Accepted
};

// Runs the dialog modal, as the program does, and lets `act` type and click while it runs.
inline ModalOutcome runModal(QDialog &dialog, std::function<void()> act)
{
    bool acted = false;
    QTimer::singleShot(0, &dialog, [&] {
        acted = true;
        act();
    });
    const int result = dialog.exec();
    return {acted && !dialog.isVisible(), result == QDialog::Accepted};
}

// Runs the dialog modal and leaves it the way `how` names: "close" (the close box), "Escape",
// "Enter" (pressed in enterIn), or the caption of the button to click.
inline ModalOutcome leaveDialog(QDialog &dialog, const QString &how, QWidget *enterIn)
{
    return runModal(dialog, [&] {
        if (how == QLatin1String("close"))
            dialog.close();
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (how == QLatin1String("Enter"))
            QTest::keyClick(enterIn, Qt::Key_Return);
        else
            for (QPushButton *button : dialog.findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
                if (button->text() == how)
                    QTest::mouseClick(button, Qt::LeftButton);
    });
}

// The caption of a box: the label whose buddy it is.
inline QLabel *captionOf(const QWidget &dialog, const QWidget *box)
{
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->buddy() == box)
            return label;
    qFatal("no caption for %s", qPrintable(box->objectName()));
    return nullptr;
}

// A field slot of the record edit dialog: its name label and its value box.
inline QLabel *fieldName(const QDialog &dialog, int slot)
{
    return findNamed<QLabel>(dialog, QStringLiteral("fieldName%1").arg(slot));
}

inline QLineEdit *fieldValue(const QDialog &dialog, int slot)
{
    return findNamed<QLineEdit>(dialog, QStringLiteral("fieldValue%1").arg(slot));
}

// The name and address boxes of a record dialog, top to bottom.
inline QList<QLineEdit *> recordBoxes(const RecordDialog &dialog)
{
    return {findNamed<QLineEdit>(dialog, QStringLiteral("nameEdit")),
            findNamed<QLineEdit>(dialog, QStringLiteral("urlEdit")),
            findNamed<QLineEdit>(dialog, QStringLiteral("actionEdit"))};
}

// The captions of the three rows of a record dialog, top to bottom.
inline QStringList recordCaptions(const RecordDialog &dialog)
{
    QStringList captions;
    for (const QLineEdit *box : recordBoxes(dialog))
        captions << captionOf(dialog, box)->text();
    return captions;
}

// The three rows of a record dialog and its buttons, in twips: the text boxes at boxLeft and the
// buttons at buttonLeft, each row 480 below the one before from 240. Every caption is whole in
// its label, and nothing stands over anything else or outside the dialog. Fails the running test
// otherwise.
inline void verifyRecordRows(RecordDialog &dialog, int boxLeft, int buttonLeft, const QList<QPushButton *> &buttons)
{
    const QList<QLineEdit *> boxes = recordBoxes(dialog);
    for (int row = 0; row < boxes.size(); ++row)
        QCOMPARE(boxes[row]->geometry(), twipsRect(boxLeft, 240 + row * 480, 7575, 375, dialog));
    for (int row = 0; row < buttons.size(); ++row)
        QCOMPARE(buttons[row]->geometry(), twipsRect(buttonLeft, 240 + row * 480, 1935, 375, dialog));

    QList<QWidget *> controls;
    for (const QLineEdit *box : boxes) {
        QLabel *label = captionOf(dialog, box);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
        controls << label;
    }
    for (QLineEdit *box : boxes)
        controls << box;
    for (QPushButton *button : buttons)
        controls << button;
    for (int i = 0; i < controls.size(); ++i) {
        QVERIFY(dialog.rect().contains(controls[i]->geometry()));
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(QStringLiteral("controls %1 and %2").arg(i).arg(j)));
    }
}
