// SPDX-License-Identifier: MIT
#include "BenchFigures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

qint64 benchClockNs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.nsecsElapsed();
}

double Samples::medianMs() const
{
    if (m_nanoseconds.isEmpty())
        return 0;
    QList<qint64> sorted = m_nanoseconds;
    std::sort(sorted.begin(), sorted.end());
    const qsizetype middle = sorted.size() / 2;
    const double median = sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
    return median / 1e6;
}

double ratio(double program, double bare)
{
    return bare > 0 ? program / bare : 0;
}

QByteArray countText(int count)
{
    return QLocale(QLocale::English).toString(count).toLatin1();
}

int runCount(int argc, char *argv[], int fallback)
{
    return argc > 1 ? std::max(3, std::atoi(argv[1])) : fallback;
}

bool runAlternating(const RunPlan &plan, const std::function<bool(bool bareFirst, bool keep)> &once)
{
    const qint64 start = benchClockNs();
    for (int run = -plan.warmUpRuns; run < plan.runs; ++run) {
        if (plan.budgetNs > 0 && run >= plan.minRuns && benchClockNs() - start > plan.budgetNs)
            break;
        if (!once(run % 2 == 0, run >= 0))
            return false;
    }
    return true;
}

void printMachineLoad(const char *when)
{
    QFile loadAverage(QStringLiteral("/proc/loadavg"));
    // /proc files report size 0: read them whole.
    const QList<QByteArray> figures =
        loadAverage.open(QIODevice::ReadOnly) ? loadAverage.readAll().split(' ') : QList<QByteArray>{};
    if (figures.size() < 3) {
        std::printf("machine load %s: unknown\n", when);
        return;
    }
    std::printf("machine load %s: %s %s %s (1, 5 and 15 min averages; %d processors)\n", when, figures[0].constData(),
                figures[1].constData(), figures[2].constData(), QThread::idealThreadCount());
    std::fflush(stdout);
}

void printPlatform()
{
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
}
