// SPDX-License-Identifier: MIT
#pragma once

#include "BrowserHarness.h"
#include "LocalHttpServer.h"

#include <memory>

// What each case of an end-to-end test starts from: a local site on 127.0.0.1 and a harness for
// the main window on a data folder of its own, both fresh. A test class takes it as a second base
// and calls startFixture() from init() and stopFixture() from cleanup().
class E2eFixture {
protected:
    // False when the site did not start.
    bool startFixture();
    // The window goes before the site its pages came from.
    void stopFixture();

    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<BrowserHarness> harness;
};
