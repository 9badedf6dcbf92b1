// SPDX-License-Identifier: MIT
#pragma once

// Each unit's test class, run one after the other by main().
int runFormTagTests(int argc, char **argv);
int runFormWalkerTests(int argc, char **argv);
int runAutoClickTests(int argc, char **argv);
int runPageFormListTests(int argc, char **argv);
int runPlaybackTriggerTests(int argc, char **argv);
int runFormWaitTests(int argc, char **argv);
int runHomeOriginTests(int argc, char **argv);
int runFormCheckTests(int argc, char **argv);
int runRenamedFieldsTests(int argc, char **argv);
