#include "settings/frmProxy.h"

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

frmProxy::frmProxy(MessageSeam &messages, const QString &dataDir, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_dataDir(dataDir)
{
    setModal(true);
    setWindowTitle(QStringLiteral("Proxy Setting"));
    setFixedSize(twipsToPixels(6450, *this), twipsToPixels(2685, *this));
    const auto place = [this](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(twipsRect(left, top, width, height, *this));
    };

    chkUseProxy = new QCheckBox(this);
    chkUseProxy->setChecked(true);
    chkUseProxy->setAccessibleName(QStringLiteral("Use Proxy Server"));
    place(chkUseProxy, 240, 240, 255, 255);
    Label3 = new QLabel(QStringLiteral("Use Proxy Server"), this);
    place(Label3, 550, 290, 2295, 255);
    // The text beside the box is part of it for the mouse, as users expect of a check box.
    Label3->installEventFilter(this);

    // A caption may use the free room up to its text box.
    Label1 = new QLabel(QStringLiteral("Proxy Server: "), this);
    place(Label1, 240, 840, 1440 - 240 - 30, 255);
    txtIP = new QLineEdit(this);
    place(txtIP, 1440, 740, 4815, 375);
    Label2 = new QLabel(QStringLiteral("Port No:"), this);
    place(Label2, 240, 1440, 1440 - 240 - 30, 255);
    txtPort = new QLineEdit(this);
    place(txtPort, 1440, 1340, 4815, 375);

    cmdProxy = new QPushButton(QStringLiteral("Get Proxy"), this);
    place(cmdProxy, 2160, 2040, 1215, 375);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    place(cmdOK, 3600, 2040, 1215, 375);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    place(cmdCancel, 5040, 2040, 1215, 375);
    cmdOK->setDefault(true);
    connect(cmdProxy, &QPushButton::clicked, this, &frmProxy::cmdProxy_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmProxy::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmProxy::cmdCancel_Click);
    // A caption stands at the top of its label, level with the text of its box.
    for (QLabel *label : {Label1, Label2, Label3})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitCaptions(*this, {Label1, Label2, Label3});
}

bool frmProxy::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label3 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        chkUseProxy->toggle();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmProxy::cmdOK_Click()
{
    const bool useProxy = chkUseProxy->isChecked();
    if (!m_switch.apply(useProxy, txtIP->text(), txtPort->text()))
        m_messages.tell(kProxyFailedMessage, kProxyMessageTitle, MessageSeam::Icon::Exclamation);
    else
        m_messages.tell(useProxy ? kProxySetMessage : kProxyClearedMessage, kProxyMessageTitle,
                        MessageSeam::Icon::Information);
    hide();
}

// The close box and Escape reject the dialog, which hides it the same way.
void frmProxy::cmdCancel_Click()
{
    hide();
}

void frmProxy::cmdProxy_Click()
{
    QString error;
    const QString proxy = GetProxyFromDatabase(m_dataDir, kProxyDatabaseName, error);
    if (!error.isEmpty()) {
        m_messages.tell(error, kProgramTitle, MessageSeam::Icon::Exclamation);
        return;
    }
    const qsizetype colon = proxy.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    txtIP->setText(proxy.left(colon));
    txtPort->setText(proxy.mid(colon + 1));
}
