// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QLineEdit;

// The default home page dialog. One exists per run and is only ever hidden, so the address
// box keeps what was typed, saved or not. OK accepts; the main window saves once it is hidden.
class HomePageDialog : public QDialog {
    Q_OBJECT
public:
    explicit HomePageDialog(QWidget *parent = nullptr);

    QString address() const;
    void setAddress(const QString &address);

private:
    QLineEdit *m_address = nullptr;
};
