// SPDX-License-Identifier: MIT
#include "shell/StatusPanel.h"

#include <QPainter>

StatusPanel::StatusPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void StatusPanel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    update(contentsRect());
}

QSize StatusPanel::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return {frame, fontMetrics().height() + frame};
}

QSize StatusPanel::minimumSizeHint() const
{
    return sizeHint();
}

void StatusPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_text.isEmpty())
        return;
    // Indented by half an x from the frame, as a framed label is.
    const int indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    const QRect area = contentsRect().adjusted(indent, 0, -indent, 0);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(m_text, Qt::ElideRight, area.width()));
}
