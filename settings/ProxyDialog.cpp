// SPDX-License-Identifier: MIT
#include "settings/ProxyDialog.h"

#include "dialogs/CaptionFit.h"
#include "dialogs/MessageSeam.h"
#include "dialogs/Twips.h"
#include "settings/ProxyDatabase.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

ProxyDialog::ProxyDialog(MessageSeam &messages, const QString &dataDir, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_dataDir(dataDir)
{
    setModal(true);
    setWindowTitle(tr("Proxy Setting"));
    setFixedSize(twipsToPixels(6450, *this), twipsToPixels(2685, *this));
    const auto place = [this](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(twipsRect(left, top, width, height, *this));
    };

    m_useProxy = new QCheckBox(this);
    m_useProxy->setObjectName(QStringLiteral("useProxyBox"));
    m_useProxy->setChecked(true);
    place(m_useProxy, 240, 240, 255, 255);
    m_useProxyCaption = new QLabel(tr("Use Proxy Server"), this);
    m_useProxyCaption->setObjectName(QStringLiteral("useProxyCaption"));
    m_useProxy->setAccessibleName(m_useProxyCaption->text());
    place(m_useProxyCaption, 550, 290, 2295, 255);
    // The text beside the box is part of it for the mouse, as users expect of a check box.
    m_useProxyCaption->installEventFilter(this);

    // A caption may use the free room up to its text box.
    auto *hostCaption = new QLabel(tr("Proxy Server: "), this);
    place(hostCaption, 240, 840, 1440 - 240 - 30, 255);
    m_host = new QLineEdit(this);
    m_host->setObjectName(QStringLiteral("proxyHostEdit"));
    m_host->setAccessibleName(tr("Proxy Server"));
    place(m_host, 1440, 740, 4815, 375);
    auto *portCaption = new QLabel(tr("Port No:"), this);
    place(portCaption, 240, 1440, 1440 - 240 - 30, 255);
    m_port = new QLineEdit(this);
    m_port->setObjectName(QStringLiteral("proxyPortEdit"));
    m_port->setAccessibleName(tr("Port No"));
    place(m_port, 1440, 1340, 4815, 375);
    hostCaption->setBuddy(m_host);
    portCaption->setBuddy(m_port);

    auto *getProxy = new QPushButton(tr("Get Proxy"), this);
    getProxy->setObjectName(QStringLiteral("getProxyButton"));
    place(getProxy, 2160, 2040, 1215, 375);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    place(ok, 3600, 2040, 1215, 375);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    place(cancel, 5040, 2040, 1215, 375);
    ok->setDefault(true);
    connect(getProxy, &QPushButton::clicked, this, &ProxyDialog::fillFromDatabase);
    connect(ok, &QPushButton::clicked, this, &ProxyDialog::apply);
    // The close box and Escape reject the dialog, which hides it the same way.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A caption stands at the top of its label, level with the text of its box.
    for (QLabel *label : {hostCaption, portCaption, m_useProxyCaption})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitCaptions(*this, {hostCaption, portCaption, m_useProxyCaption});
}

bool ProxyDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_useProxyCaption && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_useProxy->toggle();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool ProxyDialog::isProxyInUse() const
{
    return m_useProxy->isChecked() && !m_host->text().trimmed().isEmpty();
}

void ProxyDialog::switchOff()
{
    m_useProxy->setChecked(false);
    apply();
}

void ProxyDialog::apply()
{
    const bool useProxy = m_useProxy->isChecked();
    if (!m_switch.apply(useProxy, m_host->text(), m_port->text()))
        m_messages.tell(tr(kProxyFailedMessage), tr(kProxyMessageTitle), MessageSeam::Icon::Exclamation);
    else
        m_messages.tell(tr(useProxy ? kProxySetMessage : kProxyClearedMessage), tr(kProxyMessageTitle),
                        MessageSeam::Icon::Information);
    hide();
}

void ProxyDialog::fillFromDatabase()
{
    QString error;
    const QString proxy = getProxyFromDatabase(m_dataDir, kProxyDatabaseName, error);
    if (!error.isEmpty()) {
        m_messages.tell(error, kProgramTitle, MessageSeam::Icon::Exclamation);
        return;
    }
    const qsizetype colon = proxy.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    m_host->setText(proxy.left(colon));
    m_port->setText(proxy.mid(colon + 1));
}
