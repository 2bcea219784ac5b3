// libFuzzer entry for the wave-image reader: whatever it accepts must lie inside the input
// and be a format the mixer plays.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/audio/WaveImage.h"
#include "platform/audio/WaveOut.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::WaveImage image;
    if (!platform::ReadWaveImage(data, size, image)) return 0;
    if (image.samples < data || image.sampleBytes > size ||
        static_cast<size_t>(image.samples - data) > size - image.sampleBytes ||
        platform::CheckWaveFormat(image.format) != platform::kMmNoError || image.sampleBytes == 0) {
        std::abort();
    }
    // Touch every accepted byte so a bad view shows under the sanitizers.
    volatile uint8_t sum = 0;
    for (uint32_t i = 0; i < image.sampleBytes; ++i) sum = static_cast<uint8_t>(sum + image.samples[i]);
    (void)sum;
    return 0;
}
