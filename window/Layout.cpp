// SPDX-License-Identifier: MIT
#include "window/Layout.h"

namespace layout {

WindowLayout computeWindowLayout(int outerWidth, int outerHeight, PanelState panel)
{
    WindowLayout out;
    const int W = outerWidth;
    const int H = outerHeight;

    const int addressWidth = W - kAddressLabel.width - 520;
    if (addressWidth < 0)
        return out;
    out.addressWidth = addressWidth;

    const int browserWidth = W - 400;
    if (browserWidth < 0)
        return out;
    out.browserWidth = browserWidth;

    const int browserHeight = H - kModeButtonRow.height - panel.tabHeight - panel.tabStripHeight - 1700;
    if (browserHeight < 0)
        return out;
    out.browserHeight = browserHeight;

    out.tabTop = kBrowser.top + browserHeight + 200;

    const int tabWidth = W - kButtonWidth - 500;
    if (tabWidth < 0)
        return out;
    out.tabWidth = tabWidth;

    const int listWidth = tabWidth - 250;
    if (listWidth < 0)
        return out;
    out.listWidth = listWidth;

    std::array<int, 4> tops{};
    tops[0] = *out.tabTop;
    for (size_t i = 1; i < tops.size(); ++i)
        tops[i] = tops[i - 1] + kButtonHeight + 100;
    out.buttonTops = tops;
    out.buttonLeft = kTab.left + tabWidth + 100;
    out.focusAddress = true;

    const int statusWidth = W - kPopupStatusWidth;
    if (statusWidth < 0)
        return out;
    out.statusWidth = statusWidth;
    out.popupStatusWidth = kPopupStatusWidth;
    return out;
}

}  // namespace layout
