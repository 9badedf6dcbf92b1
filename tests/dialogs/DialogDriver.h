#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

// Runs the dialog modal, as the program does, and lets `act` type and click while it runs.
// Returns whether the dialog was hidden again (so exec() came back).
inline bool runModal(QDialog &dialog, std::function<void()> act)
{
    bool acted = false;
    QTimer::singleShot(0, &dialog, [&] {
        acted = true;
        act();
    });
    dialog.exec();
    return acted && !dialog.isVisible();
}
