#pragma once

#include <QDialog>
#include <QString>

class MessageSeam;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The proxy settings dialog; created hidden at start-up and only ever hidden, so its inputs
// keep what was last entered for the run.
class frmProxy : public QDialog {
    Q_OBJECT
public:
    frmProxy(MessageSeam &messages, const QString &dataDir, QWidget *parent = nullptr);

    // Applies the dialog's current values and tells the outcome; Exit calls it too.
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdProxy_Click();

    QCheckBox *chkUseProxy = nullptr;
    QLineEdit *txtIP = nullptr;
    QLineEdit *txtPort = nullptr;
    QPushButton *cmdProxy = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    MessageSeam &m_messages;
    QString m_dataDir;
};
