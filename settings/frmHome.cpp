#include "settings/frmHome.h"

#include "dialogs/CaptionFit.h"
#include "dialogs/Twips.h"
#include "settings/Website.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmHome::frmHome(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Default Home Page Setup"));
    Label1 = new QLabel(QStringLiteral("Default home page:"), this);
    txtHome = new QLineEdit(kMakerWebsite, this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdOK->setDefault(true);

    // The caption keeps a gap before its box, and steps its font down on desktops with a large one.
    Label1->setGeometry(twipsRect(120, 180, 1920, 300, *this));
    txtHome->setGeometry(twipsRect(2160, 120, 4200, 375, *this));
    cmdOK->setGeometry(twipsRect(3240, 720, 1455, 420, *this));
    cmdCancel->setGeometry(twipsRect(4905, 720, 1455, 420, *this));
    setFixedSize(twipsToPixels(6480, *this), twipsToPixels(1320, *this));
    fitCaptions(*this, {Label1});

    connect(cmdOK, &QPushButton::clicked, this, &frmHome::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmHome::cmdCancel_Click);
}

void frmHome::cmdOK_Click()
{
    bSaveFlag = true;
    hide();
}

void frmHome::cmdCancel_Click()
{
    hide();
}
