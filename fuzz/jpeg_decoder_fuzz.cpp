// libFuzzer entry for the kit's JPEG decoder (see ImageDecoderFuzz.h).
#include "fuzz/ImageDecoderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzImageDecoder(FuzzedImage::Jpeg, data, size);
}
