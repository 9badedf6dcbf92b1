#include "dialogs/frmEdit.h"

#include "dialogs/CaptionFit.h"
#include "dialogs/Twips.h"
#include "records/FieldList.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// The tab control stands below the buttons over the width of the dialog, above the status bar.
constexpr int kClientWidth = 12180;
constexpr int kClientHeight = 7470;
constexpr int kTabLeft = 120;
constexpr int kTabTop = 1680;
constexpr int kStatusHeight = 330;
constexpr int kTabHeight = kClientHeight - kStatusHeight - 60 - kTabTop;

constexpr int kRowsPerColumn = 10;
constexpr int kFirstRowTop = 120;
constexpr int kRowPitch = 480;
// A label stands a little lower than its text box, so their texts line up.
constexpr int kLabelDrop = 60;

const QString kBlank = QStringLiteral("Blank");

} // namespace

frmEdit::SlotPlace frmEdit::fieldSlotPlace(int slot)
{
    const int onPage = slot % kSlotsPerPage;
    const bool rightColumn = onPage >= kRowsPerColumn;
    const int top = kFirstRowTop + (onPage % kRowsPerColumn) * kRowPitch;
    const int labelLeft = rightColumn ? 6000 : 360;
    const int boxLeft = rightColumn ? 7920 : 2280;
    return {slot / kSlotsPerPage, QRect(labelLeft, top + kLabelDrop, 1695, 255), QRect(boxLeft, top, 3615, 375)};
}

frmEdit::frmEdit(QWidget *parent) : QDialog(parent)
{
    setModal(true);
    setFixedSize(twipsToPixels(kClientWidth, *this), twipsToPixels(kClientHeight, *this));
    const auto place = [this](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(twipsRect(left, top, width, height, *this));
    };
    // A caption may use the free room up to its text box.
    const auto label = [&](const QString &text, int top) {
        auto *l = new QLabel(text, this);
        // A caption stands at the top of its label, level with the text of its box.
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(l, 360, top, 2280 - 360 - 30, 375);
        return l;
    };
    const auto textBox = [&](int top) {
        auto *t = new QLineEdit(this);
        place(t, 2280, top, 7575, 375);
        return t;
    };
    const auto button = [&](const QString &text, int top) {
        auto *b = new QPushButton(text, this);
        place(b, 10080, top, 1935, 375);
        return b;
    };

    Label1 = label(QStringLiteral("Record Session Name"), 360);
    Label2 = label(QStringLiteral("Url"), 840);
    Label3 = label(QStringLiteral("Action"), 1320);
    txtSession = textBox(240);
    txtUrl = textBox(720);
    txtAction = textBox(1200);

    SSTab1 = new QTabWidget(this);
    place(SSTab1, kTabLeft, kTabTop, kClientWidth - 2 * kTabLeft, kTabHeight);
    QWidget *pages[3];
    for (int p = 0; p < 3; ++p) {
        pages[p] = new QWidget;
        SSTab1->addTab(pages[p], QStringLiteral("Page %1").arg(p + 1));
    }
    for (int i = 0; i < kSlotCount; ++i) {
        const SlotPlace at = fieldSlotPlace(i);
        QWidget *page = pages[at.page];
        lblName[i] = new QLabel(kBlank, page);
        // Field names come from web pages: never let one be read as markup.
        lblName[i]->setTextFormat(Qt::PlainText);
        lblName[i]->setGeometry(twipsRect(at.label.x() - kTabLeft, at.label.y(), at.label.width(), at.label.height(), *this));
        txtValue[i] = new QLineEdit(page);
        txtValue[i]->setGeometry(twipsRect(at.box.x() - kTabLeft, at.box.y(), at.box.width(), at.box.height(), *this));
    }

    cmdOK = button(QStringLiteral("Save"), 240);
    cmdPermanentOK = button(QStringLiteral("Save as Permanent"), 720);
    cmdCancel = button(QStringLiteral("Cancel"), 1200);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmEdit::cmdOK_Click);
    connect(cmdPermanentOK, &QPushButton::clicked, this, &frmEdit::cmdPermanentOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEdit::cmdCancel_Click);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    place(StatusBar1, 0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight);
    fitCaptions(*this, {Label1, Label2, Label3});
}

int frmEdit::ShowFields(const QStringList &names, const QStringList &values)
{
    const int n = int(qMin<qsizetype>(qMin(names.size(), values.size()), kSlotCount));
    for (int i = 0; i < kSlotCount; ++i) {
        const bool used = i < n;
        lblName[i]->setText(used ? names.at(i) : kBlank);
        lblName[i]->setToolTip(used ? names.at(i) : QString());
        txtValue[i]->setText(used ? DecodeUrlText(values.at(i)) : QString());
        txtValue[i]->setEnabled(used);
    }
    return n;
}

QString frmEdit::EditedPostData(int n) const
{
    QStringList names;
    QStringList values;
    for (int i = 0; i < qMin(n, kSlotCount); ++i) {
        names << lblName[i]->text();
        values << EncodeUrlText(txtValue[i]->text());
    }
    return JoinPostData(names, values);
}

// The close box and Escape reject the dialog, which hides it with both flags left false.
void frmEdit::cmdOK_Click()
{
    bEditFlag = true;
    hide();
}

void frmEdit::cmdPermanentOK_Click()
{
    bEditFlag = true;
    bSavePermanent = true;
    hide();
}

void frmEdit::cmdCancel_Click()
{
    hide();
}
