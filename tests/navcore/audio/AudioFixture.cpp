/*
 * Builds the sounds and archives that the audio player's tests play, and records what the player
 * does with them. The fixture resets the wave output, installs a recording sink and sets full
 * device volume before each test, then puts the volume back. A player it opens reports to two
 * recorders: one takes the playback notifications and the other the files opened and chunks read.
 * The recorders' lists are filled while the test thread reads them, so each recorder guards its
 * lists with a mutex and hands out copies.
 */
#include "tests/navcore/audio/AudioFixture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "tests/support/BuildPaths.h"
#include "tests/support/PlainOggDecode.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/writers/WaveImageWriter.h"

namespace audiotest {

// The environment variable wins over the build folder. A missing file fails the test but does not
// stop it, and the caller gets an empty vector.
std::vector<uint8_t> OggFixture(const std::string& name) {
    const char* env = std::getenv("OGG_FIXTURE_DIR");
    const std::string folder = env ? std::string(env) : std::string(testsupport::BuildFolder()) + "/tests/ogg_fixtures";
    std::ifstream in(folder + "/" + name, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_FALSE(bytes.empty()) << "no Ogg fixture " << name << " in " << folder;
    return bytes;
}

std::vector<int16_t> DecodeWithTremor(const std::vector<uint8_t>& ogg) {
    std::vector<int16_t> pcm;
    (void)testsupport::DecodeOggPlain(ogg, [&](const char* bytes, size_t count) {
        const size_t before = pcm.size();
        // Two bytes make one sample, so 4096 bytes add 2048 samples; an odd last byte would be
        // dropped. Copying with memcpy asks no alignment of the decoder's buffer.
        pcm.resize(before + count / 2);
        std::memcpy(pcm.data() + before, bytes, count / 2 * 2);
    });
    return pcm;
}

std::vector<uint8_t> Wave8Mono11025(uint32_t ms) {
    const testsupport::WaveFormatFields format{.channels = 1, .rate = 11025, .bits = 8};
    // The sample count rounds down: 100 ms give 11025 * 100 / 1000 = 1102 samples. Unsigned 8-bit
    // sound is silent at 128, so 200 is a constant level above silence.
    return testsupport::WaveImageWriter::Simple(format, std::vector<uint8_t>(11025 * ms / 1000, 200));
}

// All samples have the same value, so a test can find this sound in the output by its level. The
// LIST chunk before the format makes the reader skip a chunk it does not need.
std::vector<uint8_t> Wave16Mono22050(uint32_t ms, int16_t value) {
    return testsupport::WaveImageWriter()
        .Chunk("LIST", {'I', 'N', 'F', 'O', 'x'})
        .Fmt(testsupport::WaveFormatFields{})
        .Data(testsupport::WaveImageWriter::Pcm16(std::vector<int16_t>(22050 * ms / 1000, value)))
        .Image();
}

// The delegate keeps a pointer to this recorder, so the recorder must outlive the player's
// notifications.
void PlaybackRecorder::Attach(AudioPlayer& player) {
    ASSERT_TRUE(player.GetPlaybackListeners().Add(MakeListenerDelegate<bool>(this, [this](bool playing) {
        // The volume is read before the lock is taken, at the moment of the notification and
        // without holding up readers of the list.
        const Entry entry{playing, DeviceVolume()};
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
        changed_.notify_all();
    })));
}

bool PlaybackRecorder::WaitFor(size_t count) {
    std::unique_lock lock(mutex_);
    // The predicate is checked before the first sleep, so notifications that came earlier count
    // too. More than `count` is also enough.
    return changed_.wait_for(lock, kBound, [&] { return entries_.size() >= count; });
}

std::vector<PlaybackRecorder::Entry> PlaybackRecorder::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<bool> PlaybackRecorder::Flags() const {
    std::vector<bool> flags;
    // Goes through Entries(), which takes the lock. Locking here as well would deadlock, because
    // the mutex is not recursive.
    for (const Entry& e : Entries()) flags.push_back(e.playing);
    return flags;
}

// Failed opens are recorded too, so tests can see which files were tried.
void RecordingTrace::Opened(const SoundItem& item, const std::wstring& path, bool opened) {
    std::lock_guard lock(mutex_);
    opens_.push_back({path, opened, item.type, item.source});
}

void RecordingTrace::ChunkRead(uint32_t bytes, uint32_t bufferSize) {
    std::lock_guard lock(mutex_);
    chunks_.push_back(bytes);
    bufferSizes_.push_back(bufferSize);
}

std::vector<RecordingTrace::Open> RecordingTrace::Opens() const {
    std::lock_guard lock(mutex_);
    return opens_;
}

std::vector<std::wstring> RecordingTrace::OpenedPaths() const {
    std::vector<std::wstring> paths;
    for (const Open& o : Opens()) {
        if (o.opened) paths.push_back(o.path);
    }
    return paths;
}

std::vector<uint32_t> RecordingTrace::Chunks() const {
    std::lock_guard lock(mutex_);
    return chunks_;
}

std::vector<uint32_t> RecordingTrace::BufferSizes() const {
    std::lock_guard lock(mutex_);
    return bufferSizes_;
}

AudioFixture::AudioFixture() {
    SfsModuleInit::ResetForTesting();
    platform::ResetWaveOut();
    platform::SetWavePacing(platform::WavePacing::Instant);
    // The level is saved before it is raised, so the destructor can restore it.
    savedLevel_ = platform::GetDeviceVolume();
    platform::SetDeviceVolume(platform::kMaxDeviceVolume);
    auto sink = std::make_unique<platform::RecordingSink>();
    // The raw pointer is taken before ownership moves to the platform; Played() reads the samples
    // through it.
    sink_ = sink.get();
    (void)platform::SetAudioSink(std::move(sink));
}

// A player held by a test or a derived fixture is already gone here, as derived members are
// destroyed before this body runs.
AudioFixture::~AudioFixture() {
    platform::ResetWaveOut();
    platform::SetDeviceVolume(savedLevel_);
    SfsModuleInit::ResetForTesting();
}

void AudioFixture::WriteWaveArchive(const std::wstring& path) {
    // Each entry in blocks of its own, so that the broken block of Bad.wav is its alone.
    SfsArchiveWriter writer;
    writer.AlignEntriesToBlocks()
        .AddFile("Beep.wav", Wave8Mono11025(100))
        .AddFile("Attention.wav", Wave16Mono22050(200))
        .AddFile("EOF.wav", Wave16Mono22050(50, kEofLevel))
        .AddFile("Bad.wav", Wave16Mono22050(50));
    SfsArchiveLayout layout;
    (void)writer.Build(&layout);
    // The archive is built once just to learn where the fourth file, index 3, starts. Dividing by
    // the block size of 32768 gives its block: an offset of 70000 would be block 2. The final
    // build below then carries the broken block.
    const size_t badBlock = static_cast<size_t>(layout.dataOffsets.at(3) / 32768);
    writer.SetBlockCoding(badBlock, SfsBlockCoding::Custom)
        .SetBlockBytes(badBlock, {0x00, 0x08, 0x00, 0xFF, 0xFF, 0xFF});  // deflate with a reserved block type
    root_.WriteFile(path, writer.Build());
}

void AudioFixture::WriteOggArchive(const std::wstring& path) {
    root_.WriteFile(path, SfsArchiveWriter()
                              .AddFile("Beep.ogg", OggFixture("tone440_nominal.ogg"))
                              .AddFile("EOF.ogg", OggFixture("tone440_no_nominal.ogg"))
                              .AddFile("Long.ogg", OggFixture("tone440_long.ogg"))
                              .Build());
}

std::unique_ptr<AudioPlayer> AudioFixture::OpenPlayer(const wchar_t* language) {
    auto player = std::make_unique<AudioPlayer>();
    // Trace and recorder are attached before Open, so nothing the player does from then on is
    // missed. If Open fails the test is marked failed, but the player is still returned.
    player->SetTraceForTesting(&trace_);
    recorder_.Attach(*player);
    EXPECT_TRUE(player->Open(kVoices, language));
    return player;
}

std::vector<int16_t> AudioFixture::Played() const {
    const std::vector<int16_t> both = sink_->Samples();
    std::vector<int16_t> left;
    // The sink holds left and right samples in turn, so the even indexes are the left channel: {1,
    // 9, 2, 8} gives {1, 2}.
    for (size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
    return left;
}

}  // namespace audiotest
