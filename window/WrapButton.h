// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

// A push button whose caption wraps onto more lines when it is wider than the button,
// so the fixed-size buttons of the main window show their whole caption.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    WrapButton(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
