#pragma once

#include "dialogs/RecordDialog.h"

#include <QRect>
#include <QStringList>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;

// The record edit dialog: name, addresses and the fields of a form record, twenty to a page.
class frmEdit : public RecordDialog {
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

    explicit frmEdit(QWidget *parent = nullptr);

    // Fills the slots: the first names.size() show their name as it stands and the decoded value,
    // the rest show "Blank" and are disabled. Returns the number of fields shown.
    int ShowFields(const QStringList &names, const QStringList &values);
    // The post data of the first n slots: the names as shown, every value encoded again.
    QString EditedPostData(int n) const;

    void cmdPermanentOK_Click();  // "Save as Permanent"

    bool bSavePermanent = false;

    QPushButton *cmdPermanentOK = nullptr;
    QTabWidget *SSTab1 = nullptr;
    std::array<QLabel *, kSlotCount> lblName{};
    std::array<QLineEdit *, kSlotCount> txtValue{};
    QStatusBar *StatusBar1 = nullptr;
};
