#pragma once
// The sound wrapper on the wave output: each sound ID has its own device handle, its
// samples in memory and one wave header, so a sound restarts at once without reloading.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "gui/framework/CSndWrap.h"
#include "platform/audio/WaveHeader.h"
#include "platform/audio/WaveOut.h"

class CGUIStream;

class CSndWrapWin : public CSndWrap {
public:
    // Play flags.
    static constexpr int32_t kWaitDone = 0x01;
    static constexpr int32_t kNoWaitDone = 0x02;
    static constexpr int32_t kWaitQueued = 0x04;
    static constexpr int32_t kKeepPlaying = 0x08;
    static constexpr int32_t kRestartAtOnce = 0x10;

    // Installs the one wrapper unless one exists.
    static void CreateInstance();

    CSndWrapWin();
    ~CSndWrapWin() override;

    bool Init() override;
    // 0..15 from the first loaded sound's device, -1 when the device fails.
    int32_t GetVolume() override;
    bool PauseSnd(const int32_t& soundId) override;
    bool Play(const int32_t& soundId, const int32_t& flags) override;
    bool Resume(const int32_t& soundId) override;
    // 0..16 (16: full volume) on the first loaded sound's device.
    bool SetVolume(uint32_t volume) override;
    bool Stop(const int32_t& soundId) override;
    // A PCM wave file with the canonical 44-byte header; failures are logged and leave
    // the ID unloaded. Nothing for an ID that is loaded.
    void LoadSnd(const CGUIString& fileName, const int32_t& soundId, int32_t deviceId) override;
    void UnloadSnd(const int32_t& soundId, const int32_t& unused) override;

    bool IsLoaded(int32_t soundId) const;

private:
    struct Sound {
        platform::WaveHeader header;
        std::vector<uint8_t> samples;
    };

    // Checks the header and opens the ID's device for its format; false (logged) when the
    // file cannot be played.
    bool OpenDevice(CGUIStream& stream, const CGUIString& fileName, int32_t soundId, int32_t deviceId);
    // The samples after the header, as many as the stream gives.
    void ReadSamples(CGUIStream& stream, int32_t soundId);
    // The sound of a loaded ID; logs and throws "<operation>: Invalid sound ID <id>.\n".
    Sound& LoadedSound(const char* operation, int32_t soundId);
    // The lowest loaded ID, or -1.
    int32_t FirstLoaded() const;
    platform::HWaveOut Handle(int32_t soundId) const { return *handles_[soundId]; }

    std::array<std::unique_ptr<uint8_t>, kSoundCount> paused_;
    std::array<std::unique_ptr<Sound>, kSoundCount> sounds_;
    std::array<std::unique_ptr<platform::HWaveOut>, kSoundCount> handles_;
};
