// SPDX-License-Identifier: MIT
#include "dialogs/RecordDialog.h"

#include "dialogs/CaptionFit.h"
#include "dialogs/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kFirstRowTop = 240;
constexpr int kRowPitch = 480;
constexpr int kBoxOffset = 1920;
constexpr int kBoxWidth = 7575;
constexpr int kButtonOffset = 9720;
constexpr int kButtonWidth = 1935;
constexpr int kRowHeight = 375;
// A caption stands a little lower than its text box, so their texts line up.
constexpr int kCaptionDrop = 120;

}  // namespace

RecordDialog::RecordDialog(QSize clientSize, int captionLeft, const QStringList &captions, QWidget *parent)
    : QDialog(parent), m_captionLeft(captionLeft)
{
    setModal(true);
    setFixedSize(twipsToPixels(clientSize.width(), *this), twipsToPixels(clientSize.height(), *this));
    for (int row = 0; row < 3; ++row) {
        const int top = kFirstRowTop + row * kRowPitch;
        auto *label = new QLabel(captions.value(row), this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A caption may use the free room up to its text box.
        place(label, captionLeft, top + kCaptionDrop, kBoxOffset - 30, kRowHeight);
        m_captions << label;
    }
    QLineEdit **boxes[] = {&m_nameEdit, &m_urlEdit, &m_actionEdit};
    const char *const boxNames[] = {"nameEdit", "urlEdit", "actionEdit"};
    for (int row = 0; row < 3; ++row) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QLatin1String(boxNames[row]));
        box->setAccessibleName(captions.value(row));
        place(box, captionLeft + kBoxOffset, kFirstRowTop + row * kRowPitch, kBoxWidth, kRowHeight);
        m_captions[row]->setBuddy(box);
        *boxes[row] = box;
    }
    fitCaptions(*this, m_captions);
}

void RecordDialog::setRecordText(const QString &name, const QString &url, const QString &action)
{
    m_nameEdit->setText(name);
    m_urlEdit->setText(url);
    m_actionEdit->setText(action);
}

QString RecordDialog::name() const
{
    return m_nameEdit->text();
}

QString RecordDialog::url() const
{
    return m_urlEdit->text();
}

QString RecordDialog::action() const
{
    return m_actionEdit->text();
}

QList<QPushButton *> RecordDialog::addButtons(const QStringList &captions, const QStringList &objectNames)
{
    QList<QPushButton *> buttons;
    for (int row = 0; row < captions.size(); ++row) {
        auto *button = new QPushButton(captions[row], this);
        button->setObjectName(objectNames.value(row));
        place(button, m_captionLeft + kButtonOffset, kFirstRowTop + row * kRowPitch, kButtonWidth, kRowHeight);
        buttons << button;
    }
    buttons.constFirst()->setDefault(true);
    connect(buttons.constFirst(), &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.constLast(), &QPushButton::clicked, this, &QDialog::reject);
    return buttons;
}

void RecordDialog::place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height, *this));
}
