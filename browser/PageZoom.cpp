// SPDX-License-Identifier: MIT
#include "browser/PageZoom.h"

#include <QWebEngineView>

#include <array>

namespace {

// Within the engine's range of 0.25 to 5.
constexpr std::array kSteps{0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 5.0};
constexpr double kTolerance = 0.001;

}  // namespace

double PageZoom::nextFactor(double factor)
{
    for (double step : kSteps) {
        if (step > factor + kTolerance)
            return step;
    }
    return kSteps.back();
}

double PageZoom::previousFactor(double factor)
{
    for (auto step = kSteps.rbegin(); step != kSteps.rend(); ++step) {
        if (*step < factor - kTolerance)
            return *step;
    }
    return kSteps.front();
}

void PageZoom::zoomIn()
{
    m_view.setZoomFactor(nextFactor(m_view.zoomFactor()));
}

void PageZoom::zoomOut()
{
    m_view.setZoomFactor(previousFactor(m_view.zoomFactor()));
}

void PageZoom::reset()
{
    m_view.setZoomFactor(1.0);
}
