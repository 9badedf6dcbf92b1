// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Every message box of the program goes through this seam, so tests can answer from a script
// and check exactly what was asked.
class MessageSeam {
public:
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Icon { None, Information, Exclamation };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~MessageSeam() = default;
    virtual Answer ask(const QString &text, const QString &title, Buttons buttons, Icon icon = Icon::None) = 0;
    void tell(const QString &text, const QString &title, Icon icon = Icon::None) { ask(text, title, Buttons::Ok, icon); }
};

// The title of a message box whose text names none of its own.
inline const QString kProgramTitle = QStringLiteral("Quillset");
