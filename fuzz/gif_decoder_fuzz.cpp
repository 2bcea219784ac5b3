// libFuzzer entry for the kit's GIF decoder (see ImageDecoderFuzz.h).
#include "fuzz/ImageDecoderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzImageDecoder(FuzzedImage::Gif, data, size);
}
