// libFuzzer entry for playing from a voice archive: the input is a phrase text, a zero byte,
// then a file set (FuzzFileSet.h) of sounds packed into the voice's archive; the last byte's
// bit 0 names the archive as an Ogg one ("X_sound.sfs") instead of a wave one
// ("X_waves.sfs"). The player opens the voice, plays the phrase and then every file of the
// archive by name, each to its end (played at once into no sink), and closes.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/components/FunctionListenerDelegate.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzArchiveSet.h"
#include "fuzz/FuzzFileSet.h"
#include "navcore/audio/AudioPlayer.h"
#include "navcore/audio/PhraseNames.h"
#include "platform/audio/NullSink.h"
#include "platform/audio/WaveOut.h"

namespace {

SfsModuleInit s_voicePlaybackSfs;
constexpr size_t kMaxVoiceInput = 1 << 18;
// A pass that has not ended by then hangs.
constexpr std::chrono::seconds kPassBound{8};

class PassCounter {
public:
    void Attach(AudioPlayer& player) {
        static_cast<void>(player.GetPlaybackListeners().Add(MakeListenerDelegate<bool>(this, [this](bool playing) {
            std::lock_guard lock(mutex_);
            if (!playing) ++ended_;
            changed_.notify_all();
        })));
    }
    void WaitForEnd(size_t count) {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, kPassBound, [&] { return ended_ >= count; })) std::abort();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    size_t ended_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > kMaxVoiceInput) return 0;
    const bool ogg = (data[size - 1] & 1) != 0;
    std::string_view rest(reinterpret_cast<const char*>(data), size - 1);
    const std::string_view phraseBytes = fuzzinput::TakeZeroSeparated(rest);
    const std::wstring phrase(phraseBytes.begin(), phraseBytes.end());
    const auto* setData = reinterpret_cast<const uint8_t*>(rest.data());
    const std::vector<fuzzinput::FileSetEntry> files = fuzzinput::ParseFileSet(setData, rest.size());
    std::vector<uint8_t> archive;
    if (!fuzzinput::PackFileSet(files, archive)) return 0;
    // Only the archive of the chosen kind is there.
    const std::string voices = fuzzinput::DeviceRoot() + "/voices";
    std::error_code ignored;
    std::filesystem::remove_all(voices, ignored);
    std::filesystem::create_directories(voices, ignored);
    fuzzinput::WriteHostFile(voices + (ogg ? "/X_sound.sfs" : "/X_waves.sfs"), archive.data(), archive.size());

    platform::ResetWaveOut();
    platform::SetWavePacing(platform::WavePacing::Instant);
    static_cast<void>(platform::SetAudioSink(std::make_unique<platform::NullSink>()));
    {
        AudioPlayer player;
        PassCounter passes;
        passes.Attach(player);
        if (player.Open(L"\\voices", L"X")) {
            size_t expected = 0;
            // Silent players drop their queue without a pass: 1 to 100.
            static_cast<void>(player.SetVolume(1 + static_cast<int>(size % 100)));
            if (player.PlayPhrases(phrase) && !PhraseFileNames(phrase, player.GetArchiveKind() == 2 ? L".ogg" : L".wav").empty()) {
                passes.WaitForEnd(++expected);
            }
            const std::wstring path = player.GetArchivePath();
            for (const fuzzinput::FileSetEntry& file : files) {
                if (player.PlayArchiveFile(path, std::wstring(file.name.begin(), file.name.end()))) {
                    passes.WaitForEnd(++expected);
                }
            }
            static_cast<void>(player.Stop());
        }
        static_cast<void>(player.Close());
    }
    platform::ResetWaveOut();
    return 0;
}
