#include "engine/guidance/pictures/JunctionBitmapFile.h"

#include "foundation/gfx/GUIBitmapPair.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/streams/CGUIMemoryFile.h"

namespace {
constexpr gfx::PixelFormat kPictureFormat = gfx::PixelFormat::RGB565;
constexpr gfx::PixelFormat kMaskFormat = gfx::PixelFormat::A8;
}  // namespace

// The kit's image loader needs no set-up before its first use.
JunctionBitmapFile::JunctionBitmapFile(std::unique_ptr<IDataFile> file) : JunctionPictureFile(std::move(file)) {}

JunctionBitmapFile::~JunctionBitmapFile() = default;

IBitmapContextFPtr JunctionBitmapFile::DecodePicture(const uint8_t* bytes, uint32_t size) {
    if (!graphicsContext_) return {};
    // The stream only reads; it never writes through the pointer.
    CGUIMemoryFile stream(const_cast<uint8_t*>(bytes), size, CGUIStream::kRead | CGUIStream::kNative);
    GUIBitmapPair pair;
    if (!pair.Load(stream, kPictureFormat, &kMaskFormat)) return {};
    IBitmapContextFPtr picture = CreateBitmapContext();
    if (picture && picture->AttachKitBitmap(pair.Bitmap(), true)) {
        // The context deletes both from now on.
        pair.SetOwned(false);
        if (pair.Mask()) picture->SetMask(pair.Mask());
    }
    pair.Release();
    return picture;
}
