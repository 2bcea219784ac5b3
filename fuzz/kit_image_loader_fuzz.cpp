// libFuzzer entry for the kit's image loader: the input is a picture file of any kind; the
// loader picks the decoder by the first bytes and loads it at its own size and scaled, with
// and without an alpha bitmap.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/PixelFormat.h"
#include "platform/kit/ImageDecoder.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exactly sized copy, so the sanitizer sees any read past the end.
    const std::vector<uint8_t> bytes(data, data + size);
    const kit::ImageSource source(bytes.data(), bytes.size());
    const auto decoder = kit::KitImageLoader::OpenDecoder(source);
    // Large pictures only cost time here; their headers have been read.
    if (!decoder || static_cast<int64_t>(decoder->GetWidth()) * decoder->GetHeight() > (int64_t{1} << 20)) return 0;
    const gfx::PixelFormat alpha = gfx::PixelFormat::A8;
    kit::LoadedImage loaded;
    (void)kit::KitImageLoader::Load(source, gfx::PixelFormat::RGB565, &alpha, 0, 0, loaded);
    kit::LoadedImage scaled;
    (void)kit::KitImageLoader::Load(source, gfx::PixelFormat::XRGB8888, nullptr, 7, 3, scaled);
    return 0;
}
