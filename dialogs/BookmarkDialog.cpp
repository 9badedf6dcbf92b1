// SPDX-License-Identifier: MIT
#include "dialogs/BookmarkDialog.h"

BookmarkDialog::BookmarkDialog(QWidget *parent)
    : RecordDialog(QSize(12060, 2025), 240, {tr("Bookmark name:"), tr("Destination Address:"), tr("Originating Address:")},
                   parent)
{
    setWindowTitle(tr("Edit Bookmark"));
    addButtons({tr("Save"), tr("Cancel")}, {QStringLiteral("saveButton"), QStringLiteral("cancelButton")});
}
