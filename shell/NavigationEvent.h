#pragma once

#include "playback/DomModel.h"

#include <QByteArray>
#include <QString>

// What the browser tells about one navigation of the top window or a frame, before it leaves.
struct NavigationEvent {
    dom::Window window;       // the navigating window as it stood when the navigation began
    QString url;              // destination address (with its query)
    QString targetFrameName;
    QByteArray postData;      // empty for a navigation without a body
    QString headers;          // the request header for the body, CR LF ended; empty without a body
    bool isMainFrame = true;
};
