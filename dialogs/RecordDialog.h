// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

// What the record edit dialog and the bookmark dialog have in common: a record's name and its
// two addresses in three captioned rows, and a column of buttons beside them led by "Save"
// (accepts) and ended by "Cancel" (rejects, like the close box and Escape). One instance serves
// the whole run: it is only ever hidden, and the main window does the work once it is.
class RecordDialog : public QDialog {
    Q_OBJECT
public:
    void setRecordText(const QString &name, const QString &url, const QString &action);
    QString name() const;
    QString url() const;
    QString action() const;

protected:
    // All lengths in twips. The captions stand at captionLeft; their text boxes 1920 and the
    // buttons 9720 to the right of it; the rows are 480 apart from the top.
    RecordDialog(QSize clientSize, int captionLeft, const QStringList &captions, QWidget *parent);

    // The column of buttons, one a row from the top: the first is "Save", the last "Cancel".
    // Each is named by its entry of objectNames.
    QList<QPushButton *> addButtons(const QStringList &captions, const QStringList &objectNames);
    void place(QWidget *widget, int left, int top, int width, int height);

private:
    int m_captionLeft;
    QList<QLabel *> m_captions;
    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_urlEdit = nullptr;
    QLineEdit *m_actionEdit = nullptr;
};
