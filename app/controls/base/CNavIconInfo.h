#pragma once
// A passive display field: a background stretched over the field, an icon at an offset
// and a text, drawn in that order. It never takes the focus and does not react to input.
#include <cstdint>
#include <memory>

#include "app/controls/base/ControlImages.h"
#include "gui/framework/CGUIObject.h"

class CGUIString;
class CGUIText;

class CNavIconInfo : public CGUIObject {
public:
    CNavIconInfo();
    // Offsets unscaled; the field is disabled.
    CNavIconInfo(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                 CGUICompositeObject* parent, const int32_t& objectId, const CGUIString& text,
                 const int32_t& iconImage, const int32_t& iconX, const int32_t& iconY,
                 const int32_t& backgroundImage);
    ~CNavIconInfo() override;

    // Neither invalidates.
    void SetBackgroundImage(const int32_t& imageId);
    void SetIconImage(const int32_t& imageId);
    // Fillers change the shown value through the text.
    CGUIText* GetText() const { return text_.get(); }
    int32_t GetBackgroundImage() const { return background_[0]; }
    int32_t GetIconImage() const { return icon_[0]; }
    int32_t GetIconXOffset() const { return iconX_; }
    int32_t GetIconYOffset() const { return iconY_; }

    // The field can never become focussable.
    void SetFocussable(bool value) override;
    // Version, background, icon, icon offset, text, then the plain object's attributes.
    void ReadFromStream() override;
    bool DoDraw() override;

private:
    std::unique_ptr<CGUIText> text_;
    HeldImages<1> icon_;
    HeldImages<1> background_;
    int32_t iconX_ = 0;
    int32_t iconY_ = 0;
};
