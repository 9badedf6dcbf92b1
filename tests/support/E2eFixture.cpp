// SPDX-License-Identifier: MIT
#include "E2eFixture.h"

bool E2eFixture::startFixture()
{
    server = std::make_unique<LocalHttpServer>();
    if (!server->start())
        return false;
    harness = std::make_unique<BrowserHarness>();
    return true;
}

void E2eFixture::stopFixture()
{
    harness.reset();
    server.reset();
}
