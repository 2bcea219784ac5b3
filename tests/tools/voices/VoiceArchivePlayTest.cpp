// The built sound archives of the demo voices: every entry decodes with Tremor, and the
// audio player and speech output play them from the sound folder.
#include <gtest/gtest.h>
#include <tremor/ivorbisfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/guidance/speech/AppFunctionality.h"
#include "engine/guidance/speech/SpeechCoreLink.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "platform/files/File.h"
#include "platform/audio/WavFileSink.h"
#include "platform/audio/WaveImage.h"
#include "platform/audio/WaveOut.h"
#include "platform/text/TextConvert.h"
#include "platform/time/Clock.h"
#include "tests/navcore/audio/AudioFixture.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/PlainOggDecode.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/writers/WaveImageWriter.h"
#include "tools/demodata/SourceText.h"
#include "tools/voices/VoiceRecorder.h"
#include "tools/voices/VoiceSource.h"

namespace voicetool {
namespace {

// Ends in a backslash, so an archive or entry name is appended to it directly. Paths of archives
// and of the entries inside them are both built this way.
constexpr const wchar_t* kSoundFolder = L"\\Qelmo\\sound\\";
// Each name is used three ways: in the built archive's file name, in the installed archive's file
// name and in the source text under data/voice.
constexpr const char* kVoices[] = {"english", "german"};

// The default values double as the result for data that does not open, which is why callers check
// channels and rate and not just the samples. With more than one channel the samples would be
// interleaved.
struct Decoded {
    long rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;
};

// The whole entry through ov_open_callbacks over memory; channels 0 when it does not open.
Decoded DecodeOgg(const std::vector<uint8_t>& ogg) {
    Decoded out;
    testsupport::PlainOggSource source{&ogg};
    OggVorbis_File file;
    // Only the read callback is given. Without a seek callback the library treats the data as a
    // stream it can just read forward, and without a close callback it leaves the source alone,
    // which is right for a local variable.
    if (ov_open_callbacks(&source, &file, nullptr, 0,
                          ov_callbacks{&testsupport::PlainOggSource::Read, nullptr, nullptr, nullptr}) != 0) {
        // The library has already cleaned up file when opening fails, so ov_clear is needed only
        // on the path below.
        return out;
    }
    // The info belongs to file, so its values are copied out here, before ov_clear releases it.
    const vorbis_info* info = ov_info(&file, -1);
    out.rate = info->rate;
    out.channels = info->channels;
    char buffer[4096];
    int section = 0;
    long n;
    // ov_read delivers 16-bit samples and returns a number of bytes. Zero is the end of the stream
    // and a negative value an error; both end the loop, so an entry damaged in the middle shows up
    // as too few samples.
    while ((n = ov_read(&file, buffer, sizeof buffer, &section)) > 0) {
        const size_t before = out.samples.size();
        // Grows by samples while n counts bytes: a read of 4096 bytes adds 2048 samples. The copy
        // goes through memcpy because the char buffer need not be aligned for int16_t.
        out.samples.resize(before + static_cast<size_t>(n) / 2);
        std::memcpy(out.samples.data() + before, buffer, static_cast<size_t>(n) / 2 * 2);
    }
    ov_clear(&file);
    return out;
}

// Host path of the archive the build made, such as voice/sound/english_sound.sfs under the build
// folder. The tests read it and work on a copy.
std::string BuiltArchive(const std::string& voice) {
    return std::string(testsupport::BuildFolder()) + "/voice/sound/" + voice + "_sound.sfs";
}

// Takes a path of the host file system, not a device path like kSoundFolder.
std::vector<uint8_t> ReadHostFile(const std::string& path) {
    const std::string bytes = demodata::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// The speech output's link with a real audio player and nothing else of the core.
class PlayerLink final : public SpeechCoreLink {
public:
    // The player is borrowed, not owned, so it has to outlive the link and whatever holds the
    // link.
    explicit PlayerLink(IAudioPlayer& player) : player_(player) {}
    bool IsCoreOpen() const override { return true; }
    IAudioPlayer* GetAudioPlayer() override { return &player_; }
    Onboard::IOnboardServer* GetOnboardServer() override { return nullptr; }
    Core* GetCore() override { return nullptr; }
    void ReleaseAddressCaches() override {}

private:
    IAudioPlayer& player_;
};

// Wave output, pacing, device volume and the archive module are state shared by the whole process.
// The constructor therefore puts them into a known condition before each test, and the destructor
// resets the output and the module and gives the volume back, so that no test hears what an
// earlier one left.
class VoiceArchivePlayTest : public ::testing::Test {
protected:
    VoiceArchivePlayTest() {
        SfsModuleInit::ResetForTesting();
        platform::ResetWaveOut();
        platform::SetWavePacing(platform::WavePacing::Instant);
        // Read before the next line overwrites it, because the destructor restores this value.
        savedLevel_ = platform::GetDeviceVolume();
        platform::SetDeviceVolume(platform::kMaxDeviceVolume);
        wavPath_ = root_.LinuxPath("played.wav");
        auto sink = std::make_unique<platform::WavFileSink>();
        // Ownership moves to the audio output below. This plain pointer is kept so that PlayedLeft
        // can still close the sink and complete the file.
        sink_ = sink.get();
        EXPECT_TRUE(sink->Open(wavPath_));
        (void)platform::SetAudioSink(std::move(sink));
    }
    ~VoiceArchivePlayTest() override {
        platform::ResetWaveOut();
        platform::SetDeviceVolume(savedLevel_);
        SfsModuleInit::ResetForTesting();
    }
    // Skipping in SetUp keeps the test body from running at all. Both archives are required even
    // for tests that play one voice, since a build makes them together or not at all.
    void SetUp() override {
        for (const char* voice : kVoices) {
            if (!std::filesystem::exists(BuiltArchive(voice))) GTEST_SKIP() << "no Ogg archive (a wave build?)";
        }
    }

    // Copies the built archive into the temporary device tree, for example to
    // \Qelmo\sound\english_sound.sfs, so a test can add other archives beside it without touching
    // the build folder.
    void InstallArchive(const std::string& voice) {
        root_.WriteFile(kSoundFolder + platform::Utf8ToWide(voice) + L"_sound.sfs", ReadHostFile(BuiltArchive(voice)));
    }
    // The entries of an archive in the sound folder, by name, read through the archive file system.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> Entries(const std::wstring& archive) {
        const std::wstring path = kSoundFolder + archive;
        // The mount is a local that lives until the function returns, so it covers the listing and
        // each read below. The bytes are copied into entries and stay usable after it is gone.
        SfsArchiveMount mount(path.c_str());
        EXPECT_TRUE(mount.IsMounted(path));
        std::vector<std::string> names;
        EXPECT_TRUE(SFS_GetFileNames(path.c_str(), names));
        std::vector<std::pair<std::string, std::vector<uint8_t>>> entries;
        for (const std::string& name : names) {
            // Entries are opened as if they were files lying beside the archive: the path is the
            // sound folder plus the entry name, without the archive's name.
            const std::wstring entry = kSoundFolder + platform::Utf8ToWide(name);
            platform::Handle handle = SFS_OpenFile(entry.c_str(), platform::kGenericRead, platform::kShareRead, nullptr,
                                                   static_cast<uint32_t>(platform::Creation::OpenExisting), 0, nullptr);
            EXPECT_NE(handle, kSfsInvalidHandle) << name;
            // EXPECT_NE records the failure but carries on, so this skips the bad handle and lets
            // the other entries still be read.
            if (handle == kSfsInvalidHandle) continue;
            std::vector<uint8_t> bytes;
            uint8_t buffer[4096];
            uint32_t count = 0;
            // A read may fill less than the buffer, so count decides how many bytes are appended.
            // A count of zero marks the end of the entry.
            while (SFS_Read(handle, buffer, sizeof buffer, &count, nullptr) && count > 0) {
                bytes.insert(bytes.end(), buffer, buffer + count);
            }
            SFS_Close(handle);
            entries.emplace_back(name, std::move(bytes));
        }
        return entries;
    }
    // The left channel of what the sink wrote, once it is closed.
    std::vector<int16_t> PlayedLeft() {
        EXPECT_TRUE(sink_->Close());
        const std::vector<uint8_t> wav = ReadHostFile(wavPath_);
        platform::WaveImage image;
        EXPECT_TRUE(platform::ReadWaveImage(wav.data(), wav.size(), image));
        std::vector<int16_t> left;
        // Steps over 16-bit stereo frames of 4 bytes and takes the first 2 bytes, the left sample.
        // The bound drops an incomplete frame at the end: 10 bytes give the frames at 0 and 4.
        for (uint32_t i = 0; i + 4 <= image.sampleBytes; i += 4) {
            int16_t s;
            std::memcpy(&s, image.samples + i, 2);
            left.push_back(s);
        }
        // Set nowhere else, so outputRate_ is 0 until PlayedLeft has run.
        outputRate_ = image.format.samplesPerSec;
        return left;
    }
    // Opened entries in order, each once (the player also looks ahead at the next item).
    std::vector<std::wstring> Opened() const {
        std::vector<std::wstring> opened = trace_.OpenedPaths();
        // std::unique merges neighbours only. Beep, Beep, EOF becomes Beep, EOF, while a path that
        // comes back after a different one is kept, which the test with two voices relies on.
        opened.erase(std::unique(opened.begin(), opened.end()), opened.end());
        return opened;
    }
    // Trace and recorder are attached before the caller can open an archive, so nothing the player
    // does goes unrecorded. Both are fixture members and outlive a player held by the test body.
    std::unique_ptr<AudioPlayer> Player() {
        auto player = std::make_unique<AudioPlayer>();
        player->SetTraceForTesting(&trace_);
        recorder_.Attach(*player);
        return player;
    }

    platform::VirtualClock clock_;
    TempDeviceRoot root_;
    SfsModuleInit guard_;
    platform::WavFileSink* sink_ = nullptr;
    std::string wavPath_;
    uint32_t outputRate_ = 0;
    uint16_t savedLevel_ = 0;
    audiotest::PlaybackRecorder recorder_;
    audiotest::RecordingTrace trace_;
};

TEST_F(VoiceArchivePlayTest, EveryEntryOfBothArchivesDecodesAsShortMono22050) {
    for (const std::string voice : kVoices) {
        SCOPED_TRACE(voice);
        InstallArchive(voice);
        // The source text the archive was built from; the number of its lines is the number of
        // entries expected.
        const VoiceSource source =
            ReadVoiceSource(std::string(testsupport::SourceFolder()) + "/data/voice/" + voice + ".txt");
        const auto entries = Entries(platform::Utf8ToWide(voice) + L"_sound.sfs");
        EXPECT_EQ(entries.size(), source.lines.size());
        for (const auto& [name, bytes] : entries) {
            SCOPED_TRACE(name);
            const Decoded decoded = DecodeOgg(bytes);
            EXPECT_EQ(decoded.channels, 1);
            EXPECT_EQ(decoded.rate, kSampleRate);
            EXPECT_GT(decoded.samples.size(), 0u);
            // The closing entry is silence and has to stay below a tenth of a second, 2205 samples
            // at 22050 Hz.
            if (name == "EOF.ogg") {
                EXPECT_LT(decoded.samples.size(), kSampleRate / 10);
            }
        }
    }
}

TEST_F(VoiceArchivePlayTest, TheOggArchiveAloneIsPlayedFromTheSoundFolder) {
    InstallArchive("english");
    auto player = Player();
    ASSERT_TRUE(player->Open(kSoundFolder, L"english"));
    // Kind 2 is the Ogg archive; the next test gets 1 for the wave archive.
    EXPECT_EQ(player->GetArchiveKind(), 2);
    ASSERT_TRUE(player->PlayPhrases(L"[Beep][turn_right][EOF]"));
    // Has to come before the checks below, which look at what playback has recorded so far. Two
    // flags are expected although three entries are opened.
    ASSERT_TRUE(recorder_.WaitFor(2));
    EXPECT_EQ(recorder_.Flags(), (std::vector<bool>{true, false}));
    EXPECT_EQ(Opened(), (std::vector<std::wstring>{L"\\Qelmo\\sound\\Beep.ogg", L"\\Qelmo\\sound\\turn_right.ogg",
                                                     L"\\Qelmo\\sound\\EOF.ogg"}));
    // The length the audible part must reach, in samples of the recordings. EOF is left out
    // because it is silent and adds nothing to the loud span measured below.
    size_t spoken = 0;
    for (const auto& [name, bytes] : Entries(L"english_sound.sfs")) {
        if (name == "Beep.ogg" || name == "turn_right.ogg") spoken += DecodeOgg(bytes).samples.size();
    }
    // The player is closed and destroyed before PlayedLeft closes the sink it plays into.
    ASSERT_TRUE(player->Close());
    player.reset();

    const std::vector<int16_t> left = PlayedLeft();
    const auto loud = [](int16_t s) { return s != 0; };
    const auto first = std::find_if(left.begin(), left.end(), loud);
    // Must stop the test when no sample is loud, because the span below has no meaning for an
    // output of pure silence.
    ASSERT_NE(first, left.end());
    // base() of the reverse search points one past the last loud sample, so the difference is the
    // length from first to last loud sample inclusive. For 0 5 0 7 0 that is 4 - 1 = 3; silence
    // inside counts, silence at the edges does not.
    const size_t span = static_cast<size_t>(std::find_if(left.rbegin(), left.rend(), loud).base() - first);
    // The sink runs at its own rate; the spans compare in time.
    EXPECT_GE(span * kSampleRate, spoken * uint64_t{outputRate_})
        << span << " frames at " << outputRate_ << " Hz for " << spoken << " samples";
}

TEST_F(VoiceArchivePlayTest, AWaveArchiveBesideTheOggArchiveIsTheOnePlayed) {
    InstallArchive("english");
    SfsArchiveWriter waves;
    for (const auto& [name, bytes] : Entries(L"english_sound.sfs")) {
        const Decoded decoded = DecodeOgg(bytes);
        // Cuts the four characters of ".ogg" and puts ".wav" in their place: Beep.ogg becomes
        // Beep.wav. The phrase names stay the same, so both archives answer to the same phrases.
        waves.AddFile(name.substr(0, name.size() - 4) + ".wav",
                      testsupport::WaveImageWriter::Simple({}, testsupport::WaveImageWriter::Pcm16(decoded.samples)));
    }
    SfsModuleInit::ResetForTesting();
    // The Ogg archive stays installed, so the player finds two archives for "english" and has to
    // choose.
    root_.WriteFile(std::wstring(kSoundFolder) + L"english_waves.sfs", waves.Build());
    auto player = Player();
    ASSERT_TRUE(player->Open(kSoundFolder, L"english"));
    EXPECT_EQ(player->GetArchiveKind(), 1);
    EXPECT_EQ(player->GetArchivePath(), L"\\Qelmo\\sound\\english_waves.sfs");
    ASSERT_TRUE(player->PlayPhrases(L"[Beep][turn_right][EOF]"));
    ASSERT_TRUE(recorder_.WaitFor(2));
    // The phrases name no file type; the ".wav" endings show that the entries came from the wave
    // archive.
    EXPECT_EQ(Opened(), (std::vector<std::wstring>{L"\\Qelmo\\sound\\Beep.wav", L"\\Qelmo\\sound\\turn_right.wav",
                                                     L"\\Qelmo\\sound\\EOF.wav"}));
}

// Speech output picks the archive of the selected voice; the speed camera's event sound
// plays its two names in order, in English and then in German.
TEST_F(VoiceArchivePlayTest, TheSpeedCameraSoundPlaysAttentionThenRadarInEachVoice) {
    InstallArchive("english");
    InstallArchive("german");
    // Declared before the link and the app, which both reach it, so it is also destroyed after
    // them.
    auto player = Player();
    auto keeper = quor::RefCntPtr<PlayerLink>(new PlayerLink(*player));
    auto app = std::make_unique<AppFunctionality>(quor::MakeIntfPtr<IRariDidCoreLink>(keeper));
    // The parent of kSoundFolder. The archive path checked in the loop shows that the speech
    // output adds the sound folder itself.
    app->SetProgramDirectory(L"\\Qelmo\\");
    size_t passes = 0;
    for (const auto& [languageId, archive] : {std::pair{1, L"english_sound.sfs"}, std::pair{2, L"german_sound.sfs"}}) {
        SCOPED_TRACE(languageId);
        app->SelectVoice(languageId, -1);
        // The entries have the same names in both voices, so the opened paths cannot tell them
        // apart. This check is what proves that the voice was switched.
        EXPECT_EQ(player->GetArchivePath(), std::wstring(kSoundFolder) + archive);
        app->PlayEventSound(AppFunctionality::kSoundSpeedCamera);
        passes += 1;
        // The recorder counts on across the two voices and each pass adds two, so the second pass
        // waits for 4. Waiting for 2 again would return at once on the first pass's count.
        ASSERT_TRUE(recorder_.WaitFor(2 * passes));
    }
    const std::vector<std::wstring> once = {L"\\Qelmo\\sound\\Attention.ogg", L"\\Qelmo\\sound\\Radar.ogg",
                                            L"\\Qelmo\\sound\\EOF.ogg"};
    // Six paths in all. The EOF of the first pass is followed by Attention, a different path, so
    // Opened merges nothing across the two passes.
    std::vector<std::wstring> both = once;
    both.insert(both.end(), once.begin(), once.end());
    EXPECT_EQ(Opened(), both);
    app.reset();
}

}  // namespace
}  // namespace voicetool
