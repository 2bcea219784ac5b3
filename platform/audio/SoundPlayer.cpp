/*
 * Plays a whole wave image in one blocking call and can build a beep to play that way. PlayImage
 * checks the image, opens device 0 for its format, queues the samples as a single header and waits
 * for its done flag before closing. The samples are not copied, so the image must stay in place
 * until the call returns.
 */
#include "platform/audio/SoundPlayer.h"

#include <cmath>
#include <cstring>

#include "platform/audio/WaveHeader.h"
#include "platform/audio/WaveImage.h"
#include "platform/audio/WaveOut.h"
#include "platform/threads/Sync.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {
constexpr uint32_t kBeepHz = 880;
constexpr uint32_t kBeepMs = 150;
constexpr uint32_t kBeepRate = 44100;
constexpr int16_t kBeepAmplitude = 12000;
// How long past its duration a sound may take before it is cut off (a device that never
// reports the end must not hang the caller).
constexpr uint64_t kGraceMs = 1000;

void Put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    Put16(v, x & 0xFFFFu);
    Put16(v, x >> 16);
}
void PutTag(std::vector<uint8_t>& v, const char* tag) { v.insert(v.end(), tag, tag + 4); }
}  // namespace

bool SoundPlayer::PlayImage(const uint8_t* data, size_t size) {
    WaveImage image;
    if (!ReadWaveImage(data, size, image)) return false;
    // The event and the header live on this stack while the wave output points at them, so the
    // reset, unprepare and close below must run before the return. Reset comes first because the
    // other two refuse while the header is queued.
    Event done(false, false);
    HWaveOut out = nullptr;
    if (waveOutOpen(&out, 0, &image.format, reinterpret_cast<uintptr_t>(&done), 0, kCallbackEvent) != kMmNoError) {
        return false;
    }
    WaveHeader header;
    header.data = const_cast<uint8_t*>(image.samples);  // only read
    header.bufferLength = image.sampleBytes;
    bool ok = waveOutPrepareHeader(out, &header, sizeof header) == kMmNoError &&
              waveOutWrite(out, &header, sizeof header) == kMmNoError;
    if (ok) {
        const uint64_t durationMs =
            (static_cast<uint64_t>(image.sampleBytes) * 1000 + image.format.avgBytesPerSec - 1) / image.format.avgBytesPerSec;
        const uint64_t deadline = MonotonicMs() + durationMs + kGraceMs;
        // The flag decides, not the event: after a wake without it the loop waits again for the
        // time left.
        while (!(LoadWaveHeaderFlags(header) & kWaveHeaderDone)) {
            const uint64_t now = MonotonicMs();
            if (now >= deadline) break;
            (void)WaitForSingleObject(&done, static_cast<uint32_t>(deadline - now));
        }
    }
    // Ends whatever is still queued, so the header can go.
    (void)waveOutReset(out);
    (void)waveOutUnprepareHeader(out, &header, sizeof header);
    (void)waveOutClose(out);
    return ok;
}

std::vector<uint8_t> SoundPlayer::BeepImage() {
    const uint32_t frames = kBeepRate * kBeepMs / 1000;
    std::vector<uint8_t> v;
    PutTag(v, "RIFF");
    // The size counts what follows it: 4 for the tag, 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    Put32(v, 36 + frames * 2);
    PutTag(v, "WAVE");
    PutTag(v, "fmt ");
    Put32(v, 16);
    Put16(v, 1);
    Put16(v, 1);
    Put32(v, kBeepRate);
    Put32(v, kBeepRate * 2);
    Put16(v, 2);
    Put16(v, 16);
    PutTag(v, "data");
    Put32(v, frames * 2);
    // 880 Hz over 6615 frames is 132 whole cycles, so the tone ends near zero, without a click.
    for (uint32_t i = 0; i < frames; ++i) {
        const double s = std::sin(2.0 * M_PI * kBeepHz * i / kBeepRate);
        Put16(v, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * kBeepAmplitude))));
    }
    return v;
}

bool SoundPlayer::Beep() {
    const std::vector<uint8_t> image = BeepImage();
    return PlayImage(image.data(), image.size());
}

}  // namespace platform
