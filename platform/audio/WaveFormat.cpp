/*
 * Builds PCM formats and checks them. MakePcmFormat derives the two dependent sizes but does not
 * check its arguments, so its result can still fail CheckWaveFormat.
 */
#include "platform/audio/WaveFormat.h"

#include "platform/audio/WaveOut.h"

namespace platform {

WaveFormat MakePcmFormat(uint16_t channels, uint32_t samplesPerSec, uint16_t bitsPerSample) {
    WaveFormat f;
    f.formatTag = kWaveFormatPcm;
    f.channels = channels;
    f.samplesPerSec = samplesPerSec;
    // Stereo at 16 bits gives 4 bytes a frame, and at 44100 Hz 176400 bytes a second.
    f.blockAlign = static_cast<uint16_t>(channels * bitsPerSample / 8);
    f.avgBytesPerSec = samplesPerSec * f.blockAlign;
    f.bitsPerSample = bitsPerSample;
    return f;
}

uint32_t CheckWaveFormat(const WaveFormat& f) {
    constexpr uint32_t kMinRate = 8000;
    constexpr uint32_t kMaxRate = 48000;
    if (f.formatTag != kWaveFormatPcm) return kWaveErrBadFormat;
    if (f.channels < 1 || f.channels > 2) return kWaveErrBadChannels;
    if (f.samplesPerSec < kMinRate || f.samplesPerSec > kMaxRate) return kWaveErrBadRate;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return kWaveErrBadBits;
    // The fields compared against have passed their own checks by now, so the error names the
    // dependent one.
    if (f.blockAlign != f.channels * f.bitsPerSample / 8) return kWaveErrBadBlockAlign;
    if (f.avgBytesPerSec != f.samplesPerSec * f.blockAlign) return kWaveErrBadAvgBytes;
    if (f.extraSize != 0) return kWaveErrBadExtra;
    return kMmNoError;
}

}  // namespace platform
