// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs/MessageSeam.h"

#include <QList>

// The message seam for tests: answers from a script, records every question.
class ScriptedMessages : public MessageSeam {
public:
    struct Asked {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
        std::optional<Answer> defaultAnswer;  // the button Enter presses, when not the positive one
    };

    // Queues the answers given to the next questions, in order.
    void script(std::initializer_list<Answer> answers) { m_script.append(answers); }
    // Without a scripted answer a question gets the negative one (Ok for a plain message).
    Answer ask(const QString &text, const QString &title, Buttons buttons, Icon icon,
               std::optional<Answer> defaultAnswer = std::nullopt) override;

    const QList<Asked> &asked() const { return m_asked; }
    QStringList texts() const;
    void clear()
    {
        m_asked.clear();
        m_script.clear();
    }

private:
    QList<Answer> m_script;
    QList<Asked> m_asked;
};
