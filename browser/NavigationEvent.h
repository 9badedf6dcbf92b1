// SPDX-License-Identifier: MIT
#pragma once

#include "playback/DomModel.h"

#include <QByteArray>
#include <QString>

// What the browser tells about one navigation of the top window or a frame, before it leaves.
struct NavigationEvent {
    // The navigating window: for a form submission the submitting document as it stood, when
    // already read; otherwise only the current address.
    dom::Window window;
    QString url;  // destination address (with its query)
    QString targetFrameName;
    bool isPost = false;  // a form posted: its body may come later, with the submitting document
    QByteArray postData;  // the body, when already read; empty for a navigation without one
    QString headers;      // the request header for the body, CR LF ended; empty without a body
    bool isMainFrame = true;
    int submissionId = 0;  // a form submission the page agent reported; 0 for other navigations
    QString click;         // the element whose click made the page's script send the form, described
};
