// SPDX-License-Identifier: MIT
#include "dialogs/RecordEditDialog.h"

#include "dialogs/PlainToolTip.h"
#include "dialogs/Twips.h"
#include "records/FieldList.h"
#include "records/SecretFields.h"

#include <QCheckBox>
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

const char *const kBlank = QT_TRANSLATE_NOOP("RecordEditDialog", "Blank");

}  // namespace

RecordEditDialog::SlotPlace RecordEditDialog::fieldSlotPlace(int slot)
{
    const int onPage = slot % kSlotsPerPage;
    const bool rightColumn = onPage >= kRowsPerColumn;
    const int top = kFirstRowTop + (onPage % kRowsPerColumn) * kRowPitch;
    const int labelLeft = rightColumn ? 6000 : 360;
    const int boxLeft = rightColumn ? 7920 : 2280;
    return {slot / kSlotsPerPage, QRect(labelLeft, top + kLabelDrop, 1695, 255), QRect(boxLeft, top, 3615, 375)};
}

RecordEditDialog::RecordEditDialog(QWidget *parent)
    : RecordDialog(QSize(kClientWidth, kClientHeight), 360, {tr("Record Session Name"), tr("Url"), tr("Action")}, parent)
{
    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("fieldPages"));
    place(pages, kTabLeft, kTabTop, kClientWidth - 2 * kTabLeft, kTabHeight);
    QWidget *page[3];
    for (int p = 0; p < 3; ++p) {
        page[p] = new QWidget;
        pages->addTab(page[p], tr("Page %1").arg(p + 1));
    }
    for (int i = 0; i < kSlotCount; ++i) {
        const SlotPlace at = fieldSlotPlace(i);
        QLabel *name = new QLabel(tr(kBlank), page[at.page]);
        name->setObjectName(QStringLiteral("fieldName%1").arg(i));
        // Field names come from web pages: never let one be read as markup.
        name->setTextFormat(Qt::PlainText);
        name->setGeometry(twipsRect(at.label.x() - kTabLeft, at.label.y(), at.label.width(), at.label.height(), *this));
        QLineEdit *value = new QLineEdit(page[at.page]);
        value->setObjectName(QStringLiteral("fieldValue%1").arg(i));
        value->setGeometry(twipsRect(at.box.x() - kTabLeft, at.box.y(), at.box.width(), at.box.height(), *this));
        name->setBuddy(value);
        m_fieldNames[i] = name;
        m_fieldValues[i] = value;
    }

    m_savePermanentButton =
        addButtons({tr("Save"), tr("Save as Permanent"), tr("Cancel")},
                   {QStringLiteral("saveButton"), QStringLiteral("savePermanentButton"), QStringLiteral("cancelButton")})[1];
    connect(m_savePermanentButton, &QPushButton::clicked, this, &RecordEditDialog::savePermanent);

    // It says how many fields the record holds beyond the slots.
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("editStatusBar"));
    m_statusBar->setSizeGripEnabled(false);
    place(m_statusBar, 0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight);
    m_showSecrets = new QCheckBox(tr("&Show passwords"), m_statusBar);
    m_showSecrets->setObjectName(QStringLiteral("showSecretsBox"));
    m_statusBar->addPermanentWidget(m_showSecrets);
    connect(m_showSecrets, &QCheckBox::toggled, this, &RecordEditDialog::showSecrets);
    m_takeNewNames = new QCheckBox(m_statusBar);
    m_takeNewNames->setObjectName(QStringLiteral("takeNewNamesBox"));
    m_takeNewNames->hide();
    m_statusBar->addPermanentWidget(m_takeNewNames);
}

void RecordEditDialog::offerNewNames(const QString &renamed)
{
    m_takeNewNames->setChecked(false);
    m_takeNewNames->setText(tr("Take the page's new names: %1").arg(renamed));
    m_takeNewNames->setVisible(!renamed.isEmpty());
}

bool RecordEditDialog::newNamesTaken() const
{
    return m_takeNewNames->isVisibleTo(this) && m_takeNewNames->isChecked();
}

int RecordEditDialog::showFields(const QStringList &names, const QStringList &values,
                                 const QList<FieldDescription> &descriptions)
{
    const int n = int(qMin<qsizetype>(qMin(names.size(), values.size()), kSlotCount));
    bool anySecret = false;
    for (int i = 0; i < kSlotCount; ++i) {
        const bool used = i < n;
        m_secretSlots[i] = used && isSecretField(descriptions, i);
        anySecret = anySecret || m_secretSlots[i];
        const bool inKeyring = m_secretSlots[i] && descriptions.at(i).inKeyring;
        m_fieldValues[i]->setPlaceholderText(inKeyring ? tr("kept in the desktop keyring") : QString());
        m_fieldNames[i]->setText(used ? names.at(i) : tr(kBlank));
        m_fieldNames[i]->setToolTip(used ? plainToolTip(names.at(i)) : QString());
        m_fieldValues[i]->setText(used ? decodeUrlText(values.at(i)) : QString());
        m_fieldValues[i]->setAccessibleName(used ? decodeUrlText(names.at(i)) : tr(kBlank));
        m_fieldValues[i]->setEnabled(used);
    }
    {
        const QSignalBlocker quiet(m_showSecrets);
        m_showSecrets->setChecked(false);
    }
    m_showSecrets->setVisible(anySecret);
    showSecrets(false);
    m_namesBeyondSlots = names.mid(n);
    m_valuesBeyondSlots = values.mid(n, m_namesBeyondSlots.size());
    if (m_namesBeyondSlots.isEmpty())
        m_statusBar->clearMessage();
    else
        m_statusBar->showMessage(tr("Fields beyond these pages, kept as they are: %1").arg(m_namesBeyondSlots.size()));
    return n;
}

QString RecordEditDialog::editedPostData(int n) const
{
    QStringList names;
    QStringList values;
    for (int i = 0; i < qMin(n, kSlotCount); ++i) {
        names << m_fieldNames[i]->text();
        values << encodeUrlText(m_fieldValues[i]->text());
    }
    if (n >= kSlotCount) {
        names += m_namesBeyondSlots;
        values += m_valuesBeyondSlots;
    }
    return joinPostData(names, values);
}

void RecordEditDialog::showSecrets(bool shown)
{
    for (int i = 0; i < kSlotCount; ++i)
        m_fieldValues[i]->setEchoMode(m_secretSlots[i] && !shown ? QLineEdit::Password : QLineEdit::Normal);
}

void RecordEditDialog::setSavePermanentOffered(bool offered)
{
    m_savePermanentButton->setEnabled(offered);
}

int RecordEditDialog::exec()
{
    m_savePermanent = false;
    return RecordDialog::exec();
}

void RecordEditDialog::savePermanent()
{
    m_savePermanent = true;
    accept();
}
