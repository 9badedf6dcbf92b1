// SPDX-License-Identifier: MIT
#include "playback/HomeOrigin.h"

#include "records/AddressHelpers.h"

bool fillsAtHome(const QString &recordUrl, const QString &documentUrl, const QString &topUrl)
{
    return isSameOrigin(documentUrl, recordUrl) && isSameOrigin(topUrl, recordUrl);
}

dom::Window homeDocuments(const dom::Window &window, const QString &recordUrl)
{
    dom::Window home = window;
    if (!window.document)
        return home;
    if (!isSameOrigin(window.document->url, recordUrl)) {
        home.document.reset();
        return home;
    }
    auto document = std::make_shared<dom::Document>(*window.document);
    for (dom::Window &frame : document->frames)
        frame = homeDocuments(frame, recordUrl);
    home.document = std::move(document);
    return home;
}

bool sendsHome(const QString &destination, const QString &recordAction)
{
    return isSameOrigin(destination, recordAction);
}
