// Navigation events of the main window: recording and playback. Placeholder bodies until they land.
#include "shell/frmBrowser.h"

void frmBrowser::wbMyBrowser_BeforeNavigate2(const NavigationEvent &) {}
void frmBrowser::CreateTemporarySession(const NavigationEvent &, const QString &, const QString &, QString) {}
void frmBrowser::wbMyBrowser_DocumentComplete(const dom::Window &, const QString &) {}
void frmBrowser::cmdFill_Click() {}
