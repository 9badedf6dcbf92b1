// Edit, Bookmark and Proxy commands of the main window. Placeholder bodies until the dialogs land.
#include "shell/frmBrowser.h"

void frmBrowser::cmdEdit_Click() {}
void frmBrowser::EditFormRecord(RecordList &, const RecordSession &) {}
void frmBrowser::cmdBookmark_Click() {}
void frmBrowser::MakeBookmark() {}
void frmBrowser::EditBookmarkRecord(const RecordSession &) {}
void frmBrowser::mnuProxy_Click() {}
