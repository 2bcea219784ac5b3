#pragma once
// A generic button with a selected state that each click flips: check entries in lists.
// It carries seven background and five icon images that depend on the selected state and
// draws them before the generic button draws its own images and labels on top.
#include <array>
#include <cstdint>

#include "app/controls/buttons/CNavGenericButton.h"

class CNavGenericButtonToggle : public CNavGenericButton {
public:
    // Background images in field (and stream) order.
    enum Background {
        kUnselected = 0,
        kGrayedOutBackground = 1,
        kSelected = 2,
        kSelectedFocused = 3,
        kSelectedPressed = 4,
        kUnselectedFocused = 5,
        kUnselectedPressed = 6
    };
    // Icon images in field (and stream) order; a focused button shows its standard icon.
    enum Icon {
        kUnselectedIcon = 0,
        kGrayedOutIcon = 1,
        kSelectedIcon = 2,
        kSelectedPressedIcon = 3,
        kUnselectedPressedIcon = 4
    };

    CNavGenericButtonToggle();
    // The two-string generic button without label shadow; the toggle icon offset is the
    // icon offset, unscaled.
    CNavGenericButtonToggle(const int32_t& x, const int32_t& y, const int32_t& iconX, const int32_t& iconY,
                            const int32_t& width, const int32_t& height, const CGUIString& label,
                            const CGUIString& secondLabel, CGUICompositeObject* parent, const int32_t& objectId,
                            CGUICommand* command);
    ~CNavGenericButtonToggle() override;

    // Argument order differs from field order; both invalidate the button.
    void SetToggleImages(const int32_t& unselected, const int32_t& unselectedFocused,
                         const int32_t& unselectedPressed, const int32_t& selected, const int32_t& selectedFocused,
                         const int32_t& selectedPressed, const int32_t& grayedOut);
    void SetToggleIcons(const int32_t& unselected, const int32_t& unselectedPressed, const int32_t& selected,
                        const int32_t& selectedPressed, const int32_t& grayedOut);
    // Unscaled; does not invalidate.
    void SetToggleIconOffset(const int32_t& x, const int32_t& y);
    bool IsSelected() const { return selected_; }
    // The id of the stored entry that a list filler put into the row (0: none).
    void SetEntryId(int32_t entryId) { entryId_ = entryId; }
    int32_t GetEntryId() const { return entryId_; }
    // Sets the state without redrawing: the volume control's mute state follows the settings.
    void SetToggled(bool on) { selected_ = on; }

    const std::array<int32_t, 7>& GetToggleImages() const { return backgrounds_.Ids(); }
    const std::array<int32_t, 5>& GetToggleIcons() const { return icons_.Ids(); }
    int32_t GetToggleIconXOffset() const { return toggleIconX_; }
    int32_t GetToggleIconYOffset() const { return toggleIconY_; }

    // Flips the selected state and leaves the click to the parent: posts no command.
    bool DoClick(const int32_t& x, const int32_t& y) override;
    // Version, seven backgrounds, five icons, the toggle icon offset, then the plain
    // object's attributes: the button classes between are not streamed.
    void ReadFromStream() override;
    bool DoDraw() override;

private:
    bool selected_ = false;
    int32_t entryId_ = 0;
    HeldImages<7> backgrounds_;
    HeldImages<5> icons_;
    int32_t toggleIconX_ = 0;
    int32_t toggleIconY_ = 0;
};
