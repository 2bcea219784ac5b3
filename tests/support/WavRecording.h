#pragma once
// The sound a run wrote through the WAV sink (16-bit PCM), read back for its loudness: a
// spoken advice shows as a stretch of frames whose root mean square stands above the hiss.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct WavRecording {
    uint32_t sampleRate = 0;
    uint16_t channels = 0;
    std::vector<int16_t> samples;  // interleaved

    size_t Frames() const { return channels == 0 ? 0 : samples.size() / channels; }
    size_t FramesOf(double seconds) const { return static_cast<size_t>(seconds * sampleRate); }
    // Root mean square over every channel of the frames [first, first + count) that the
    // recording holds; 0 for a window outside it.
    double Rms(size_t firstFrame, size_t frameCount) const;
};

// Reads a RIFF WAVE file of 16-bit PCM; a file with a "data" chunk of no samples is an empty
// recording. False with a reason for anything else: no RIFF/WAVE tag, another format, a
// chunk that runs past the end (the sink keeps its sizes right after every write).
[[nodiscard]] bool ReadWavRecording(const std::string& path, WavRecording& out, std::string& error);

}  // namespace testsupport
