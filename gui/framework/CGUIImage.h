#pragma once
// A picture control: one image of the resource manager, mapped onto the object's rectangle
// or drawn at its own size centred in it. It holds one use of its image and takes no input.
#include <cstdint>

#include "gui/framework/CGUIObject.h"

class CGUIImage : public CGUIObject {
public:
    // No image, scale flag set, geometry 0: for objects read from a stream.
    CGUIImage();
    // No image.
    CGUIImage(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
              CGUICompositeObject* parent, const int32_t& objectId, const bool& scale);
    CGUIImage(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height, const int32_t& imageId,
              CGUICompositeObject* parent, const int32_t& objectId, const bool& scale);
    // Takes the image's size in pixels.
    CGUIImage(const int32_t& x, const int32_t& y, const int32_t& imageId, CGUICompositeObject* parent,
              const int32_t& objectId, const bool& scale);
    ~CGUIImage() override;

    // Nothing for the current ID; otherwise frees the old image and requests the new one,
    // taking its size when resize is set. Does not invalidate.
    void SetImage(const int32_t& imageId, bool resize);
    int32_t GetImage() const { return imageId_; }
    bool IsScaled() const { return scale_; }

    bool DoDraw() override;
    // Version (at most 1), image ID, scale flag, then the object's attributes.
    void ReadFromStream() override;

private:
    // Not focussable and disabled, so it never takes input.
    void RefuseInput();
    void TakeImageSize();

    int32_t imageId_ = 0;
    bool scale_ = true;
};
