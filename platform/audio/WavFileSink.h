#pragma once
// Writes the output into a RIFF WAVE file (16-byte PCM "fmt ", S16 stereo 44.1 kHz); the
// size fields are right after every write, on disk, so a killed writer leaves a readable file.
#include <cstdio>
#include <string>

#include "platform/audio/AudioSink.h"

namespace platform {

class WavFileSink : public AudioSink {
public:
    WavFileSink() = default;
    ~WavFileSink() override;
    WavFileSink(const WavFileSink&) = delete;
    WavFileSink& operator=(const WavFileSink&) = delete;

    // Creates (replaces) the file at a host path; false when it cannot be written.
    [[nodiscard]] bool Open(const std::string& path);
    void Write(const int16_t* frames, size_t frameCount) override;
    // Writes the final sizes and closes; false when that failed.
    [[nodiscard]] bool Close();

private:
    [[nodiscard]] bool WriteHeader(uint32_t dataBytes);
    std::FILE* file_ = nullptr;
    uint64_t dataBytes_ = 0;
    bool failed_ = false;
};

}  // namespace platform
