#include "dialogs/frmEdit.h"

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

frmEdit::frmEdit(QWidget *parent)
    : RecordDialog(QSize(kClientWidth, kClientHeight), 360,
                   {QStringLiteral("Record Session Name"), QStringLiteral("Url"), QStringLiteral("Action")}, parent)
{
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

    cmdPermanentOK = addButtons({QStringLiteral("Save"), QStringLiteral("Save as Permanent"), QStringLiteral("Cancel")})[1];
    connect(cmdPermanentOK, &QPushButton::clicked, this, &frmEdit::cmdPermanentOK_Click);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    place(StatusBar1, 0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight);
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

void frmEdit::cmdPermanentOK_Click()
{
    bSavePermanent = true;
    cmdOK_Click();
}
