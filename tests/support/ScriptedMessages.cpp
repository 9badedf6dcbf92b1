// SPDX-License-Identifier: MIT
#include "ScriptedMessages.h"

#include <QStringList>

MessageSeam::Answer ScriptedMessages::ask(const QString &text, const QString &title, Buttons buttons, Icon icon,
                                          std::optional<Answer> defaultAnswer)
{
    m_asked.append({text, title, buttons, icon, defaultAnswer});
    if (!m_script.isEmpty())
        return m_script.takeFirst();
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel: return Answer::Cancel;
    case Buttons::YesNo: return Answer::No;
    }
    return Answer::Cancel;
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const Asked &a : m_asked)
        out << a.text;
    return out;
}
