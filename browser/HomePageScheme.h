// SPDX-License-Identifier: MIT
#pragma once

#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

// Serves the pages shipped inside the program (quillset://home/ and what it links to)
// from the program's resources, with no network.
class HomePageScheme : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob *job) override;

    // Installs a handler, owned by the profile, on the profile.
    static void installOn(QWebEngineProfile &profile);
};
