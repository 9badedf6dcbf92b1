#include "dialogs/BookmarkDialog.h"

BookmarkDialog::BookmarkDialog(QWidget *parent)
    : RecordDialog(QSize(12060, 2025), 240,
                   {QStringLiteral("Bookmark name:"), QStringLiteral("Destination Address:"),
                    QStringLiteral("Originating Address:")},
                   parent)
{
    setWindowTitle(QStringLiteral("Edit Bookmark"));
    addButtons({QStringLiteral("Save"), QStringLiteral("Cancel")},
               {QStringLiteral("saveButton"), QStringLiteral("cancelButton")});
}
