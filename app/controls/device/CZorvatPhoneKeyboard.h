#pragma once
// The number pad container of the phone dialogs: it holds one key layout at a time, a
// composite loaded from a layout dialog file, and a layout mode that the commands opening
// the phone dialogs set. Only the keys take touches; the container and the layout let
// every other touch through to what lies below.
#include <cstdint>

#include "gui/framework/CGUICompositeObject.h"

class CZorvatPhoneKeyboard : public CGUICompositeObject {
public:
    static constexpr int32_t kModeAfterLoad = 3;

    // Zero geometry, no parent, ID 0; mode 3, no layout.
    CZorvatPhoneKeyboard();

    // Version, the composite with its children; the first child becomes the layout.
    void ReadFromStream() override;
    // Loads the layout file of the dialog ID and installs it in place of the layout held
    // (which is deleted); mode 3 afterwards. A file that does not load, or whose root is
    // no composite, logs and throws, and leaves no layout and the mode as it was.
    void SetKeyboardLayouts(int32_t dialogId);
    void SetLayoutMode(const int32_t& mode) { layoutMode_ = mode; }
    int32_t GetLayoutMode() const { return layoutMode_; }
    // A child of the keypad, or null.
    CGUICompositeObject* GetCurrentLayout() const { return currentLayout_; }

private:
    void DropCurrentLayout();

    CGUICompositeObject* currentLayout_ = nullptr;
    int32_t layoutMode_ = kModeAfterLoad;
};
