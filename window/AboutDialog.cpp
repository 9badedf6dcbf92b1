// SPDX-License-Identifier: MIT
#include "window/AboutDialog.h"

#include "window/ProgramIcon.h"
#include "window/ProgramVersion.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("About Quillset"));
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setPixmap(programIcon().pixmap(96, 96));
    picture->setAlignment(Qt::AlignCenter);
    auto *version = new QLabel(tr("              version %1").arg(QLatin1String(kProgramVersion)), this);
    version->setObjectName(QStringLiteral("versionLabel"));
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *column = new QVBoxLayout(this);
    column->addWidget(picture);
    column->addWidget(version);
    column->addWidget(ok, 0, Qt::AlignCenter);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
