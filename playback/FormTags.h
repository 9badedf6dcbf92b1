// SPDX-License-Identifier: MIT
#pragma once

#include "playback/DomModel.h"

#include <QHash>
#include <QString>

// The form tags of one document by their id, read once: the action of a form whose action a
// control shadows is looked up here, in constant time for any number of forms.
class FormTagIndex {
public:
    explicit FormTagIndex(const QList<dom::Form> &forms);

    // The action attribute of the first form whose id attribute is `id` (letter case ignored), of
    // the first form when `id` is empty; empty when no form has it.
    QString actionById(const QString &id) const;

private:
    QHash<QString, QString> m_actionOfId;  // lower-cased id -> action attribute
    QString m_firstAction;
};
