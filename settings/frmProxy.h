#pragma once

#include "settings/ProxySwitch.h"

#include <QDialog>
#include <QString>

class MessageSeam;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline const QString kProxyMessageTitle = QStringLiteral("IE Proxy Settings");
inline const QString kProxySetMessage = QStringLiteral("The IE proxy settings was updated sucsessfully.");
inline const QString kProxyClearedMessage = QStringLiteral("IE Proxy settings was cleared.");
inline const QString kProxyFailedMessage = QStringLiteral("Unable to update the IE proxy settings.");

// The proxy settings dialog; created hidden at start-up and only ever hidden, so its inputs
// keep what was last entered for the run.
class frmProxy : public QDialog {
    Q_OBJECT
public:
    frmProxy(MessageSeam &messages, const QString &dataDir, QWidget *parent = nullptr);

    // The page of the browser whose requests the proxy is for.
    void setBrowserPage(QWebEnginePage *page) { m_switch.setBrowserPage(page); }
    // True for the moment after OK while the browser is still taking the new setting in.
    bool isApplying() const { return m_switch.isSettling(); }

    // Applies the dialog's current values and tells the outcome; Exit calls it too.
    void cmdOK_Click();
    void cmdCancel_Click();
    // Fills in the next proxy of the proxy database; applies nothing.
    void cmdProxy_Click();

    QCheckBox *chkUseProxy = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtIP = nullptr;
    QLineEdit *txtPort = nullptr;
    QPushButton *cmdProxy = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MessageSeam &m_messages;
    QString m_dataDir;
    ProxySwitch m_switch;
};
