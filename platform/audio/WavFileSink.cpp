#include "platform/audio/WavFileSink.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/audio/MixerVoice.h"

namespace platform {

namespace {
constexpr uint32_t kHeaderBytes = 44;
constexpr uint16_t kChannels = 2;
constexpr uint16_t kBits = 16;
// RIFF sizes are 32 bits: past this the file stops growing.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - kHeaderBytes;

void PutU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
}  // namespace

WavFileSink::~WavFileSink() { (void)Close(); }

bool WavFileSink::Open(const std::string& path) {
    (void)Close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) return false;
    dataBytes_ = 0;
    failed_ = false;
    return WriteHeader(0) && std::fflush(file_) == 0;
}

bool WavFileSink::WriteHeader(uint32_t dataBytes) {
    uint8_t h[kHeaderBytes];
    const uint16_t align = kChannels * kBits / 8;
    std::memcpy(h, "RIFF", 4);
    PutU32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    PutU32(h + 16, 16);
    PutU16(h + 20, 1);
    PutU16(h + 22, kChannels);
    PutU32(h + 24, kMixRate);
    PutU32(h + 28, kMixRate * align);
    PutU16(h + 32, align);
    PutU16(h + 34, kBits);
    std::memcpy(h + 36, "data", 4);
    PutU32(h + 40, dataBytes);
    if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(h, 1, kHeaderBytes, file_) != kHeaderBytes ||
        std::fseek(file_, 0, SEEK_END) != 0) {
        failed_ = true;
        return false;
    }
    return true;
}

void WavFileSink::Write(const int16_t* frames, size_t frameCount) {
    if (!file_ || failed_) return;
    size_t bytes = frameCount * kChannels * sizeof(int16_t);
    if (dataBytes_ + bytes > kMaxDataBytes) bytes = static_cast<size_t>(kMaxDataBytes - dataBytes_) & ~size_t{3};
    uint8_t buffer[4096];
    size_t done = 0;
    while (done < bytes) {
        // Little-endian on disk whatever the host is.
        const size_t n = std::min(sizeof buffer, bytes - done);
        for (size_t i = 0; i < n; i += 2) PutU16(buffer + i, static_cast<uint16_t>(frames[(done + i) / 2]));
        if (std::fwrite(buffer, 1, n, file_) != n) {
            failed_ = true;
            return;
        }
        done += n;
    }
    dataBytes_ += bytes;
    // The sizes follow every chunk (the mixer writes 10 ms at a time) and reach the disk
    // with it: a run that is killed leaves a file that players read up to its last chunk.
    if (WriteHeader(static_cast<uint32_t>(dataBytes_))) (void)std::fflush(file_);
}

bool WavFileSink::Close() {
    if (!file_) return true;
    bool ok = !failed_ && WriteHeader(static_cast<uint32_t>(dataBytes_));
    if (std::fclose(file_) != 0) ok = false;
    file_ = nullptr;
    return ok;
}

}  // namespace platform
