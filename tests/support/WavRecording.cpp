/*
 * Reads a WAV file into memory, walks its chunks until the sample data, and computes the loudness
 * of a window of the result. The format chunk has to come before the data chunk, and reading stops
 * after the first data chunk. A failed read may leave out partly filled, so its contents count
 * only when the result is true.
 */
#include "tests/support/WavRecording.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/ByteReader.h"

namespace testsupport {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kBitsPerSample = 16;

bool Fail(std::string& error, const std::string& why) {
    error = why;
    return false;
}

}  // namespace

double WavRecording::Rms(size_t firstFrame, size_t frameCount) const {
    const size_t frames = Frames();
    // Also covers a recording without channels, which has no frames, and keeps the division below
    // from having a zero divisor.
    if (firstFrame >= frames || frameCount == 0) return 0.0;
    // Compares against the frames left instead of adding first, so a huge count can't overflow.
    // With 100 frames, a window of 20 from frame 90 ends at 100.
    const size_t end = frameCount > frames - firstFrame ? frames : firstFrame + frameCount;
    double sum = 0.0;
    for (size_t i = firstFrame * channels; i < end * channels; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>((end - firstFrame) * channels));
}

bool ReadWavRecording(const std::string& path, WavRecording& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(error, "cannot open " + path);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ::ByteReader reader(bytes.data(), bytes.size());
    char tag[4] = {};
    uint32_t riffSize = 0;
    char wave[4] = {};
    if (!reader.ReadBytes(tag, 4) || !reader.ReadU32LE(riffSize) || !reader.ReadBytes(wave, 4) ||
        std::memcmp(tag, "RIFF", 4) != 0 || std::memcmp(wave, "WAVE", 4) != 0) {
        return Fail(error, path + ": no RIFF/WAVE tag");
    }
    bool haveFormat = false;
    while (true) {
        char id[4] = {};
        uint32_t size = 0;
        if (!reader.ReadBytes(id, 4) || !reader.ReadU32LE(size)) return Fail(error, path + ": no \"data\" chunk");
        ::ByteReader chunk = reader.Sub(reader.Position(), size);
        // The chunk has its own reader, so its fields can't run into the next chunk, while the
        // main reader moves past the whole body whatever part of it is used.
        if (chunk.Failed() || !reader.Skip(size)) return Fail(error, path + ": a chunk runs past the end");
        if (std::memcmp(id, "fmt ", 4) == 0) {
            uint16_t format = 0, channels = 0, align = 0, bits = 0;
            uint32_t rate = 0, average = 0;
            if (!chunk.ReadU16LE(format) || !chunk.ReadU16LE(channels) || !chunk.ReadU32LE(rate) ||
                !chunk.ReadU32LE(average) || !chunk.ReadU16LE(align) || !chunk.ReadU16LE(bits)) {
                return Fail(error, path + ": a cut \"fmt \" chunk");
            }
            if (format != kFormatPcm || bits != kBitsPerSample || channels == 0 || rate == 0) {
                return Fail(error, path + ": not 16-bit PCM");
            }
            out.channels = channels;
            out.sampleRate = rate;
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!haveFormat) return Fail(error, path + ": \"data\" before \"fmt \"");
            // Whole samples only: a size of 7 bytes gives 3 samples, and the odd byte is dropped.
            out.samples.assign(size / sizeof(int16_t), 0);
            for (int16_t& sample : out.samples) {
                if (!chunk.ReadI16LE(sample)) return Fail(error, path + ": a cut sample");
            }
            return true;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a size of 5 takes up 6
        // bytes.
        if ((size & 1u) != 0 && !reader.Skip(1)) return Fail(error, path + ": a chunk runs past the end");
    }
}

}  // namespace testsupport
