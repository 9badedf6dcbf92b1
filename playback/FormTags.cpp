// SPDX-License-Identifier: MIT
#include "playback/FormTags.h"

FormTagIndex::FormTagIndex(const QList<dom::Form> &forms)
{
    if (!forms.isEmpty())
        m_firstAction = forms.constFirst().actionAttribute;
    for (const dom::Form &form : forms) {
        const QString id = form.id.toLower();
        if (!m_actionOfId.contains(id))
            m_actionOfId.insert(id, form.actionAttribute);
    }
}

QString FormTagIndex::actionById(const QString &id) const
{
    if (id.isEmpty())
        return m_firstAction;
    return m_actionOfId.value(id.toLower());
}
