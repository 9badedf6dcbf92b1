// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class QWebEngineFindTextResult;
class QWebEngineView;

// Find in page: a small bar over the top right corner of the browser with the text to find, the
// previous and next match and how many there are. Enter finds the next, Shift+Enter the
// previous, Esc closes it and clears the marks.
class FindBar : public QFrame {
    Q_OBJECT
public:
    // Stands over `view`, as a sibling of it.
    explicit FindBar(QWebEngineView &view);

    // Shows the bar with its text selected, ready to type.
    void open();
    void close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void find(bool backward);
    void showResult(const QWebEngineFindTextResult &result);
    void placeOverView();

    QWebEngineView &m_view;
    QLineEdit *m_text = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_close = nullptr;
};
