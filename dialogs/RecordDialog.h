#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

// What the record edit dialog and the bookmark dialog have in common: a record's name and its
// two addresses in three captioned rows, a column of buttons beside them led by "Save" and ended
// by "Cancel", and the flag that tells the main window the user saved. One instance for the run;
// the buttons only set the flag and hide the dialog, the main window does the work afterwards.
class RecordDialog : public QDialog {
    Q_OBJECT
public:
    void cmdOK_Click();      // "Save"
    void cmdCancel_Click();  // "Cancel"; the close box and Escape hide the dialog the same way

    bool bEditFlag = false;

    QLabel *Label1 = nullptr;
    QLineEdit *txtSession = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txtUrl = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtAction = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    // All lengths in twips. The captions stand at captionLeft; their text boxes 1920 and the
    // buttons 9720 to the right of it; the rows are 480 apart from the top.
    RecordDialog(QSize clientSize, int captionLeft, const QStringList &captions, QWidget *parent);

    // The column of buttons, one a row from the top: the first is "Save", the last "Cancel".
    QList<QPushButton *> addButtons(const QStringList &captions);
    void place(QWidget *widget, int left, int top, int width, int height);

private:
    int m_captionLeft;
};
