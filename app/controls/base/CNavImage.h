#pragma once
// The framework's image control with a text drawn over the image. Dialog files embed the
// text; code builds one from a text ID or a string, laid out over the whole control.
#include <cstdint>
#include <memory>

#include "gui/framework/CGUIImage.h"

class CGUIString;
class CGUIText;

class CNavImage : public CGUIImage {
public:
    CNavImage();
    // The image stretched over the control, the text centred in it.
    CNavImage(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
              CGUICompositeObject* parent, const int32_t& objectId, const int32_t& textId, const int32_t& imageId);
    CNavImage(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
              CGUICompositeObject* parent, const int32_t& objectId, const CGUIString& text, const int32_t& imageId);
    ~CNavImage() override;

    CGUIText* GetText() const { return text_.get(); }
    // A text of the other kind is replaced by a new one that keeps its offsets, colours,
    // font and alignment; one of the same kind changes in place. Neither invalidates.
    void SetTextID(const int32_t& textId);
    void SetText(const CGUIString& text);

    // Version, the embedded text, then the image's attributes.
    void ReadFromStream() override;
    bool DoDraw() override;

private:
    // Lays the new text out as the current one and makes it the control's text.
    void ReplaceText(std::unique_ptr<CGUIText> replacement);
    void LayOverControl();

    std::unique_ptr<CGUIText> text_;
};
