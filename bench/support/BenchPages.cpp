// SPDX-License-Identifier: MIT
#include "BenchPages.h"

#include "records/FieldList.h"

#include <QStringList>

#include <algorithm>

namespace {

const QByteArray kSmallForm =
    "<form action=\"/done\" method=\"post\"><input name=\"user\" value=\"ann\">"
    "<input name=\"city\" value=\"Oslo\"><input type=\"checkbox\" name=\"news\" value=\"on\" checked>"
    "<input type=\"submit\" value=\"Send\"></form>";

QByteArray page(const QByteArray &body)
{
    return "<!DOCTYPE html><html><head><title>bench</title></head><body>\n" + body + "\n</body></html>";
}

}  // namespace

QByteArray formPage(int fields)
{
    QByteArray html = "<form action=\"/done\" method=\"post\">\n";
    for (int i = 0; i < fields; ++i) {
        const QByteArray name = "f" + QByteArray::number(i);
        if (i % 6 == 4)
            html += "<select name=\"" + name
                    + "\"><option value=\"1\">One</option><option value=\"2\" selected>Two</option>"
                      "<option value=\"3\">Three</option></select>\n";
        else if (i % 6 == 5)
            html += "<input type=\"checkbox\" name=\"" + name + "\" value=\"on\" checked>\n";
        else
            html += "<input name=\"" + name + "\" value=\"value " + QByteArray::number(i) + "\">\n";
    }
    return page(html + "<input type=\"submit\" value=\"Send\"></form>");
}

QString formPagePostData(int fields)
{
    QStringList pieces;
    for (int i = 0; i < fields; ++i) {
        const QString name = QStringLiteral("f%1=").arg(i);
        pieces << name
                      + (i % 6 == 4   ? QStringLiteral("Three")
                         : i % 6 == 5 ? QStringLiteral("on")
                                      : QStringLiteral("typed+%1").arg(i));
    }
    return pieces.join(QLatin1Char('&'));
}

QByteArray formsPage(int forms)
{
    QByteArray html;
    for (int i = 0; i < forms; ++i) {
        const QByteArray n = QByteArray::number(i);
        html += "<form action=\"/done\" method=\"post\"><input name=\"a" + n + "\" value=\"a\"><input name=\"b" + n
                + "\" value=\"b\"><input name=\"c" + n + "\" value=\"c\"><input type=\"submit\" value=\"Send\"></form>\n";
    }
    return page(html);
}

QString formsPagePostData(int forms)
{
    return QStringLiteral("a%1=a&b%1=b&c%1=c").arg(forms - 1);
}

QByteArray nodesPage(int nodes)
{
    // A row is seven nodes: the div, the span and its text, a space, the em and its text, and the
    // line break between rows.
    QByteArray html;
    for (int i = 0; i < nodes / 7; ++i)
        html += "<div><span>Item " + QByteArray::number(i) + "</span> <em>note</em></div>\n";
    return page(html + kSmallForm);
}

QByteArray framesPage(int frames, const QByteArray &framePath)
{
    QByteArray html;
    for (int i = 0; i < frames; ++i)
        html += "<iframe src=\"" + framePath + QByteArray::number(i) + "\" width=\"200\" height=\"80\"></iframe>\n";
    return page(html);
}

QByteArray framePage(int index)
{
    return page("<p>frame " + QByteArray::number(index) + "</p>" + kSmallForm);
}

QString smallFormPostData()
{
    return QStringLiteral("user=ann&city=Oslo&news=on");
}
