#pragma once
// A button of a radio button group: a rounded bar with a round indicator and a label; a
// click selects it and the group deselects the others.
#include <cstdint>
#include <memory>

#include "gui/framework/CGUIObject.h"

class CGUIRadioButtonGroup;
class CGUIString;
class CGUIText;

class CGUIRadioButton : public CGUIObject {
public:
    // Not selected: for buttons read from a stream.
    CGUIRadioButton();
    // Not selected, no label; the group (may be none) becomes the parent.
    CGUIRadioButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                    CGUIRadioButtonGroup* group, const int32_t& objectId);
    // With a single-line label at (0, 0) in the label font size and text colour of the
    // global properties; a literal text or a localised one (0..1046).
    CGUIRadioButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                    CGUIRadioButtonGroup* group, const int32_t& objectId, const CGUIString& label);
    CGUIRadioButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                    CGUIRadioButtonGroup* group, const int32_t& objectId, const int32_t& labelTextId);
    ~CGUIRadioButton() override;

    // Invalidates only when the flag changes.
    virtual void SetSelected(bool selected);
    virtual bool IsSelected() { return selected_; }
    // Selects the button and lets a parent group deselect the others; not handled.
    bool DoClick(const int32_t& x, const int32_t& y) override;

    using CGUIObject::Create;
    // Places the button; a true flag also deselects the group's others.
    void Create(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height, bool selected,
                CGUIRadioButtonGroup* group);
    // Version, label text element, selected flag, the object's attributes.
    void ReadFromStream() override;
    bool DoDraw() override;

    CGUIText* GetLabel() const { return label_.get(); }

protected:
    void DrawLabel();

private:
    void StyleLabel();

    std::unique_ptr<CGUIText> label_;
    bool selected_ = false;
};
