#include "settings/frmProxy.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

// Placeholder until the proxy dialog lands: the controls exist, OK applies nothing.
frmProxy::frmProxy(MessageSeam &messages, const QString &dataDir, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_dataDir(dataDir)
{
    chkUseProxy = new QCheckBox(this);
    chkUseProxy->setChecked(true);
    txtIP = new QLineEdit(this);
    txtPort = new QLineEdit(this);
    cmdProxy = new QPushButton(QStringLiteral("Get Proxy"), this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
}

void frmProxy::cmdOK_Click() { hide(); }
void frmProxy::cmdCancel_Click() { hide(); }
void frmProxy::cmdProxy_Click() {}
