#pragma once
// A generic button with a second icon (five state images at an offset of its own), a
// third label and an extra image that only code sets, drawn over the generic button.
#include <array>
#include <cstdint>
#include <memory>

#include "app/controls/buttons/CNavGenericButton.h"

class CNavGenericButtonExt : public CNavGenericButton {
public:
    CNavGenericButtonExt();
    // The generic button's forms with the second icon offset (unscaled) after the icon's.
    CNavGenericButtonExt(const int32_t& x, const int32_t& y, const int32_t& iconX, const int32_t& iconY,
                         const int32_t& secondIconX, const int32_t& secondIconY, const int32_t& width,
                         const int32_t& height, const int32_t& label, const int32_t& secondLabel,
                         CGUICompositeObject* parent, const int32_t& objectId, CGUICommand* command,
                         bool labelShadow);
    CNavGenericButtonExt(const int32_t& x, const int32_t& y, const int32_t& iconX, const int32_t& iconY,
                         const int32_t& secondIconX, const int32_t& secondIconY, const int32_t& width,
                         const int32_t& height, const int32_t& label, const CGUIString& secondLabel,
                         CGUICompositeObject* parent, const int32_t& objectId, CGUICommand* command,
                         bool labelShadow);
    CNavGenericButtonExt(const int32_t& x, const int32_t& y, const int32_t& iconX, const int32_t& iconY,
                         const int32_t& secondIconX, const int32_t& secondIconY, const int32_t& width,
                         const int32_t& height, const CGUIString& label, const int32_t& secondLabel,
                         CGUICompositeObject* parent, const int32_t& objectId, CGUICommand* command,
                         bool labelShadow);
    CNavGenericButtonExt(const int32_t& x, const int32_t& y, const int32_t& iconX, const int32_t& iconY,
                         const int32_t& secondIconX, const int32_t& secondIconY, const int32_t& width,
                         const int32_t& height, const CGUIString& label, const CGUIString& secondLabel,
                         CGUICompositeObject* parent, const int32_t& objectId, CGUICommand* command,
                         bool labelShadow);
    // Stamps a row as the generic button does, with the second icon, the extra image and
    // the third label; no command.
    explicit CNavGenericButtonExt(const CNavGenericButtonExt& templateButton);
    CNavGenericButtonExt& operator=(const CNavGenericButtonExt&) = delete;
    ~CNavGenericButtonExt() override;

    // Second icon: standard, pressed, highlighted, grayed out, focused. Does not invalidate.
    void SetIconImages(const int32_t& standard, const int32_t& pressed, const int32_t& highlighted,
                       const int32_t& grayedOut, const int32_t& focused);
    // Offsets unscaled; does not invalidate.
    void SetExtraImage(const int32_t& x, const int32_t& y, const int32_t& imageId);
    // An empty string creates no third label; does not invalidate.
    void SetThirdLabelText(const CGUIString& text);
    // IDs outside 0 to 1046 are refused; ID 0 creates no third label. Does not invalidate.
    void CreateThirdLabel(const int32_t& textId);

    const std::array<int32_t, 5>& GetSecondIconImages() const { return secondIcons_.Ids(); }
    int32_t GetSecondIconXOffset() const { return secondIconX_; }
    int32_t GetSecondIconYOffset() const { return secondIconY_; }
    int32_t GetExtraImage() const { return extraImage_[0]; }
    int32_t GetExtraXOffset() const { return extraX_; }
    int32_t GetExtraYOffset() const { return extraY_; }
    CGUIText* GetThirdLabel() const { return thirdLabel_.get(); }

    // Version, second icons, second icon offset, third label, then the generic button's.
    void ReadFromStream() override;
    bool DoDraw() override;

private:
    HeldImages<5> secondIcons_;
    int32_t secondIconX_ = 0;
    int32_t secondIconY_ = 0;
    HeldImages<1> extraImage_;
    int32_t extraX_ = 0;
    int32_t extraY_ = 0;
    std::unique_ptr<CGUIText> thirdLabel_;
};
