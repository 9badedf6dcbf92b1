// SPDX-License-Identifier: MIT
#include "settings/HomePageDialog.h"

#include "dialogs/CaptionFit.h"
#include "dialogs/Twips.h"
#include "settings/Website.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

HomePageDialog::HomePageDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Default Home Page Setup"));
    auto *caption = new QLabel(tr("Default home page:"), this);
    m_address = new QLineEdit(kMakerWebsite, this);
    m_address->setObjectName(QStringLiteral("homePageEdit"));
    m_address->setAccessibleName(caption->text());
    caption->setBuddy(m_address);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    ok->setDefault(true);

    // The caption keeps a gap before its box, and steps its font down on desktops with a large one.
    caption->setGeometry(twipsRect(120, 180, 1920, 300, *this));
    m_address->setGeometry(twipsRect(2160, 120, 4200, 375, *this));
    ok->setGeometry(twipsRect(3240, 720, 1455, 420, *this));
    cancel->setGeometry(twipsRect(4905, 720, 1455, 420, *this));
    setFixedSize(twipsToPixels(6480, *this), twipsToPixels(1320, *this));
    fitCaptions(*this, {caption});

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString HomePageDialog::address() const
{
    return m_address->text();
}

void HomePageDialog::setAddress(const QString &address)
{
    m_address->setText(address);
}
