// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs/MessageSeam.h"

class QWidget;

// The seam as the user meets it: a modal QMessageBox.
class MessageBoxSeam : public MessageSeam {
public:
    explicit MessageBoxSeam(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    Answer ask(const QString &text, const QString &title, Buttons buttons, Icon icon,
               std::optional<Answer> defaultAnswer = std::nullopt) override;

private:
    QWidget *m_parent;
};
