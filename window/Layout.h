// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>

// The main window's layout rules, in twips. Controls keep their design place except for the
// figures computed here from the window's outer size and the record panel's state.
namespace layout {

struct Box {
    int left, top, width, height;
};

inline constexpr Box kModeButtonRow{120, 0, 12720, 650};
inline constexpr Box kAddressLabel{120, 840, 615, 255};
inline constexpr Box kAddressBox{840, 720, 12015, 375};
inline constexpr Box kBrowser{120, 1200, 12735, 5295};
inline constexpr Box kTab{120, 6600, 10935, 2895};
inline constexpr Box kList{120, 360, 10695, 2535};
inline constexpr int kButtonLeft = 11160;
inline constexpr std::array<int, 4> kButtonTops{6600, 7320, 8040, 8760};
inline constexpr int kButtonWidth = 1695;
inline constexpr int kButtonHeight = 495;
inline constexpr int kPopupStatusWidth = 2100;

// The record panel's tab control height and tab strip height, shown and hidden.
struct PanelState {
    int tabHeight;
    int tabStripHeight;
};
inline constexpr PanelState kPanelShown{2895, 300};
inline constexpr PanelState kPanelHidden{0, 1};

// Every figure the layout sets. A step that would give a negative length stops the layout:
// that figure and all later ones stay empty, and their controls keep what they had.
struct WindowLayout {
    std::optional<int> addressWidth;
    std::optional<int> browserWidth;
    std::optional<int> browserHeight;
    std::optional<int> tabTop;
    std::optional<int> tabWidth;
    std::optional<int> listWidth;
    std::optional<std::array<int, 4>> buttonTops;  // Edit, Delete, Move Record to Permanent, Go to
    std::optional<int> buttonLeft;
    bool focusAddress = false;
    std::optional<int> statusWidth;
    std::optional<int> popupStatusWidth;
};

WindowLayout computeWindowLayout(int outerWidth, int outerHeight, PanelState panel);

}  // namespace layout
