// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>

class QWebEngineProfile;
class QWebEngineView;

// A main window laid out like the program's, for the bare engine: the same menus, buttons,
// address box, record panel and status bar, at the same places and sizes and as shown or hidden,
// around a plain QWebEngineView; none of the program's handlers or logic.
class ProgramFrame : public QMainWindow {
public:
    // Copies the layout of `program` as it stands now.
    ProgramFrame(QWebEngineProfile *profile, const QMainWindow &program);

    QWebEngineView &view() const { return *m_view; }

private:
    QWebEngineView *m_view = nullptr;
};
