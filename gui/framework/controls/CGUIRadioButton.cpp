#include "gui/framework/controls/CGUIRadioButton.h"

#include "gui/framework/controls/CGUIRadioButtonGroup.h"

CGUIRadioButton::CGUIRadioButton() = default;

CGUIRadioButton::CGUIRadioButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                 CGUIRadioButtonGroup* group, const int32_t& objectId)
    : CGUIObject(x, y, width, height, group, objectId) {}

void CGUIRadioButton::SetSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    InvalidateArea();
}

bool CGUIRadioButton::DoClick(const int32_t&, const int32_t&) {
    SetSelected(true);
    if (auto* group = dynamic_cast<CGUIRadioButtonGroup*>(GetParent())) group->DeselectOthers(this);
    return false;
}
