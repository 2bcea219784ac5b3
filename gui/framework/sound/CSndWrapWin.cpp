#include "gui/framework/sound/CSndWrapWin.h"

#include <new>

#include "foundation/errors/CGUITrace.h"
#include "foundation/streams/CGUIStream.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "platform/ByteReader.h"
#include "platform/audio/WaveFormat.h"

namespace {

// The canonical RIFF header in front of the samples.
constexpr uint32_t kWaveHeaderBytes = 44;
constexpr size_t kFormatTagOffset = 20;
constexpr uint32_t kVolumeShift = 12;
constexpr uint32_t kFullVolume = 0xFFFF;
constexpr uint32_t kVolumeWordMask = 0xFFFF;
constexpr uint32_t kVolumeLevelMask = 0xF;

CGUIException SoundError(const CGUIString& message) { return CGUITrace::GetInstance().LogError("ERROR: ", message); }

void LogSoundError(const CGUIString& message) { static_cast<void>(SoundError(message)); }

bool ValidId(int32_t soundId) { return soundId >= 0 && soundId < CSndWrap::kSoundCount; }

// The format block from the header's fields; false when the header is cut short.
bool ReadWaveFormat(const uint8_t* header, uint32_t size, platform::WaveFormat& format) {
    ByteReader in(header, size);
    if (size < kWaveHeaderBytes || !in.Seek(kFormatTagOffset)) return false;
    return in.ReadU16LE(format.formatTag) && in.ReadU16LE(format.channels) && in.ReadU32LE(format.samplesPerSec) &&
           in.ReadU32LE(format.avgBytesPerSec) && in.ReadU16LE(format.blockAlign) &&
           in.ReadU16LE(format.bitsPerSample);
}

// Gives a stream back to the resource file handler.
void GiveBack(CGUIStream* stream) {
    stream->Rewind();
    if (CGUIResourceFileHandler* files = CGUIResourceFileHandler::GetInstance()) files->Close(stream);
}

}  // namespace

void CSndWrapWin::CreateInstance() { static_cast<void>(Install(std::make_unique<CSndWrapWin>())); }

CSndWrapWin::CSndWrapWin() = default;

CSndWrapWin::~CSndWrapWin() {
    for (int32_t id = 0; id < kSoundCount; ++id) {
        if (sounds_[id]) static_cast<void>(platform::waveOutReset(Handle(id)));
        if (handles_[id]) static_cast<void>(platform::waveOutClose(Handle(id)));
    }
}

// The per-ID tables exist from construction on; they start empty.
bool CSndWrapWin::Init() { return true; }

bool CSndWrapWin::IsLoaded(int32_t soundId) const { return ValidId(soundId) && sounds_[soundId] != nullptr; }

int32_t CSndWrapWin::FirstLoaded() const {
    for (int32_t id = 0; id < kSoundCount; ++id) {
        if (sounds_[id]) return id;
    }
    return -1;
}

CSndWrapWin::Sound& CSndWrapWin::LoadedSound(const char* operation, int32_t soundId) {
    if (!IsLoaded(soundId)) {
        throw SoundError(CGUIString("CSndWrapWin::") + operation + ": Invalid sound ID " + CGUIString(soundId) + ".\n");
    }
    return *sounds_[soundId];
}

void CSndWrapWin::LoadSnd(const CGUIString& fileName, const int32_t& soundId, int32_t deviceId) {
    // The tables have one entry per ID.
    if (!ValidId(soundId)) {
        LogSoundError("CSndWrapWin::LoadSnd: Invalid sound ID " + CGUIString(soundId) + ".\n");
        return;
    }
    if (sounds_[soundId]) return;
    RegisterSound(fileName.GetUtf8(), soundId);
    CGUIResourceFileHandler* files = CGUIResourceFileHandler::GetInstance();
    CGUIStream* stream = files ? files->Open(fileName) : nullptr;
    if (!stream) return;
    if (!OpenDevice(*stream, fileName, soundId, deviceId)) {
        GiveBack(stream);
        return;
    }
    try {
        ReadSamples(*stream, soundId);
    } catch (const std::bad_alloc&) {
        GiveBack(stream);
        UnloadSnd(soundId, 1);
        throw SoundError("CSndWrapWin::LoadSnd: Could not load sound '" + fileName + "'.\n");
    }
    GiveBack(stream);
}

bool CSndWrapWin::OpenDevice(CGUIStream& stream, const CGUIString& fileName, int32_t soundId, int32_t deviceId) {
    uint8_t header[kWaveHeaderBytes] = {};
    stream.Seek(0, CGUIStream::kFromStart);
    const uint32_t headerRead = stream.ReadBytes(header, kWaveHeaderBytes);
    platform::WaveFormat format;
    if (!ReadWaveFormat(header, headerRead, format)) {
        // Shorter than its header: nothing to play and no sample count to trust.
        LogSoundError("CSndWrapWin::LoadSnd: Sound file '" + fileName + "' is shorter than its header.\n");
        return false;
    }
    bool valid = true;
    if (format.formatTag != platform::kWaveFormatPcm) {
        const auto tag = static_cast<unsigned>(format.formatTag);
        LogSoundError("CSndWrapWin::LoadSnd: Invalid wave format " + CGUIString(tag) + ".\n");
        valid = false;
    }
    if (static_cast<uint32_t>(deviceId) >= platform::waveOutGetNumDevs()) {
        LogSoundError("CSndWrapWin::LoadSnd: Invalid device ID " + CGUIString(deviceId) + ".\n");
        valid = false;
    }
    if (!valid) return false;
    format.extraSize = 0;
    handles_[soundId] = std::make_unique<platform::HWaveOut>(nullptr);
    if (platform::waveOutOpen(handles_[soundId].get(), static_cast<uint32_t>(deviceId), &format, 0, 0,
                              platform::kCallbackNull) != platform::kMmNoError) {
        LogSoundError("CSndWrapWin::LoadSnd: Could not open device.\n");
        handles_[soundId].reset();
        return false;
    }
    return true;
}

void CSndWrapWin::ReadSamples(CGUIStream& stream, int32_t soundId) {
    paused_[soundId] = std::make_unique<uint8_t>(0);
    auto sound = std::make_unique<Sound>();
    stream.Seek(0, CGUIStream::kFromEnd);
    const uint32_t end = stream.GetPosition();
    sound->samples.resize(end > kWaveHeaderBytes ? end - kWaveHeaderBytes : 0);
    stream.Seek(static_cast<int32_t>(kWaveHeaderBytes), CGUIStream::kFromStart);
    const uint32_t read = stream.ReadBytes(sound->samples.data(), static_cast<uint32_t>(sound->samples.size()));
    sound->samples.resize(read);
    sound->header.data = sound->samples.empty() ? nullptr : sound->samples.data();
    sound->header.bufferLength = read;
    sounds_[soundId] = std::move(sound);
}

void CSndWrapWin::UnloadSnd(const int32_t& soundId, const int32_t&) {
    if (!ValidId(soundId)) return;
    if (sounds_[soundId]) static_cast<void>(Stop(soundId));
    sounds_[soundId].reset();
    paused_[soundId].reset();
    if (handles_[soundId]) {
        static_cast<void>(platform::waveOutClose(Handle(soundId)));
        handles_[soundId].reset();
    }
}

bool CSndWrapWin::Play(const int32_t& soundId, const int32_t& flags) {
    platform::WaveHeader& header = LoadedSound("Play", soundId).header;
    const auto queued = [&header] {
        return (platform::LoadWaveHeaderFlags(header) & platform::kWaveHeaderInQueue) != 0;
    };
    if (!(flags & kRestartAtOnce)) {
        if ((flags & kKeepPlaying) && queued()) return true;
        if (flags & kWaitQueued) {
            // A paused sound would never leave the queue.
            if (*paused_[soundId]) static_cast<void>(Stop(soundId));
            while (queued()) {
            }
        }
    }
    static_cast<void>(Stop(soundId));
    const platform::HWaveOut handle = Handle(soundId);
    if (platform::waveOutPrepareHeader(handle, &header, sizeof header) != platform::kMmNoError) return false;
    if (platform::waveOutWrite(handle, &header, sizeof header) != platform::kMmNoError) return false;
    if ((flags & kWaitDone) && !(flags & kNoWaitDone)) {
        while (!(platform::LoadWaveHeaderFlags(header) & platform::kWaveHeaderDone)) {
        }
    }
    *paused_[soundId] = 0;
    return true;
}

bool CSndWrapWin::PauseSnd(const int32_t& soundId) {
    static_cast<void>(LoadedSound("PauseSnd", soundId));
    if (platform::waveOutPause(Handle(soundId)) != platform::kMmNoError) return false;
    *paused_[soundId] = 1;
    return true;
}

bool CSndWrapWin::Resume(const int32_t& soundId) {
    static_cast<void>(LoadedSound("Resume", soundId));
    if (platform::waveOutRestart(Handle(soundId)) != platform::kMmNoError) return false;
    *paused_[soundId] = 0;
    return true;
}

bool CSndWrapWin::Stop(const int32_t& soundId) {
    static_cast<void>(LoadedSound("Stop", soundId));
    if (platform::waveOutReset(Handle(soundId)) != platform::kMmNoError) return false;
    *paused_[soundId] = 0;
    return true;
}

int32_t CSndWrapWin::GetVolume() {
    const int32_t id = FirstLoaded();
    if (id < 0) throw SoundError("CSndWrapWin::GetVolume: No sound loaded.\n");
    uint32_t word = 0;
    if (platform::waveOutGetVolume(Handle(id), &word) != platform::kMmNoError) return -1;
    return static_cast<int32_t>((word >> kVolumeShift) & kVolumeLevelMask);
}

bool CSndWrapWin::SetVolume(uint32_t volume) {
    const int32_t id = FirstLoaded();
    if (id < 0) throw SoundError("CSndWrapWin::SetVolume: No sound loaded.\n");
    // 16 << 12 has nothing in the low word: full volume.
    uint32_t word = volume << kVolumeShift;
    if (volume != 0 && (word & kVolumeWordMask) == 0) word = kFullVolume;
    return platform::waveOutSetVolume(Handle(id), word) == platform::kMmNoError;
}
