#pragma once
// A box with a tick that every click toggles, drawn with the wrapper's primitives in the
// colours of the global properties. It has no command: the dialog's owner reads the flag.
#include <cstdint>

#include "gui/framework/CGUIObject.h"

class CGUICheckBox : public CGUIObject {
public:
    // Unchecked: for boxes read from a stream.
    CGUICheckBox();
    // Unchecked.
    CGUICheckBox(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                 CGUICompositeObject* parent, const int32_t& objectId);

    // Invalidates only when the flag changes.
    virtual void SetChecked(bool checked);
    virtual bool IsChecked() { return checked_; }

    using CGUIObject::Create;
    void Create(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height, bool checked,
                CGUICompositeObject* parent);
    // Version, checked flag, the object's attributes.
    void ReadFromStream() override;
    // The box fills the lower-left three quarters; the tick reaches the top-right corner.
    bool DoDraw() override;
    // Toggles; never handled, so the click goes on to the parents.
    bool DoClick(const int32_t& x, const int32_t& y) override;

private:
    bool checked_ = false;
};
