#pragma once
// Plays sounds synchronously on device 0: in-memory wave images and the warning beep.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class SoundPlayer {
public:
    // Plays a RIFF WAVE image and returns once it has played (its duration on the clock).
    // False, with nothing played, for an image that is not complete PCM or when the
    // device cannot be opened.
    [[nodiscard]] static bool PlayImage(const uint8_t* data, size_t size);
    // The exclamation tone: 880 Hz for 150 ms.
    [[nodiscard]] static bool Beep();
    // The beep as a wave image.
    static std::vector<uint8_t> BeepImage();
};

}  // namespace platform
