// SPDX-License-Identifier: MIT
#include "dialogs/MessageBoxSeam.h"

#include <QMessageBox>

namespace {

QMessageBox::StandardButton buttonOf(MessageSeam::Answer answer)
{
    switch (answer) {
    case MessageSeam::Answer::Ok: return QMessageBox::Ok;
    case MessageSeam::Answer::Cancel: return QMessageBox::Cancel;
    case MessageSeam::Answer::Yes: return QMessageBox::Yes;
    case MessageSeam::Answer::No: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

}  // namespace

MessageSeam::Answer MessageBoxSeam::ask(const QString &text, const QString &title, Buttons buttons, Icon icon,
                                        std::optional<Answer> defaultAnswer)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title);
    // Messages name files, folders and what pages suggest: never let one be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(icon == Icon::Information   ? QMessageBox::Information
                : icon == Icon::Exclamation ? QMessageBox::Warning
                                            : QMessageBox::NoIcon);
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    }
    if (defaultAnswer)
        box.setDefaultButton(buttonOf(*defaultAnswer));
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}
