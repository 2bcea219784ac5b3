/*
 * Turns image files, byte sources and program decoders into new bitmaps. LoadFile reads the bytes
 * from a plain file or else through the registered archive reader, and passes them to Load, which
 * picks a decoder by content and decodes the image, then any alpha asked for.
 */
#include "platform/kit/KitImageLoader.h"

#include <atomic>

#include "platform/files/File.h"
#include "platform/image/BmpFileDecoder.h"
#include "platform/image/GifDecoder.h"
#include "platform/image/JpegDecoder.h"
#include "platform/image/PngDecoder.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"
#include "platform/text/TextConvert.h"

namespace kit {
namespace {

// Not owned here: a registered reader must stay alive for as long as loads may use it. It is
// atomic so that registering and loading can happen on different threads.
std::atomic<ImageFileReader*> gArchiveReader{nullptr};

bool ReadPlainFile(const std::wstring& path, std::vector<uint8_t>& out) {
    auto file = platform::File::Open(path, platform::kGenericRead, platform::kShareRead, platform::Creation::OpenExisting);
    if (!file) return false;
    const int64_t size = file->Size();
    // A picture file past the pixel limits' worth of bytes is not one we would decode.
    if (size <= 0 || size > (int64_t{1} << 30)) return false;
    out.resize(static_cast<size_t>(size));
    uint32_t read = 0;
    // A short read counts as failure. The size limit above also keeps the cast to 32 bits exact.
    return file->Read(out.data(), static_cast<uint32_t>(size), &read) && read == size;
}

}  // namespace

std::unique_ptr<ImageDecoder> KitImageLoader::OpenDecoder(const ImageSource& source) {
    // The first format that matches decides; if its Open fails, the others are not tried.
    if (image::PngDecoder::Matches(source)) return image::PngDecoder::Open(source);
    if (image::JpegDecoder::Matches(source)) return image::JpegDecoder::Open(source);
    if (image::GifDecoder::Matches(source)) return image::GifDecoder::Open(source);
    if (image::BmpFileDecoder::Matches(source)) return image::BmpFileDecoder::Open(source);
    return nullptr;
}

bool KitImageLoader::Load(const ImageSource& source, gfx::PixelFormat imageFormat, const gfx::PixelFormat* alphaFormat,
                          int32_t width, int32_t height, LoadedImage& out) {
    // Emptied first, and filled only at the end from a local result, so a failed load leaves
    // neither an older image nor half of a new one.
    out = LoadedImage();
    auto decoder = OpenDecoder(source);
    if (!decoder) return false;
    // Each side falls back on its own: asking for 100 x 0 of a 200 x 50 image gives 100 x 50,
    // without keeping the proportions.
    const int32_t w = width > 0 ? width : decoder->GetWidth();
    const int32_t h = height > 0 ? height : decoder->GetHeight();
    LoadedImage result;
    result.image = KitBitmap::Create(imageFormat, w, h);
    if (!result.image || !decoder->Decode(*result.image)) return false;
    // Alpha is optional even when asked for: if its bitmap cannot be made or filled, the load
    // still succeeds with the image alone.
    if (alphaFormat && decoder->HasAlpha()) {
        result.alpha = KitBitmap::Create(*alphaFormat, w, h);
        if (result.alpha && !decoder->DecodeAlpha(*result.alpha)) result.alpha.reset();
    }
    out = std::move(result);
    return true;
}

std::unique_ptr<KitBitmap> KitImageLoader::LoadWithDecoder(ImageDecoder& decoder, gfx::PixelFormat format) {
    // Separate statements fix the order of the two calls; as arguments of Create they could run in
    // either order.
    const int32_t h = decoder.GetHeight();
    const int32_t w = decoder.GetWidth();
    auto bitmap = KitBitmap::Create(format, w, h);
    if (!bitmap || !decoder.Decode(*bitmap)) return nullptr;
    (void)decoder.HasAlpha();
    return bitmap;
}

bool KitImageLoader::LoadFile(const std::string& cp1252Path, gfx::PixelFormat imageFormat,
                              const gfx::PixelFormat* alphaFormat, LoadedImage& out) {
    out = LoadedImage();
    const std::wstring path = platform::Cp1252ToWide(cp1252Path);
    std::vector<uint8_t> bytes;
    // A plain file wins over an archive entry of the same path. A failed read may leave bytes
    // behind, so the buffer is cleared before the reader gets it.
    if (!ReadPlainFile(path, bytes)) {
        ImageFileReader* reader = gArchiveReader.load();
        bytes.clear();
        if (!reader || !reader->ReadWhole(path, bytes)) return false;
    }
    const ImageSource source(std::move(bytes));
    return Load(source, imageFormat, alphaFormat, 0, 0, out);
}

void KitImageLoader::SetArchiveReader(ImageFileReader* reader) { gArchiveReader = reader; }

}  // namespace kit
