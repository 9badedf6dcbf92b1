// SPDX-License-Identifier: MIT
#include "browser/CrashPage.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineView>

CrashPage::CrashPage(QWebEngineView &view) : QFrame(view.parentWidget()), m_view(view)
{
    setObjectName(QStringLiteral("crashPage"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);

    auto *title = new QLabel(tr("This page stopped working"), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("crashText"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    auto *reload = new QPushButton(tr("Reload"), this);
    reload->setObjectName(QStringLiteral("crashReload"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(48, 48, 48, 48);
    column->addWidget(title);
    column->addWidget(m_text);
    column->addSpacing(12);
    column->addWidget(reload, 0, Qt::AlignLeft);
    column->addStretch(1);

    connect(reload, &QPushButton::clicked, this, &CrashPage::reload);
    connect(m_view.page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) { showFor(status); });
    connect(m_view.page(), &QWebEnginePage::loadStarted, this, &QWidget::hide);
    m_view.installEventFilter(this);
    hide();
}

QString CrashPage::reasonText(QWebEnginePage::RenderProcessTerminationStatus status)
{
    switch (status) {
    case QWebEnginePage::NormalTerminationStatus: break;
    case QWebEnginePage::AbnormalTerminationStatus: return tr("its process ended with an error");
    case QWebEnginePage::CrashedTerminationStatus: return tr("its process crashed");
    case QWebEnginePage::KilledTerminationStatus: return tr("its process was killed");
    }
    return tr("its process ended");
}

void CrashPage::showFor(QWebEnginePage::RenderProcessTerminationStatus status)
{
    const QString reason = reasonText(status);
    m_text->setText(
        tr("The page %1 could not go on: %2. Reload it to try again.").arg(m_view.url().toDisplayString(), reason));
    setGeometry(m_view.geometry());
    show();
    raise();
    emit pageCrashed(reason);
}

void CrashPage::reload()
{
    hide();
    m_view.triggerPageAction(QWebEnginePage::Reload);
}

bool CrashPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_view && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        setGeometry(m_view.geometry());
    return false;
}
