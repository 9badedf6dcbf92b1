// SPDX-License-Identifier: MIT
#include "window/StatusPanel.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

// A frame is a mere border to accessibility; this one tells its text.
class StatusPanelAccessible : public QAccessibleWidget {
public:
    explicit StatusPanelAccessible(StatusPanel *panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<const StatusPanel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *accessibleStatusPanel(const QString &className, QObject *object)
{
    if (className == QLatin1String("StatusPanel") && object->isWidgetType())
        return new StatusPanelAccessible(static_cast<StatusPanel *>(object));
    return nullptr;
}

}  // namespace

StatusPanel::StatusPanel(QWidget *parent) : QFrame(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleStatusPanel);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Preferred, not Ignored: a box layout gives an ignored widget its whole share and cuts the
    // panels beside it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void StatusPanel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleDescription(text);
    // Told, so a screen reader reads the new text out.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    update(contentsRect());
}

int StatusPanel::widthFor(const QString &text) const
{
    return fontMetrics().horizontalAdvance(text) + 2 * indent() + 2 * frameWidth() + 1;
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

// Half an x from the frame, as a framed label is indented.
int StatusPanel::indent() const
{
    return fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
}

void StatusPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_text.isEmpty())
        return;
    const QRect area = contentsRect().adjusted(indent(), 0, -indent(), 0);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(m_text, Qt::ElideRight, area.width()));
}
