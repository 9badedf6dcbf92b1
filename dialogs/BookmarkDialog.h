// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs/RecordDialog.h"

// The bookmark dialog: a bookmark's name and its two addresses.
class BookmarkDialog : public RecordDialog {
    Q_OBJECT
public:
    explicit BookmarkDialog(QWidget *parent = nullptr);
};
