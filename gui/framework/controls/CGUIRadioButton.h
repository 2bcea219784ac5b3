#pragma once
// A button of a radio button group: a click selects it and the group deselects the others.
#include <cstdint>

#include "gui/framework/CGUIObject.h"

class CGUIRadioButtonGroup;

class CGUIRadioButton : public CGUIObject {
public:
    // Not selected: for buttons read from a stream.
    CGUIRadioButton();
    // Not selected; the group (may be none) becomes the parent.
    CGUIRadioButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                    CGUIRadioButtonGroup* group, const int32_t& objectId);

    // Invalidates only when the flag changes.
    virtual void SetSelected(bool selected);
    virtual bool IsSelected() { return selected_; }
    // Selects the button and lets a parent group deselect the others; not handled.
    bool DoClick(const int32_t& x, const int32_t& y) override;

private:
    bool selected_ = false;
};
