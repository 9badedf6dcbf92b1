#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the program's picture and version, and an OK button that closes it.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    QLabel *picture = nullptr;
    QLabel *lblVersion = nullptr;
    QPushButton *cmdOK = nullptr;
};
