// SPDX-License-Identifier: MIT
#pragma once

#include <QTemporaryDir>

// A home folder of the run's own, for a test or benchmark started by hand rather than through
// tests/support/in_own_home.sh: the web engine's profile and Qt's standard places write into it,
// never into the real home. Made before the application, removed when the run ends.
class OwnHome {
public:
    OwnHome();

private:
    QTemporaryDir m_home;
};
