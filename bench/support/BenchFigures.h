// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <functional>

// The one clock every benchmark stamps its events with, in nanoseconds.
qint64 benchClockNs();

// The times of one figure over the measured runs.
class Samples {
public:
    void add(qint64 nanoseconds) { m_nanoseconds.append(nanoseconds); }
    int count() const { return int(m_nanoseconds.size()); }
    double medianMs() const;

private:
    QList<qint64> m_nanoseconds;
};

// program / bare, or 0 when bare is 0.
double ratio(double program, double bare);

// A count as figures print it: 10,000.
QByteArray countText(int count);

// The number of measured runs: the first argument (at least 3), else `fallback`.
int runCount(int argc, char *argv[], int fallback);

// How often a comparison runs: warm-up runs first, then at most `runs` measured ones, and once
// `budgetNs` has passed (0: no budget) no more than `minRuns`.
struct RunPlan {
    int runs = 21;
    int warmUpRuns = 2;
    int minRuns = 5;
    qint64 budgetNs = 0;
};
// Calls once(bareFirst, keep) as planned; bareFirst alternates from run to run so neither side
// always goes first, keep is false for the warm-up runs. False as soon as a run fails.
bool runAlternating(const RunPlan &plan, const std::function<bool(bool bareFirst, bool keep)> &once);

// Prints the load average and the number of processors, so a figure can be read against how busy
// the machine was.
void printMachineLoad(const char *when);
// Prints the windowing platform the benchmark runs on (offscreen, xcb, ...); call it once the
// application exists.
void printPlatform();
