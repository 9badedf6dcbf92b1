// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <QString>

// A sunken panel of the status bar showing one line of text. Its size never follows its text:
// the text changes on every navigation, and a label would have the whole window laid out and
// painted again each time, which on a composited display holds the page's load back. To
// accessibility it is the status bar's text: static text, named by its accessible name, whose
// value and description are the text shown.
class StatusPanel : public QFrame {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    // The width that shows this text whole.
    int widthFor(const QString &text) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int indent() const;

    QString m_text;
};
