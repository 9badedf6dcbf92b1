// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs/RecordDialog.h"
#include "records/FieldDescription.h"

#include <QRect>
#include <QStringList>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;

// The record edit dialog: name, addresses and the fields of a form record, twenty to a page.
// "Save as Permanent" accepts like "Save" and asks for the record to be moved as well.
class RecordEditDialog : public RecordDialog {
    Q_OBJECT
public:
    static constexpr int kSlotCount = 60;
    static constexpr int kSlotsPerPage = 20;

    // Where a field slot stands: its page, and its label and text box in twips on that page.
    struct SlotPlace {
        int page;
        QRect label;
        QRect box;
    };
    static SlotPlace fieldSlotPlace(int slot);

    explicit RecordEditDialog(QWidget *parent = nullptr);

    // Fills the slots: the first names.size() show their name as it stands and the decoded value,
    // the rest show "Blank" and are disabled. Fields beyond the slots are kept aside, and the
    // status bar says how many. Returns the number of fields shown. The values of password boxes
    // (by the fields' descriptions) are masked until "Show" is ticked, for this showing only; one
    // that the keyring keeps shows empty, and stays so unless a new one is typed.
    int showFields(const QStringList &names, const QStringList &values, const QList<FieldDescription> &descriptions = {});
    // The post data of the first n slots: the names as shown, every value encoded again; with
    // every slot shown, then the fields beyond them exactly as they were.
    QString editedPostData(int n) const;

    // After a fill that found fields of the record under new names ("pw is now passwd"): offers
    // to save the record with those names; an empty text offers nothing.
    void offerNewNames(const QString &renamed);
    bool newNamesTaken() const;

    // "Save as Permanent" is offered for temporary records only.
    void setSavePermanentOffered(bool offered);
    bool savePermanentChosen() const { return m_savePermanent; }

    int exec() override;

private:
    void savePermanent();
    void showSecrets(bool shown);

    QPushButton *m_savePermanentButton = nullptr;
    std::array<QLabel *, kSlotCount> m_fieldNames{};
    std::array<QLineEdit *, kSlotCount> m_fieldValues{};
    QStatusBar *m_statusBar = nullptr;
    QCheckBox *m_showSecrets = nullptr;
    std::array<bool, kSlotCount> m_secretSlots{};
    QCheckBox *m_takeNewNames = nullptr;
    QStringList m_namesBeyondSlots;  // still encoded
    QStringList m_valuesBeyondSlots;
    bool m_savePermanent = false;
};
