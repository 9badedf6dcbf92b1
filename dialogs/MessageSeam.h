// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// Every message box of the program goes through this seam, so tests can answer from a script
// and check exactly what was asked.
class MessageSeam {
public:
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Icon { None, Information, Exclamation };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~MessageSeam() = default;
    // Enter gives defaultAnswer, the positive button when there is none; Esc and the close box
    // give the negative one.
    virtual Answer ask(const QString &text, const QString &title, Buttons buttons, Icon icon = Icon::None,
                       std::optional<Answer> defaultAnswer = std::nullopt) = 0;
    void tell(const QString &text, const QString &title, Icon icon = Icon::None) { ask(text, title, Buttons::Ok, icon); }
};

// The title of a message box whose text names none of its own.
inline const QString kProgramTitle = QStringLiteral("Quillset");
