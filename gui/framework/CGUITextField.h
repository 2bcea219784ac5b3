#pragma once
// One single-line label over an optional background image. It never takes the focus and
// holds one use of its background image.
#include <cstdint>
#include <memory>

#include "gui/framework/CGUIObject.h"

class CGUIString;
class CGUIText;

class CGUITextField : public CGUIObject {
public:
    // No label, no image: for fields read from a stream.
    CGUITextField();
    CGUITextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                  const int32_t& textId, CGUICompositeObject* parent, const int32_t& objectId,
                  const int32_t& backgroundImageId);
    CGUITextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                  const CGUIString& label, CGUICompositeObject* parent, const int32_t& objectId,
                  const int32_t& backgroundImageId);
    ~CGUITextField() override;

    // The label takes the field's size as its text area.
    void Create(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                CGUICompositeObject* parent) override;
    void SetWidth(const int32_t& width) override;
    void SetHeight(const int32_t& height) override;

    // A negative ID logs and throws. Both invalidate the field.
    void SetLabel(const int32_t& textId);
    void SetLabelText(const CGUIString& text);
    CGUIText* GetLabel() const { return label_.get(); }
    // Nothing for the current ID; does not invalidate.
    void SetBackgroundImage(const int32_t& imageId);
    int32_t GetBackgroundImage() const { return backgroundImage_; }

    // Version, text element, background image ID, then the object's attributes.
    void ReadFromStream() override;
    bool DoDraw() override;

private:
    std::unique_ptr<CGUIText> label_;
    int32_t backgroundImage_ = 0;
};
