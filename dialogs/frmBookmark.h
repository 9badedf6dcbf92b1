#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The bookmark dialog: a bookmark's name and its two addresses. One instance for the run; its
// buttons only set the flag and hide it, the main window does the work afterwards.
class frmBookmark : public QDialog {
    Q_OBJECT
public:
    explicit frmBookmark(QWidget *parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();

    bool bEditFlag = false;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtSession = nullptr;
    QLineEdit *txtUrl = nullptr;
    QLineEdit *txtAction = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};
