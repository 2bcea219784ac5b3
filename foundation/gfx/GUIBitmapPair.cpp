/*
 * Reads the rest of a stream into memory, decodes it and keeps the resulting bitmap and mask in
 * two unique pointers. The owned_ flag decides whether Release deletes them or merely drops the
 * pointers.
 */
#include "foundation/gfx/GUIBitmapPair.h"

#include <cstdint>
#include <vector>

#include "foundation/streams/CGUIStream.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"

GUIBitmapPair::GUIBitmapPair() = default;

GUIBitmapPair::~GUIBitmapPair() { Release(); }

void GUIBitmapPair::SetMask(std::unique_ptr<kit::KitBitmap> mask) { mask_ = std::move(mask); }

void GUIBitmapPair::Release() {
    if (!owned_) {
        // Someone else deletes them now.
        (void)bitmap_.release();
        (void)mask_.release();
    }
    // Both are already null here when the pair was not owned, so only owned bitmaps are deleted.
    bitmap_.reset();
    mask_.reset();
    owned_ = false;
}

bool GUIBitmapPair::Load(CGUIStream& stream, gfx::PixelFormat imageFormat, const gfx::PixelFormat* maskFormat) {
    // Emptying first means each failing return below leaves the pair empty and not owned.
    Release();
    const uint32_t size = stream.GetRemaining();
    if (size == 0) return false;
    std::vector<uint8_t> bytes(size);
    if (stream.ReadBytes(bytes.data(), size) != size) return false;
    const kit::ImageSource source(std::move(bytes));
    kit::LoadedImage loaded;
    if (!kit::KitImageLoader::Load(source, imageFormat, maskFormat, 0, 0, loaded)) return false;
    bitmap_ = std::move(loaded.image);
    mask_ = std::move(loaded.alpha);
    owned_ = true;
    return true;
}
