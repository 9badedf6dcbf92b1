#pragma once

#include "dialogs/RecordDialog.h"

// The bookmark dialog: a bookmark's name and its two addresses.
class frmBookmark : public RecordDialog {
    Q_OBJECT
public:
    explicit frmBookmark(QWidget *parent = nullptr);
};
