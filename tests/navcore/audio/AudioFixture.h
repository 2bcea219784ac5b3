#pragma once
// The audio player's tests: a device root with the language archives of "X" in
// \Card\Voices (wave images from the RIFF writer, Ogg files from the fixture tool), a clean
// wave output that plays at once into a recording sink, and recorders of what the player
// notifies, opens and reads.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/components/FunctionListenerDelegate.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "navcore/audio/AudioPlayer.h"
#include "navcore/audio/PlaybackTrace.h"
#include "navcore/audio/SoundItem.h"
#include "platform/audio/DeviceVolume.h"
#include "platform/audio/RecordingSink.h"
#include "platform/audio/WaveOut.h"
#include "tests/support/TempDeviceRoot.h"

namespace audiotest {

constexpr std::chrono::seconds kBound{20};  // never reached when things work

// The fixture tool's files: tone440_nominal.ogg, tone440_no_nominal.ogg, tone440_long.ogg.
std::vector<uint8_t> OggFixture(const std::string& name);
// 16-bit host-order PCM of a whole Ogg file by a plain ov_read loop over memory.
std::vector<int16_t> DecodeWithTremor(const std::vector<uint8_t>& ogg);
// Wave images: 8-bit mono 11025 Hz; 16-bit mono 22050 Hz behind a LIST chunk.
std::vector<uint8_t> Wave8Mono11025(uint32_t ms);
std::vector<uint8_t> Wave16Mono22050(uint32_t ms, int16_t value = 8000);

inline platform::HWaveOut DeviceZero() { return reinterpret_cast<platform::HWaveOut>(0); }
inline uint32_t DeviceVolume() {
    uint32_t volume = 0;
    EXPECT_EQ(platform::waveOutGetVolume(DeviceZero(), &volume), platform::kMmNoError);
    return volume;
}

// The playback-state notifications with device 0's volume at that moment.
class PlaybackRecorder {
public:
    struct Entry {
        bool playing;
        uint32_t deviceVolume;
        bool operator==(const Entry&) const = default;
    };
    void Attach(AudioPlayer& player);
    // Waits until `count` notifications have come; false after the bound.
    bool WaitFor(size_t count);
    std::vector<Entry> Entries() const;
    std::vector<bool> Flags() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Entry> entries_;
};

class RecordingTrace : public PlaybackTrace {
public:
    struct Open {
        std::wstring path;
        bool opened;
        int32_t type;
        int32_t source;
    };
    void Opened(const SoundItem& item, const std::wstring& path, bool opened) override;
    void ChunkRead(uint32_t bytes, uint32_t bufferSize) override;
    std::vector<Open> Opens() const;
    // Paths of the opens that worked, in order.
    std::vector<std::wstring> OpenedPaths() const;
    std::vector<uint32_t> Chunks() const;
    std::vector<uint32_t> BufferSizes() const;

private:
    mutable std::mutex mutex_;
    std::vector<Open> opens_;
    std::vector<uint32_t> chunks_;
    std::vector<uint32_t> bufferSizes_;
};

class AudioFixture : public ::testing::Test {
protected:
    static constexpr const wchar_t* kVoices = L"\\Card\\Voices";
    static constexpr const wchar_t* kWaveArchive = L"\\Card\\Voices\\X_waves.sfs";
    static constexpr const wchar_t* kOggArchive = L"\\Card\\Voices\\X_sound.sfs";

    AudioFixture();
    ~AudioFixture() override;

    // Beep.wav (8-bit 11025 Hz), Attention.wav, EOF.wav (16-bit 22050 Hz behind a LIST
    // chunk) and Bad.wav, whose block does not inflate.
    void WriteWaveArchive(const std::wstring& path = kWaveArchive);
    // Beep.ogg (nominal bitrate), EOF.ogg (none) and Long.ogg (over 102400 bytes).
    void WriteOggArchive(const std::wstring& path = kOggArchive);
    // Level of EOF.wav's samples, above everything else the tests play.
    static constexpr int16_t kEofLevel = 15000;

    // A player with the trace and the recorder attached, opened on the language in
    // \Card\Voices.
    std::unique_ptr<AudioPlayer> OpenPlayer(const wchar_t* language = L"X");
    // The samples the sink got so far, left channel only.
    std::vector<int16_t> Played() const;

    TempDeviceRoot root_;
    SfsModuleInit guard_;
    platform::RecordingSink* sink_ = nullptr;
    uint16_t savedLevel_ = 0;
    PlaybackRecorder recorder_;
    RecordingTrace trace_;
};

}  // namespace audiotest
