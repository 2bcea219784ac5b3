#pragma once
// A passive field: an image stretched over it and two texts on top. It never takes the
// focus; built in code it is also disabled.
#include <cstdint>
#include <memory>

#include "app/controls/base/ControlImages.h"
#include "gui/framework/CGUIObject.h"

class CGUIString;
class CGUIText;

class CNavTextInfo : public CGUIObject {
public:
    CNavTextInfo();
    CNavTextInfo(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                 CGUICompositeObject* parent, const int32_t& objectId, const CGUIString& firstText,
                 const CGUIString& secondText, const int32_t& imageId);
    ~CNavTextInfo() override;

    // Either may be none; fillers change the shown values through them.
    CGUIText* GetFirstText() const { return first_.get(); }
    CGUIText* GetSecondText() const { return second_.get(); }
    // Does not invalidate.
    void SetImage(const int32_t& imageId);
    int32_t GetImage() const { return image_[0]; }

    void SetFocussable(bool value) override;
    // Version, image, first and second text, then the plain object's attributes.
    void ReadFromStream() override;
    bool DoDraw() override;

private:
    std::unique_ptr<CGUIText> first_;
    std::unique_ptr<CGUIText> second_;
    HeldImages<1> image_;
};
