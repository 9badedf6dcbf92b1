// SPDX-License-Identifier: MIT
#include "BenchStart.h"

#include "browser/EngineSetup.h"

BenchStart::EngineSetUp::EngineSetUp()
{
    prepareWebEngine();
}

BenchStart::BenchStart(int &argc, char *argv[], const RunPlan &plan) : m_app(argc, argv), m_plan(plan)
{
    m_plan.runs = runCount(argc, argv, plan.runs);
    if (argc > 1)
        m_plan.budgetNs = 0;
    printPlatform();
    printMachineLoad("at start");
    m_siteStarted = m_site.start();
}
