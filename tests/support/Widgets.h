// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

// The child of `parent` with this object name. A missing one is a fault of the test itself.
template <typename T>
T *findNamed(const QObject &parent, const QString &objectName)
{
    T *found = parent.findChild<T *>(objectName);
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(objectName));
    return found;
}
