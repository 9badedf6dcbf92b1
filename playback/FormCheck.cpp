// SPDX-License-Identifier: MIT
#include "playback/FormCheck.h"

#include "playback/HomeOrigin.h"
#include "records/AddressHelpers.h"

#include <QJsonArray>
#include <QStringList>

namespace {

bool sendsElsewhere(const FormCheck &check, const QString &action)
{
    return !sendsHome(check.destination, action);
}

// "pw → passwd, user → login"
QString renamedText(const QList<RenamedField> &renamed)
{
    QStringList pairs;
    for (const RenamedField &pair : renamed)
        pairs << pair.recorded + QStringLiteral(" \u2192 ") + pair.now;
    return pairs.join(QStringLiteral(", "));
}

}  // namespace

bool FormCheck::fits(const QString &action) const
{
    return result == Result::Checked && fit.missingFields.isEmpty() && fit.newFields.isEmpty() && fit.clicks
           && !sendsElsewhere(*this, action);
}

QString FormCheck::summary(const QString &action) const
{
    switch (result) {
    case Result::NoAnswer: return QStringLiteral("no answer");
    case Result::Untrusted: return QStringLiteral("certificate not trusted");
    case Result::HttpError: return QStringLiteral("HTTP %1").arg(httpStatus);
    case Result::NoForm:
        return reached.isEmpty() ? QStringLiteral("no form") : QStringLiteral("no form (went to %1)").arg(reached);
    case Result::NoSecrets: return QStringLiteral("keyring: no password");
    case Result::Checked: break;
    }
    QStringList misfits;
    if (!fit.missingFields.isEmpty())
        misfits << QStringLiteral("missing ") + fit.missingFields.join(u' ');
    if (!fit.newFields.isEmpty())
        misfits << QStringLiteral("new ") + fit.newFields.join(u' ');
    if (!fit.clicks)
        misfits << QStringLiteral("nothing to click");
    if (sendsElsewhere(*this, action))
        misfits << QStringLiteral("sends elsewhere ") + displayHost(destination);
    if (misfits.isEmpty())
        misfits << QStringLiteral("ok");
    // Fields found again under new names do not stop the record fitting; they are told all the same.
    if (!fit.renamed.isEmpty())
        misfits << QStringLiteral("renamed ") + renamedText(fit.renamed);
    return misfits.join(QStringLiteral("; "));
}

QJsonObject FormCheck::toJson(const QString &action) const
{
    QJsonObject json{{QStringLiteral("ok"), fits(action)},
                     {QStringLiteral("summary"), summary(action)},
                     {QStringLiteral("ms"), elapsedMs},
                     {QStringLiteral("form"), result == Result::Checked}};
    switch (result) {
    case Result::NoAnswer:
    case Result::Untrusted:
    case Result::NoSecrets: json.insert(QStringLiteral("error"), error); break;
    case Result::HttpError: json.insert(QStringLiteral("http"), httpStatus); break;
    case Result::NoForm:
        if (!reached.isEmpty())
            json.insert(QStringLiteral("reached"), reached);
        break;
    case Result::Checked:
        json.insert(QStringLiteral("missing"), QJsonArray::fromStringList(fit.missingFields));
        json.insert(QStringLiteral("new"), QJsonArray::fromStringList(fit.newFields));
        json.insert(QStringLiteral("renamed"), [this] {
            QJsonArray pairs;
            for (const RenamedField &pair : fit.renamed)
                pairs.append(QJsonObject{{QStringLiteral("field"), pair.recorded}, {QStringLiteral("now"), pair.now}});
            return pairs;
        }());
        json.insert(QStringLiteral("click"), fit.clicks);
        json.insert(QStringLiteral("destination"), destination);
        json.insert(QStringLiteral("sendsElsewhere"), sendsElsewhere(*this, action));
        break;
    }
    return json;
}
