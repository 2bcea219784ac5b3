#pragma once
// The device's waveform audio output, modelled on Linux: handles opened on a device play
// queued headers through one mixer thread into the installed sink. Progress follows the
// platform clock, so tests drive playback with the virtual clock.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/Forward.h"

namespace platform {

struct WaveOutHandle;
using HWaveOut = WaveOutHandle*;

// Result codes of the wave-out calls.
constexpr uint32_t kMmNoError = 0;
constexpr uint32_t kMmError = 1;
constexpr uint32_t kMmBadDeviceId = 2;
constexpr uint32_t kMmInvalidHandle = 5;
constexpr uint32_t kMmNoMemory = 7;
constexpr uint32_t kMmInvalidFlag = 10;
constexpr uint32_t kMmInvalidParam = 11;
constexpr uint32_t kWaveErrBadFormat = 32;     // format tag other than PCM
constexpr uint32_t kWaveErrStillPlaying = 33;  // a header is still queued
constexpr uint32_t kWaveErrUnprepared = 34;
// Our own codes, one per field of a format the mixer cannot play.
constexpr uint32_t kWaveErrBadChannels = 40;
constexpr uint32_t kWaveErrBadRate = 41;
constexpr uint32_t kWaveErrBadBits = 42;
constexpr uint32_t kWaveErrBadBlockAlign = 43;
constexpr uint32_t kWaveErrBadAvgBytes = 44;
constexpr uint32_t kWaveErrBadExtra = 45;

// waveOutOpen flags: how `callback` is to be read.
constexpr uint32_t kCallbackNull = 0x00000000;
constexpr uint32_t kCallbackEvent = 0x00050000;  // callback is a platform::Event*
constexpr uint32_t kCallbackTypeMask = 0x00070000;

[[nodiscard]] uint32_t waveOutGetNumDevs();
// callback: a platform::Event* (as uintptr_t) with kCallbackEvent, signalled whenever a
// header is done; 0 with kCallbackNull.
[[nodiscard]] uint32_t waveOutOpen(HWaveOut* handle, uint32_t deviceId, const WaveFormat* format,
                                   uintptr_t callback, uintptr_t instance, uint32_t flags);
[[nodiscard]] uint32_t waveOutClose(HWaveOut handle);
[[nodiscard]] uint32_t waveOutPrepareHeader(HWaveOut handle, WaveHeader* header, uint32_t headerSize);
[[nodiscard]] uint32_t waveOutUnprepareHeader(HWaveOut handle, WaveHeader* header, uint32_t headerSize);
[[nodiscard]] uint32_t waveOutWrite(HWaveOut handle, WaveHeader* header, uint32_t headerSize);
[[nodiscard]] uint32_t waveOutPause(HWaveOut handle);
[[nodiscard]] uint32_t waveOutRestart(HWaveOut handle);
[[nodiscard]] uint32_t waveOutReset(HWaveOut handle);
// `handle` is an open handle or, as on the device, a device id cast to a handle
// (reinterpret_cast<HWaveOut>(0) for device 0). The low word is the level of both output
// channels (the speaker is mono); the high word is kept and read back but not applied.
[[nodiscard]] uint32_t waveOutGetVolume(HWaveOut handle, uint32_t* volume);
[[nodiscard]] uint32_t waveOutSetVolume(HWaveOut handle, uint32_t volume);

// --- Configuration and test control of the model ---

enum class WavePacing {
    Realtime,  // headers complete as the clock passes their duration
    Instant,   // headers are mixed and complete inside waveOutWrite
    Never,     // headers are never completed (only waveOutReset ends them)
    Manual,    // WaveOutCompleteNext completes them
};

void SetWaveOutDeviceCount(uint32_t count);  // default 1
void SetWavePacing(WavePacing pacing);
WavePacing GetWavePacing();
// Installs the sink the mixer writes to (null installs a NullSink); returns the old one.
std::unique_ptr<AudioSink> SetAudioSink(std::unique_ptr<AudioSink> sink);
// Completes the oldest queued header of `handle` (Manual pacing); false when none is queued.
[[nodiscard]] bool WaveOutCompleteNext(HWaveOut handle);
// Mixes up to the clock's present on the calling thread, as the mixer thread would once it
// noticed the clock move: tests call it after advancing a virtual clock.
void CatchUpWaveOut();
// The volume word of every open handle, in no particular order: how many are open and
// what their owners set.
[[nodiscard]] std::vector<uint32_t> WaveOutOpenVolumes();
// Closes every open handle (its headers marked done) and restores the default device
// count, pacing and sink: for a clean state between tests and at shutdown.
void ResetWaveOut();

}  // namespace platform
