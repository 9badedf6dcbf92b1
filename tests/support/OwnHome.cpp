// SPDX-License-Identifier: MIT
#include "OwnHome.h"

#include <QByteArray>

OwnHome::OwnHome()
{
    // The test script has given the run a home of its own already.
    if (qEnvironmentVariableIsSet("QUILLSET_TEST_HOME")) {
        m_home.remove();
        return;
    }
    const QByteArray home = m_home.path().toLocal8Bit();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_STATE_HOME", home + "/.local/state");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
}
