// SPDX-License-Identifier: MIT
#pragma once

#include "settings/ProxySwitch.h"

#include <QDialog>
#include <QString>

class MessageSeam;
class QCheckBox;
class QLabel;
class QLineEdit;

// Shown through ProxyDialog::tr().
inline constexpr char kProxyMessageTitle[] = QT_TRANSLATE_NOOP("ProxyDialog", "IE Proxy Settings");
inline constexpr char kProxySetMessage[] =
    QT_TRANSLATE_NOOP("ProxyDialog", "The IE proxy settings was updated sucsessfully.");
inline constexpr char kProxyClearedMessage[] = QT_TRANSLATE_NOOP("ProxyDialog", "IE Proxy settings was cleared.");
inline constexpr char kProxyFailedMessage[] = QT_TRANSLATE_NOOP("ProxyDialog", "Unable to update the IE proxy settings.");

// The proxy settings dialog; created hidden at start-up and only ever hidden, so its inputs
// keep what was last entered for the run. Its box tells whether the program uses a proxy.
class ProxyDialog : public QDialog {
    Q_OBJECT
public:
    ProxyDialog(MessageSeam &messages, const QString &dataDir, QWidget *parent = nullptr);

    // The page of the browser whose requests the proxy is for.
    void setBrowserPage(QWebEnginePage *page) { m_switch.setBrowserPage(page); }
    // True for the moment after OK while the browser is still taking the new setting in.
    bool isApplying() const { return m_switch.isSettling(); }

    // The box is checked and an address is given.
    bool isProxyInUse() const;
    // Applies the dialog's current values, tells the outcome and hides the dialog ("OK").
    void apply();
    // Exit: unchecks the box and applies, so the program goes back to direct connections.
    void switchOff();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Fills in the next proxy of the proxy database; applies nothing ("Get Proxy").
    void fillFromDatabase();

    MessageSeam &m_messages;
    QString m_dataDir;
    ProxySwitch m_switch;
    QCheckBox *m_useProxy = nullptr;
    QLabel *m_useProxyCaption = nullptr;
    QLineEdit *m_host = nullptr;
    QLineEdit *m_port = nullptr;
};
