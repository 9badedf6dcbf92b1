#include "shell/AboutDialog.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A quill over a line of ink, drawn rather than shipped.
QPixmap drawQuill(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 100.0, size / 100.0);

    QPainterPath vane;
    vane.moveTo(22, 86);
    vane.cubicTo(30, 50, 55, 20, 88, 8);
    vane.cubicTo(80, 35, 62, 62, 30, 80);
    vane.closeSubpath();
    QLinearGradient fill(22, 86, 88, 8);
    fill.setColorAt(0, QColor(0x2f, 0x5d, 0x8a));
    fill.setColorAt(1, QColor(0xa9, 0xc8, 0xe8));
    p.setPen(QPen(QColor(0x1d, 0x3c, 0x5a), 1.5));
    p.setBrush(fill);
    p.drawPath(vane);

    p.setPen(QPen(QColor(0x1d, 0x3c, 0x5a), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 94), QPointF(70, 30));
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 96), QPointF(60, 96));
    return pixmap;
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Quillset"));
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setPixmap(drawQuill(96));
    picture->setAlignment(Qt::AlignCenter);
    auto *version = new QLabel(QStringLiteral("              version 1.1"), this);
    version->setObjectName(QStringLiteral("versionLabel"));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *column = new QVBoxLayout(this);
    column->addWidget(picture);
    column->addWidget(version);
    column->addWidget(ok, 0, Qt::AlignCenter);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
