#pragma once

#include "dialogs/RecordDialog.h"
#include "dialogs/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs the dialog modal, as the program does, and lets `act` type and click while it runs.
// Returns whether the dialog was hidden again (so exec() came back).
inline bool runModal(QDialog &dialog, std::function<void()> act)
{
    bool acted = false;
    QTimer::singleShot(0, &dialog, [&] {
        acted = true;
        act();
    });
    dialog.exec();
    return acted && !dialog.isVisible();
}

// Runs the dialog modal and leaves it the way `how` names: "close" (the close box), "Escape",
// "Enter" (pressed in enterIn), or the caption of the button to click. Returns whether the
// dialog was hidden again.
inline bool leaveDialog(QDialog &dialog, const QString &how, QWidget *enterIn)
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

// The three rows of a record dialog and its buttons, in twips: the text boxes at boxLeft and the
// buttons at buttonLeft, each row 480 below the one before from 240. Every caption is whole in
// its label, and nothing stands over anything else or outside the dialog. Fails the running test
// otherwise.
inline void verifyRecordRows(RecordDialog &dialog, int boxLeft, int buttonLeft, const QList<QPushButton *> &buttons)
{
    const QList<QLineEdit *> boxes{dialog.txtSession, dialog.txtUrl, dialog.txtAction};
    for (int row = 0; row < boxes.size(); ++row)
        QCOMPARE(boxes[row]->geometry(), twipsRect(boxLeft, 240 + row * 480, 7575, 375, dialog));
    for (int row = 0; row < buttons.size(); ++row)
        QCOMPARE(buttons[row]->geometry(), twipsRect(buttonLeft, 240 + row * 480, 1935, 375, dialog));

    QList<QWidget *> controls{dialog.Label1, dialog.Label2, dialog.Label3};
    for (QLabel *label : {dialog.Label1, dialog.Label2, dialog.Label3})
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    controls << dialog.txtSession << dialog.txtUrl << dialog.txtAction;
    for (QPushButton *button : buttons)
        controls << button;
    for (int i = 0; i < controls.size(); ++i) {
        QVERIFY(dialog.rect().contains(controls[i]->geometry()));
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(QStringLiteral("controls %1 and %2").arg(i).arg(j)));
    }
}
