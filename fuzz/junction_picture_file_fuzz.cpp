// libFuzzer entry for the junction picture file: the input is the whole "JctPngs.bbf".
// It is read as the junction view drawer reads it: the header, every indexed picture,
// and the offsets held in the table and in the words after the header as overlays with
// their anchor; each picture is drawn onto a view at the place its anchor says, so that
// rectangles taken from file data reach the blits.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/guidance/pictures/JunctionBitmapFile.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/Win32File.h"
#include "foundation/gfx/IBitmapContext.h"
#include "fuzz/FuzzInputFiles.h"
#include "platform/ByteReader.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/kit/KitBitmap.h"

namespace {

constexpr int32_t kJunctionViewWidth = 64;
constexpr int32_t kJunctionViewHeight = 48;
constexpr int32_t kJunctionFirstIndex = -1;
constexpr int32_t kJunctionLastIndex = 10;  // one past the largest table
constexpr size_t kJunctionOffsetWords = 12;

void DrawJunctionPicture(IBitmapContext& view, const IBitmapContextFPtr& picture, int32_t x, int32_t y) {
    if (!picture) return;
    (void)view.Blit(*picture, 0, 0, picture->GetWidth(), picture->GetHeight(), x, y, picture->GetWidth(),
                    picture->GetHeight(), 0.5f);
    (void)view.Blit(*picture, x, y, kJunctionViewWidth, kJunctionViewHeight, 0, 0, kJunctionViewWidth / 2,
                    kJunctionViewHeight, 0.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::WriteDeviceFile("JctPngs.bbf", data, size);
    static const std::unique_ptr<kit::KitBitmap> target =
        kit::KitBitmap::Create(gfx::PixelFormat::RGB565, kJunctionViewWidth, kJunctionViewHeight);
    const IBitmapContextFPtr view = CreateBitmapContext(kJunctionViewWidth, kJunctionViewHeight);
    if (!target || !view) return 0;

    JunctionBitmapFile pictures(
        std::make_unique<Win32File>(L"\\JctPngs.bbf", kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess));
    pictures.SetGraphicsContext(target.get());
    for (int32_t index = kJunctionFirstIndex; index <= kJunctionLastIndex; ++index)
        DrawJunctionPicture(*view, pictures.GetPicture(index), 0, 0);

    ByteReader words(data, size);
    if (!words.Skip(8)) return 0;
    for (size_t i = 0; i < kJunctionOffsetWords; ++i) {
        uint32_t offset = 0;
        if (!words.ReadU32LE(offset)) break;
        JunctionPicturePlacement anchor;
        const IBitmapContextFPtr overlay = pictures.GetPictureAt(offset, &anchor);
        DrawJunctionPicture(*view, overlay, static_cast<int32_t>(anchor.x) - kJunctionViewWidth,
                            static_cast<int32_t>(anchor.y) - kJunctionViewHeight);
        DrawJunctionPicture(*view, pictures.GetPictureAt(offset, nullptr), 1, 1);
    }
    return 0;
}
