/*
 * Drives the sound wrapper against a simulated wave-out device and checks what it loads, refuses
 * and plays. The fixture packs small wave images into a resource container, hands that to the
 * resource file handler and then creates the wrapper, which loads the sounds from it by name.
 * Results are read back at the device end: the samples the sink heard, the open handles and their
 * volume words. Simulated time moves through Advance, so a test plays a sound, advances and then
 * measures. The wrapper and the resource handler are singletons, so both are made anew for each
 * test and deleted after it.
 */
#include "gui/framework/sound/CSndWrapWin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/errors/CGUIException.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "platform/audio/MixerVoice.h"
#include "tests/platform/audio/WaveOutFixture.h"
#include "tests/support/gui/ErrorCapture.h"
#include "tests/support/writers/ResourceContainerWriter.h"
#include "tests/support/writers/WaveImageWriter.h"

namespace {

using testsupport::WaveFormatFields;
using testsupport::WaveImageWriter;

// 8000 Hz, 8 bits, mono: one byte a frame, 8000 a second.
WaveFormatFields Mono8() {
    WaveFormatFields f;
    f.rate = 8000;
    f.bits = 8;
    return f;
}

// The bit depth is not set here, so it stays at the writer's default; the samples used with it
// come from Pcm16.
WaveFormatFields Stereo16() {
    WaveFormatFields f;
    f.channels = 2;
    f.rate = 22050;
    return f;
}

// Keeps the first size bytes, so a wave image can be made to end inside its header. A size above
// the current length would pad with zeros instead.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

// The wave images are built once per test under fixed names; the tests differ in which names they
// load, under which ID and device.
class SndWrapTest : public platform::WaveOutFixture {
protected:
    void SetUp() override {
        WaveOutFixture::SetUp();
        WaveFormatFields tag2 = Mono8();
        tag2.tag = 2;
        WaveFormatFields threeChannels = Mono8();
        threeChannels.channels = 3;
        testsupport::ResourceContainerWriter w;
        // 8000 one-byte frames at 8000 Hz last one second. The value is 200 because 8-bit PCM is
        // silent at 128, and HeardMs counts only frames that are not silent.
        w.Add("second.wav", WaveImageWriter::Simple(Mono8(), std::vector<uint8_t>(8000, 200)))
            .Add("stereo.wav", WaveImageWriter::Simple(Stereo16(), WaveImageWriter::Pcm16({1, -1, 300, -300})))
            .Add("tag2.wav", WaveImageWriter::Simple(tag2, {1, 2}))
            .Add("empty.wav", WaveImageWriter::Simple(Mono8(), {}))
            .Add("short.wav", Cut(WaveImageWriter::Simple(Mono8(), {1, 2}), 30))
            .Add("stereo1.wav", WaveImageWriter::Simple(threeChannels, {1, 2, 3}));
        // Held in a member, so the bytes given to the handler stay alive until the fixture is
        // destroyed, after TearDown.
        container = w.Build();
        CGUIResourceFileHandler::CreateInstance()->SetResourceData(container.data(),
                                                                   static_cast<uint32_t>(container.size()));
        CSndWrapWin::CreateInstance();
        // GetInstance is reached through the base class; the cast holds because the instance was
        // just created as a CSndWrapWin.
        sound = static_cast<CSndWrapWin*>(CSndWrap::GetInstance());
        ASSERT_NE(sound, nullptr);
        ASSERT_TRUE(sound->Init());
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the wrapper goes first, while the resource handler and the
        // simulated device still exist. The DeInit test has already deleted the wrapper, so there
        // this call runs a second time.
        CSndWrap::DeleteInstance();
        CGUIResourceFileHandler::DeleteInstance();
        WaveOutFixture::TearDown();
    }
    void Load(const char* name, int32_t id, int32_t device = 0) { sound->LoadSnd(CGUIString(name), id, device); }
    // Milliseconds of sound the sink has heard so far (frames that are not silent).
    uint64_t HeardMs() const {
        const std::vector<int16_t> samples = sink_->Samples();
        uint64_t frames = 0;
        // Samples are interleaved in pairs, left and right, and a pair counts once if either side
        // is non-zero. The bound i + 1 also covers an empty recording. At the mix rate, kMixRate
        // such frames give 1000 ms.
        for (size_t i = 0; i + 1 < samples.size(); i += 2) frames += (samples[i] != 0 || samples[i + 1] != 0);
        return frames * 1000 / platform::kMixRate;
    }
    size_t OpenHandles() const { return platform::WaveOutOpenVolumes().size(); }

    std::vector<uint8_t> container;
    CSndWrapWin* sound = nullptr;
    testsupport::ErrorCapture errors;
};

TEST_F(SndWrapTest, LoadsPcmFilesAndPlaysThem) {
    Load("second.wav", 0);
    Load("stereo.wav", 2);
    EXPECT_TRUE(errors.Errors().empty());
    EXPECT_TRUE(sound->IsLoaded(0));
    EXPECT_FALSE(sound->IsLoaded(1));
    EXPECT_TRUE(sound->IsLoaded(2));
    EXPECT_STREQ(sound->GetSoundFile(2), "stereo.wav");
    EXPECT_EQ(OpenHandles(), 2u);
    EXPECT_TRUE(sound->Play(0, 0x12));
    // Longer than the one-second sound, so the count shows that it ended by itself and did not
    // loop.
    Advance(1500);
    EXPECT_NEAR(static_cast<double>(HeardMs()), 1000.0, 15.0);
}

// Each refusal must leave no trace: no loaded ID and no open handle. That is why the cases can
// reuse the same IDs without unloading. IsLoaded is also asked about 3 and -1, so it has to answer
// false for IDs out of range.
TEST_F(SndWrapTest, RefusedFilesLeaveTheIdUnloaded) {
    const struct {
        const char* name;
        int32_t id;
        int32_t device;
        const char* error;  // "" when nothing is logged
    } cases[] = {
        {"tag2.wav", 0, 0, "CSndWrapWin::LoadSnd: Invalid wave format 2.\n"},
        {"second.wav", 1, 1, "CSndWrapWin::LoadSnd: Invalid device ID 1.\n"},
        {"second.wav", 1, -1, "CSndWrapWin::LoadSnd: Invalid device ID -1.\n"},
        {"short.wav", 0, 0, "CSndWrapWin::LoadSnd: Sound file 'short.wav' is shorter than its header.\n"},
        {"second.wav", 3, 0, "CSndWrapWin::LoadSnd: Invalid sound ID 3.\n"},
        {"second.wav", -1, 0, "CSndWrapWin::LoadSnd: Invalid sound ID -1.\n"},
        {"stereo1.wav", 2, 0, "CSndWrapWin::LoadSnd: Could not open device.\n"},  // one channel too many
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + std::to_string(c.id));
        errors.Clear();
        Load(c.name, c.id, c.device);
        EXPECT_EQ(errors.Last(), c.error);
        EXPECT_FALSE(sound->IsLoaded(c.id));
        EXPECT_EQ(OpenHandles(), 0u);
    }
    Load("missing.wav", 0);
    EXPECT_FALSE(sound->IsLoaded(0));
    // With two devices, ID 1 becomes valid, although the same load was refused in the table above.
    platform::SetWaveOutDeviceCount(2);
    Load("second.wav", 1, 1);
    EXPECT_TRUE(sound->IsLoaded(1));
}

TEST_F(SndWrapTest, HeaderOnlyFileLoadsWithNoSamples) {
    Load("empty.wav", 1);
    ASSERT_TRUE(sound->IsLoaded(1));
    EXPECT_TRUE(sound->Play(1, 0x01));  // nothing to play: done at once, so the wait ends
    EXPECT_TRUE(errors.Errors().empty());
}

// The first load wins: neither the file name nor the handle count changes, and the second file
// opens no device.
TEST_F(SndWrapTest, LoadingALoadedIdDoesNothing) {
    Load("second.wav", 0);
    Load("stereo.wav", 0);
    EXPECT_STREQ(sound->GetSoundFile(0), "second.wav");
    EXPECT_EQ(OpenHandles(), 1u);
}

TEST_F(SndWrapTest, KeepPlayingLeavesAQueuedSoundAloneWhileRestartBeginsAgain) {
    Load("second.wav", 0);
    ASSERT_TRUE(sound->Play(0, 0x12));
    Advance(600);
    // At 600 ms the sound is still queued, so this call changes nothing. The total stays at 1000
    // ms; a restart would have given 1600.
    EXPECT_TRUE(sound->Play(0, 0x08));
    Advance(1500);
    EXPECT_NEAR(static_cast<double>(HeardMs()), 1000.0, 15.0);
    // Played to its end, the sound starts again under 0x08 too.
    EXPECT_TRUE(sound->Play(0, 0x08));
    Advance(600);
    EXPECT_TRUE(sound->Play(0, 0x12));  // from the start at once
    Advance(1500);
    // The 1000 ms from before, 600 ms of the second run, then a full 1000 ms after the restart
    // make 2600. The tolerance is wider because three starts add up.
    EXPECT_NEAR(static_cast<double>(HeardMs()), 2600.0, 30.0);
}

TEST_F(SndWrapTest, PauseResumeAndAWaitOnAPausedSound) {
    Load("second.wav", 0);
    ASSERT_TRUE(sound->Play(0, 0x12));
    Advance(200);
    EXPECT_TRUE(sound->PauseSnd(0));
    Advance(2000);
    // The two seconds spent paused add nothing. After Resume the remaining 800 ms bring the total
    // to 1000, so the position is kept.
    EXPECT_NEAR(static_cast<double>(HeardMs()), 200.0, 15.0);
    EXPECT_TRUE(sound->Resume(0));
    Advance(2000);
    EXPECT_NEAR(static_cast<double>(HeardMs()), 1000.0, 15.0);
    // Waiting for a paused sound to leave the queue: it is stopped first.
    ASSERT_TRUE(sound->Play(0, 0x12));
    EXPECT_TRUE(sound->PauseSnd(0));
    // The next Play waits inside the call, where the test cannot call Advance, so the device has
    // to consume its buffers without it.
    platform::SetWavePacing(platform::WavePacing::Instant);
    EXPECT_TRUE(sound->Play(0, 0x04 | 0x01));  // and played to its end
    EXPECT_TRUE(sound->Stop(0));
}

// ID 0 is left empty on purpose, so the first loaded sound is ID 1. Two devices are open, and
// exactly one of them may carry the expected word.
TEST_F(SndWrapTest, VolumeGoesToTheFirstLoadedSoundsDevice) {
    Load("second.wav", 1);
    Load("stereo.wav", 2);
    const struct {
        uint32_t volume;
        uint32_t word;
        // The word is the volume times 0x1000, so 15 gives 0xF000. 16 would give 0x10000, which
        // does not fit in 16 bits, so 0xFFFF is expected; dividing back by 0x1000 yields 15, not
        // 16.
        int32_t readBack;
    } cases[] = {{16, 0xFFFF, 15}, {15, 0xF000, 15}, {0, 0, 0}, {1, 0x1000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        EXPECT_TRUE(sound->SetVolume(c.volume));
        std::vector<uint32_t> volumes = platform::WaveOutOpenVolumes();
        EXPECT_EQ(std::count(volumes.begin(), volumes.end(), c.word), 1);
        EXPECT_EQ(sound->GetVolume(), c.readBack);
    }
}

TEST_F(SndWrapTest, OperationsOnUnloadedIdsThrow) {
    EXPECT_THROW(sound->GetVolume(), CGUIException);
    EXPECT_EQ(errors.Last(), "CSndWrapWin::GetVolume: No sound loaded.\n");
    EXPECT_THROW(sound->SetVolume(3), CGUIException);
    EXPECT_EQ(errors.Last(), "CSndWrapWin::SetVolume: No sound loaded.\n");
    // With ID 0 loaded, the failures below come from the ID passed in and not from an empty
    // wrapper. An unloaded ID in range (1, 2) and one out of range (7, -1) get the same message.
    Load("second.wav", 0);
    EXPECT_THROW(sound->Stop(1), CGUIException);
    EXPECT_EQ(errors.Last(), "CSndWrapWin::Stop: Invalid sound ID 1.\n");
    EXPECT_THROW(sound->Play(7, 0x12), CGUIException);
    EXPECT_EQ(errors.Last(), "CSndWrapWin::Play: Invalid sound ID 7.\n");
    EXPECT_THROW(sound->PauseSnd(2), CGUIException);
    EXPECT_EQ(errors.Last(), "CSndWrapWin::PauseSnd: Invalid sound ID 2.\n");
    EXPECT_THROW(sound->Resume(-1), CGUIException);
    EXPECT_EQ(errors.Last(), "CSndWrapWin::Resume: Invalid sound ID -1.\n");
}

TEST_F(SndWrapTest, DeInitUnloadsEverySoundAndClosesTheDevices) {
    Load("second.wav", 0);
    Load("stereo.wav", 1);
    Load("empty.wav", 2);
    // One sound is still playing when DeInit is called, so closing has to cope with a buffer in
    // the queue.
    ASSERT_TRUE(sound->Play(0, 0x12));
    EXPECT_EQ(OpenHandles(), 3u);
    EXPECT_TRUE(sound->DeInit());
    EXPECT_EQ(OpenHandles(), 0u);
    for (int32_t id = 0; id < CSndWrap::kSoundCount; ++id) EXPECT_FALSE(sound->IsLoaded(id));
    Load("second.wav", 0);  // loads again
    EXPECT_TRUE(sound->IsLoaded(0));
    // From here on the sound pointer is dangling, so only the device's handle count is checked.
    CSndWrap::DeleteInstance();  // closes what is still open
    EXPECT_EQ(OpenHandles(), 0u);
}

}  // namespace
