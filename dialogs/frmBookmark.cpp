#include "dialogs/frmBookmark.h"

#include "dialogs/CaptionFit.h"
#include "dialogs/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmBookmark::frmBookmark(QWidget *parent) : QDialog(parent)
{
    setModal(true);
    setWindowTitle(QStringLiteral("Edit Bookmark"));
    setFixedSize(twipsToPixels(12060, *this), twipsToPixels(2025, *this));
    const auto place = [this](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(twipsRect(left, top, width, height, *this));
    };
    // A caption may use the free room up to its text box.
    const auto label = [&](const QString &text, int top) {
        auto *l = new QLabel(text, this);
        // A caption stands at the top of its label, level with the text of its box.
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(l, 240, top, 2160 - 240 - 30, 375);
        return l;
    };
    const auto textBox = [&](int top) {
        auto *t = new QLineEdit(this);
        place(t, 2160, top, 7575, 375);
        return t;
    };
    const auto button = [&](const QString &text, int top) {
        auto *b = new QPushButton(text, this);
        place(b, 9960, top, 1935, 375);
        return b;
    };

    Label1 = label(QStringLiteral("Bookmark name:"), 360);
    Label2 = label(QStringLiteral("Destination Address:"), 840);
    Label3 = label(QStringLiteral("Originating Address:"), 1320);
    txtSession = textBox(240);
    txtUrl = textBox(720);
    txtAction = textBox(1200);
    cmdOK = button(QStringLiteral("Save"), 240);
    cmdCancel = button(QStringLiteral("Cancel"), 720);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmBookmark::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBookmark::cmdCancel_Click);
    fitCaptions(*this, {Label1, Label2, Label3});
}

// The close box and Escape reject the dialog, which hides it with the flag left false.
void frmBookmark::cmdOK_Click()
{
    bEditFlag = true;
    hide();
}

void frmBookmark::cmdCancel_Click()
{
    hide();
}
