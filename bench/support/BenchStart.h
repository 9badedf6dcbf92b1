// SPDX-License-Identifier: MIT
#pragma once

#include "BenchFigures.h"
#include "BenchSite.h"
#include "OwnHome.h"

#include <QApplication>

// How a benchmark of pages begins: the web engine set up before the application exists, the run
// plan, the platform and the machine's load printed, and the local site started. It lives as long as main().
class BenchStart {
public:
    // The plan as given, but for a run count on the command line (its first argument): that many
    // runs then, with no time budget.
    BenchStart(int &argc, char *argv[], const RunPlan &plan);

    // False when the local site did not start: there is nothing to measure.
    bool isReady() const { return m_siteStarted; }
    const RunPlan &plan() const { return m_plan; }
    BenchSite &site() { return m_site; }

private:
    struct EngineSetUp {
        EngineSetUp();
    };

    OwnHome m_home;             // before the engine and the application
    EngineSetUp m_engineSetUp;  // before the application
    QApplication m_app;
    RunPlan m_plan;
    BenchSite m_site;
    bool m_siteStarted = false;
};
