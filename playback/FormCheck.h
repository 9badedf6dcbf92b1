// SPDX-License-Identifier: MIT
#pragma once

#include "playback/FormFit.h"

#include <QJsonObject>
#include <QString>

// What a check of a kept form record found on its page, which it neither filled nor sent: told
// in one line for people and in a JSON object for scripts.
struct FormCheck {
    enum class Result {
        NoAnswer,   // the page did not load: no server, or no answer in time
        Untrusted,  // the page did not load: its certificate is not trusted
        HttpError,  // the page answered with an HTTP error
        NoForm,     // the recorded form is not on the page, even after the wait for late forms
        Checked,    // the form is there: `fit` and `destination` tell how it fits
        NoSecrets,  // the desktop keyring did not give the record's passwords: `error` says why
    };
    Result result = Result::NoAnswer;
    int httpStatus = 0;
    QString error;        // NoAnswer, Untrusted: what the engine said; NoSecrets: what the keyring did
    QString reached;      // NoForm: the address the page went to, when not the record's
    FormFit fit;          // Checked
    QString destination;  // Checked: where the form is sent
    qint64 elapsedMs = 0;

    // Whether a replay would fill and send the form, to where it was recorded to go (`action`).
    bool fits(const QString &action) const;
    // "ok", or what does not fit: "missing user; new email; nothing to click", "HTTP 404", ...
    QString summary(const QString &action) const;
    QJsonObject toJson(const QString &action) const;
};
