// SPDX-License-Identifier: MIT
#include "PlaybackTests.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runFormTagTests, runFormWalkerTests, runAutoClickTests, runPageFormListTests, runPlaybackTriggerTests,
                     runFormWaitTests, runHomeOriginTests, runFormCheckTests, runRenamedFieldsTests})
        failures += run(argc, argv);
    return failures;
}
