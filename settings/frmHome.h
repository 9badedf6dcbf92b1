#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The default home page dialog. One exists per run and is only ever hidden, so the address
// box keeps what was typed, saved or not. The main window does the saving once it is hidden.
class frmHome : public QDialog {
    Q_OBJECT
public:
    explicit frmHome(QWidget *parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();

    bool bSaveFlag = false;  // true once left by OK

    QLabel *Label1 = nullptr;
    QLineEdit *txtHome = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};
