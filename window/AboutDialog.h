// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

// The About box: the program's picture and version, and an OK button that closes it.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
};
