#pragma once

#include <QDialog>
#include <QRect>
#include <QStringList>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;

// The record edit dialog: name, addresses and the fields of a form record, twenty to a page.
// One instance for the run; its buttons only set the flags and hide it, the main window does
// the work afterwards.
class frmEdit : public QDialog {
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

    void cmdOK_Click();
    void cmdPermanentOK_Click();
    void cmdCancel_Click();

    bool bEditFlag = false;
    bool bSavePermanent = false;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtSession = nullptr;
    QLineEdit *txtUrl = nullptr;
    QLineEdit *txtAction = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdPermanentOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QTabWidget *SSTab1 = nullptr;
    std::array<QLabel *, kSlotCount> lblName{};
    std::array<QLineEdit *, kSlotCount> txtValue{};
    QStatusBar *StatusBar1 = nullptr;
};
