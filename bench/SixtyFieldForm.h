#pragma once

// What the form benchmarks share: the page they load, one form of 60 fields (text boxes,
// single-choice lists and check boxes) posted to /done, the post data that records its default
// values, the local site that serves both, the run count and the median.
#include "LocalHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

inline constexpr int kFieldCount = 60;

inline QByteArray sixtyFieldPage()
{
    QByteArray html = "<html><body><form action=\"/done\" method=\"post\">\n";
    for (int i = 0; i < kFieldCount; ++i) {
        const QByteArray name = "f" + QByteArray::number(i);
        if (i % 6 == 4)
            html += "<select name=\"" + name + "\"><option value=\"1\">One</option><option value=\"2\" selected>Two</option>"
                    "<option value=\"3\">Three</option></select>\n";
        else if (i % 6 == 5)
            html += "<input type=\"checkbox\" name=\"" + name + "\" value=\"on\" checked>\n";
        else
            html += "<input name=\"" + name + "\" value=\"value " + QByteArray::number(i) + "\">\n";
    }
    return html + "<input type=\"submit\" value=\"Send\"></form></body></html>";
}

// What a recording of the page's defaults keeps: the lists by their option text.
inline QString sixtyFieldPostData()
{
    QStringList fields;
    for (int i = 0; i < kFieldCount; ++i) {
        const QString name = QStringLiteral("f%1=").arg(i);
        fields << name + (i % 6 == 4 ? QStringLiteral("Two") : i % 6 == 5 ? QStringLiteral("on") : QStringLiteral("value+%1").arg(i));
    }
    return fields.join(QLatin1Char('&'));
}

inline double medianMs(QList<qint64> nanoseconds)
{
    if (nanoseconds.isEmpty())
        return 0;
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return nanoseconds[nanoseconds.size() / 2] / 1e6;
}

// The number of measured runs: the first argument (at least 3), else 30.
inline int runCount(int argc, char *argv[])
{
    return argc > 1 ? std::max(3, std::atoi(argv[1])) : 30;
}

// The local server with the form at /form and its answer at /done.
struct SixtyFieldSite {
    LocalHttpServer server;
    QString formUrl;
    QString doneUrl;

    bool start()
    {
        if (!server.start())
            return false;
        server.page("/form", sixtyFieldPage());
        server.page("/done", "<html><body>thanks</body></html>");
        formUrl = url("/form");
        doneUrl = url("/done");
        return true;
    }
    QString url(const QString &path) const { return server.url(path).toString(); }
};
