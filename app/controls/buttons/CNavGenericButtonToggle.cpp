/*
 * Keeps a selected flag that DoClick flips, and draws one of seven backgrounds and one of five
 * icons to match before the generic button's drawing runs. Both image sets are indexed by enums
 * whose order differs from the setters' parameters, so the setters rearrange their arguments,
 * while the stream already holds the stored order. The flag itself is not part of the stream.
 */
#include "app/controls/buttons/CNavGenericButtonToggle.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "foundation/strings/CGUIString.h"

CNavGenericButtonToggle::CNavGenericButtonToggle() = default;

// The icon offset is stored twice, for the generic icon and for the toggle icon, so
// SetToggleIconOffset later moves only the latter. The label shadow is off.
CNavGenericButtonToggle::CNavGenericButtonToggle(const int32_t& x, const int32_t& y, const int32_t& iconX,
                                                 const int32_t& iconY, const int32_t& width, const int32_t& height,
                                                 const CGUIString& label, const CGUIString& secondLabel,
                                                 CGUICompositeObject* parent, const int32_t& objectId,
                                                 CGUICommand* command)
    : CNavGenericButton(x, y, iconX, iconY, width, height, label, secondLabel, parent, objectId, command, false),
      toggleIconX_(iconX),
      toggleIconY_(iconY) {}

CNavGenericButtonToggle::~CNavGenericButtonToggle() = default;

void CNavGenericButtonToggle::SetToggleImages(const int32_t& unselected, const int32_t& unselectedFocused,
                                              const int32_t& unselectedPressed, const int32_t& selected,
                                              const int32_t& selectedFocused, const int32_t& selectedPressed,
                                              const int32_t& grayedOut) {
    // Stored order, not parameter order: grayedOut, the last argument, goes to index 1, and
    // unselectedFocused, the second, to index 5.
    backgrounds_.Replace({unselected, grayedOut, selected, selectedFocused, selectedPressed, unselectedFocused,
                      unselectedPressed});
    InvalidateArea();
}

void CNavGenericButtonToggle::SetToggleIcons(const int32_t& unselected, const int32_t& unselectedPressed,
                                             const int32_t& selected, const int32_t& selectedPressed,
                                             const int32_t& grayedOut) {
    // Here too grayedOut moves to index 1, and unselectedPressed goes from second place to index
    // 4.
    icons_.Replace({unselected, grayedOut, selected, selectedPressed, unselectedPressed});
    InvalidateArea();
}

void CNavGenericButtonToggle::SetToggleIconOffset(const int32_t& x, const int32_t& y) {
    // Stored unscaled and, unlike in the two setters above, without invalidating.
    toggleIconX_ = x;
    toggleIconY_ = y;
}

bool CNavGenericButtonToggle::DoClick(const int32_t&, const int32_t&) {
    // The click position plays no part; a second click brings back the first state.
    selected_ = !selected_;
    return false;
}

void CNavGenericButtonToggle::ReadFromStream() {
    ReadControlVersion("CNavGenericButtonToggle::ReadFromStream");
    std::array<int32_t, 7> backgrounds{};
    for (int32_t& image : backgrounds) image = ReadControlInt();
    std::array<int32_t, 5> icons{};
    for (int32_t& image : icons) image = ReadControlInt();
    backgrounds_.Replace(backgrounds);
    icons_.Replace(icons);
    toggleIconX_ = ReadControlFixedX();
    toggleIconY_ = ReadControlFixedY();
    // Goes straight to CGUIObject, so the fields of the generic button and the image button are
    // not read for a toggle.
    CGUIObject::ReadFromStream();
}

bool CNavGenericButtonToggle::DoDraw() {
    try {
        Background background = kUnselected;
        Icon icon = kUnselectedIcon;
        // A disabled toggle looks grayed out as well, while the generic DrawnState asks only
        // IsGrayedOut. This test comes first, so it hides pressed, selected and focus.
        if (IsGrayedOut() || IsDisabled()) {
            background = kGrayedOutBackground;
            icon = kGrayedOutIcon;
        } else if (IsPressed()) {
            background = selected_ ? kSelectedPressed : kUnselectedPressed;
            icon = selected_ ? kSelectedPressedIcon : kUnselectedPressedIcon;
        } else if (selected_) {
            background = ShowsFocusImages() ? kSelectedFocused : kSelected;
            // Focus changes only the background; there is no focused icon in the set.
            icon = kSelectedIcon;
        } else {
            background = ShowsFocusImages() ? kUnselectedFocused : kUnselected;
        }
        BlitOverObject(backgrounds_[background], *this);
        BlitAtOffset(icons_[icon], *this, toggleIconX_, toggleIconY_);
        // Runs after the toggle's images so that the labels land on top; in the reverse order the
        // toggle background would be painted over them.
        CNavGenericButton::DoDraw();
    } catch (...) {
        LogControlError(
            "CNavGenericButtonToggle::DoDraw(): Problem with blitting images! Not set or standard image not loaded.\n");
    }
    return true;
}
