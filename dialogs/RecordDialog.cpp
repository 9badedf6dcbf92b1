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

} // namespace

RecordDialog::RecordDialog(QSize clientSize, int captionLeft, const QStringList &captions, QWidget *parent)
    : QDialog(parent), m_captionLeft(captionLeft)
{
    setModal(true);
    setFixedSize(twipsToPixels(clientSize.width(), *this), twipsToPixels(clientSize.height(), *this));
    QLabel **labels[] = {&Label1, &Label2, &Label3};
    QLineEdit **boxes[] = {&txtSession, &txtUrl, &txtAction};
    for (int row = 0; row < 3; ++row) {
        const int top = kFirstRowTop + row * kRowPitch;
        auto *label = new QLabel(captions.value(row), this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A caption may use the free room up to its text box.
        place(label, captionLeft, top + kCaptionDrop, kBoxOffset - 30, kRowHeight);
        *labels[row] = label;
    }
    for (int row = 0; row < 3; ++row) {
        auto *box = new QLineEdit(this);
        place(box, captionLeft + kBoxOffset, kFirstRowTop + row * kRowPitch, kBoxWidth, kRowHeight);
        *boxes[row] = box;
    }
    fitCaptions(*this, {Label1, Label2, Label3});
}

QList<QPushButton *> RecordDialog::addButtons(const QStringList &captions)
{
    QList<QPushButton *> buttons;
    for (int row = 0; row < captions.size(); ++row) {
        auto *button = new QPushButton(captions[row], this);
        place(button, m_captionLeft + kButtonOffset, kFirstRowTop + row * kRowPitch, kButtonWidth, kRowHeight);
        buttons << button;
    }
    cmdOK = buttons.constFirst();
    cmdCancel = buttons.constLast();
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &RecordDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &RecordDialog::cmdCancel_Click);
    return buttons;
}

void RecordDialog::place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height, *this));
}

void RecordDialog::cmdOK_Click()
{
    bEditFlag = true;
    hide();
}

void RecordDialog::cmdCancel_Click()
{
    hide();
}
