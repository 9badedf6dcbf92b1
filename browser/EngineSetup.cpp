// SPDX-License-Identifier: MIT
#include "browser/EngineSetup.h"

#include <QCoreApplication>
#include <QWebEngineUrlScheme>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

// Chromium refuses to run as root with its sandbox on. Only then is it turned off;
// never for an ordinary user.
void allowRunningAsRoot()
{
#if defined(Q_OS_UNIX)
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

}  // namespace

void prepareWebEngine()
{
    allowRunningAsRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    QWebEngineUrlScheme scheme(kProgramScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}
