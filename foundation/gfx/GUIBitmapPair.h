#pragma once
// The result of a kit image load: the colour bitmap and, when the image has transparency,
// its mask. While owned, Release (and the destructor) deletes both; whoever takes the
// bitmaps over (a bitmap context) clears owned first, and Release only lets go of them.
#include <memory>

#include "platform/gfx/PixelFormat.h"
#include "platform/kit/Forward.h"

class CGUIStream;

class GUIBitmapPair {
public:
    GUIBitmapPair();
    ~GUIBitmapPair();
    GUIBitmapPair(const GUIBitmapPair&) = delete;
    GUIBitmapPair& operator=(const GUIBitmapPair&) = delete;

    // Decodes the rest of the stream with the kit's loader (PNG, JPEG, GIF or BMP, told by
    // the bytes) into an owned pair: the image in imageFormat and, when maskFormat is given
    // and the image has transparency, the mask. False, and the pair empty, for data that is
    // no image the kit knows.
    [[nodiscard]] bool Load(CGUIStream& stream, gfx::PixelFormat imageFormat, const gfx::PixelFormat* maskFormat);

    kit::KitBitmap* Bitmap() const { return bitmap_.get(); }
    kit::KitBitmap* Mask() const { return mask_.get(); }
    // A mask made after the load (from a key colour); the pair owns it as it owns its bitmap.
    void SetMask(std::unique_ptr<kit::KitBitmap> mask);
    bool IsOwned() const { return owned_; }
    void SetOwned(bool owned) { owned_ = owned; }
    void Release();

private:
    std::unique_ptr<kit::KitBitmap> bitmap_;
    std::unique_ptr<kit::KitBitmap> mask_;
    bool owned_ = false;
};
