/*
 * Drives the whole audio player, from opening a language archive to the samples that reach the
 * sink. Requests go into a queue that a playback thread works through in passes, and each pass
 * sends a true when it starts and a false when it ends. The tests wait for these notifications,
 * then compare the flags, device volume, opened files, chunks and samples recorded by the fixture.
 * Where timing matters, the wave device is told never to finish and a virtual clock is moved by
 * hand, always after waiting until the expected threads sleep on it.
 */
#include "navcore/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "navcore/audio/OggPlaybackWorker.h"
#include "navcore/audio/PlaybackContext.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/time/Clock.h"
#include "tests/navcore/audio/AudioFixture.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace audiotest {
namespace {

using Entry = PlaybackRecorder::Entry;

// The assertion returns only from the helper: after a timeout the test is marked failed but its
// body goes on.
class AudioPlayerTest : public AudioFixture {
protected:
    // Waits for `passes` complete passes (a true and a false each).
    void WaitForPasses(size_t passes) { ASSERT_TRUE(recorder_.WaitFor(2 * passes)); }
};

// The archives appear step by step: none, then Ogg, then wave as well. The last successful Open
// finds both and must choose the wave archive.
TEST_F(AudioPlayerTest, OpenPicksTheWaveArchiveFirstAndKeepsTheContextWhenItFails) {
    AudioPlayer player;
    EXPECT_EQ(player.GetStatusText(), "Not OK");
    EXPECT_FALSE(player.Open(L"", L"X"));
    EXPECT_FALSE(player.Open(kVoices, L"X"));  // neither archive yet
    EXPECT_EQ(player.GetStatusText(), "Not OK");

    WriteOggArchive();
    ASSERT_TRUE(player.Open(kVoices, L"X"));  // no trailing separator: one is added
    EXPECT_EQ(player.GetArchivePath(), kOggArchive);
    EXPECT_EQ(player.GetArchiveKind(), kArchiveKindOgg);
    EXPECT_EQ(player.GetStatusText(), "OK");

    WriteWaveArchive();
    ASSERT_TRUE(player.Open(L"\\Card\\Voices\\", L"X"));
    EXPECT_EQ(player.GetArchivePath(), kWaveArchive);
    EXPECT_EQ(player.GetArchiveKind(), kArchiveKindWave);

    // A missing language and an archive that does not mount change nothing.
    root_.WriteFile(L"\\Card\\Voices\\Broken_waves.sfs", std::vector<uint8_t>(300, 0x55));
    for (const wchar_t* language : {L"Y", L"Broken"}) {
        EXPECT_FALSE(player.Open(kVoices, language));
        EXPECT_EQ(player.GetArchivePath(), kWaveArchive);
        EXPECT_EQ(player.GetStatusText(), "OK");
    }
    EXPECT_TRUE(player.Close());
    EXPECT_EQ(player.GetStatusText(), "Not OK");
    // Close must also unmount the archive, not just change the status.
    EXPECT_FALSE(player.GetArchiveMount().IsMounted(L""));
}

TEST_F(AudioPlayerTest, WithoutAnArchiveEveryRequestIsRefused) {
    AudioPlayer player;
    EXPECT_FALSE(player.PlayPhrases(L"[Beep]"));
    EXPECT_FALSE(player.PlayFile(L"\\a.wav"));
    EXPECT_FALSE(player.PlayArchiveFile(kOggArchive, L"Beep.ogg"));
    EXPECT_FALSE(player.Stop());
    EXPECT_FALSE(player.Close());
    EXPECT_FALSE(player.SetVolume(50));
    EXPECT_FALSE(player.SetVolumeMode(1));
    EXPECT_FALSE(player.SetOptionValue(3));
    // The setters were refused, so the getters still give zero.
    EXPECT_EQ(player.GetVolume(), 0);
    EXPECT_EQ(player.GetVolumeMode(), 0);
}

// The test seam sees each phrase text as handed over, refused ones too, until it is removed.
TEST_F(AudioPlayerTest, ThePhraseListenerSeesEveryTextWithWhetherItWasQueued) {
    std::vector<std::pair<std::wstring, bool>> seen;
    // The listener is static and holds a reference to the local vector, so it has to be removed
    // before the vector goes out of scope.
    AudioPlayer::SetPhraseListenerForTesting([&](const std::wstring& text, bool queued) { seen.emplace_back(text, queued); });
    AudioPlayer player;
    EXPECT_FALSE(player.PlayPhrases(L"[Beep][EOF]"));
    WriteOggArchive();
    ASSERT_TRUE(player.Open(kVoices, L"X"));
    EXPECT_TRUE(player.PlayPhrases(L"[Beep][Attention][EOF]"));
    AudioPlayer::SetPhraseListenerForTesting(nullptr);
    // Plays after the listener is gone: the text is queued but must not appear in the expected
    // list.
    EXPECT_TRUE(player.PlayPhrases(L"[EOF]"));
    EXPECT_TRUE(player.Close());
    const std::vector<std::pair<std::wstring, bool>> expected = {{L"[Beep][EOF]", false}, {L"[Beep][Attention][EOF]", true}};
    EXPECT_EQ(seen, expected);
}

TEST_F(AudioPlayerTest, PhrasesQueueEntriesOfTheArchivesFolderWithTheKindsExtension) {
    WriteOggArchive();
    WriteWaveArchive(L"\\Card\\Voices\\W_waves.sfs");
    struct Case {
        const wchar_t* language;
        std::vector<std::wstring> expected;
        int32_t type;
    };
    const Case cases[] = {
        {L"X", {L"\\Card\\Voices\\Beep.ogg", L"\\Card\\Voices\\EOF.ogg"}, kSoundTypeOgg},
        {L"W", {L"\\Card\\Voices\\Beep.wav", L"\\Card\\Voices\\EOF.wav"}, kSoundTypeWave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Each language gets its own trace and recorder, so the counts and paths of one case do
        // not mix with the other's.
        RecordingTrace trace;
        auto player = std::make_unique<AudioPlayer>();
        player->SetTraceForTesting(&trace);
        PlaybackRecorder recorder;
        recorder.Attach(*player);
        ASSERT_TRUE(player->Open(kVoices, c.language));
        ASSERT_TRUE(player->PlayPhrases(L"  [Beep][EOF] "));
        ASSERT_TRUE(recorder.WaitFor(2));
        // Each item also looks ahead at the next one.
        std::vector<std::wstring> opened = trace.OpenedPaths();
        // Drops neighbouring repeats only: Beep, EOF, EOF becomes Beep, EOF. The order of the
        // files is still checked.
        opened.erase(std::unique(opened.begin(), opened.end()), opened.end());
        EXPECT_EQ(opened, c.expected);
        for (const RecordingTrace::Open& o : trace.Opens()) {
            EXPECT_EQ(o.source, kSoundSourceArchive);
            EXPECT_EQ(o.type, c.type);
        }
        EXPECT_EQ(recorder.Flags(), (std::vector<bool>{true, false}));
    }
    // The sink is shared by both cases, so this shows only that some sound came out.
    EXPECT_FALSE(Played().empty());
}

TEST_F(AudioPlayerTest, VolumeIsAPercentOfBothHalvesOfTheWord) {
    WriteWaveArchive();
    auto player = OpenPlayer();
    EXPECT_EQ(player->GetVolumeWord(), 0xFFFFFFFFu);
    EXPECT_FALSE(player->SetVolume(101));
    EXPECT_FALSE(player->SetVolume(-1));
    struct Case {
        int percent;
        uint32_t word;
    };
    // Each half is 65535 * percent / 100, rounded down: 50 gives 32767 or 0x7FFF, and 1 gives 655
    // or 0x028F. The same value fills both halves, one for each channel. GetVolume must still
    // return the exact percent and not one computed back from the rounded word.
    for (const Case c : {Case{50, 0x7FFF7FFFu}, Case{0, 0u}, Case{100, 0xFFFFFFFFu}, Case{1, 0x028F028Fu}}) {
        ASSERT_TRUE(player->SetVolume(c.percent));
        EXPECT_EQ(player->GetVolumeWord(), c.word);
        EXPECT_EQ(player->GetVolume(), c.percent);
    }
    EXPECT_TRUE(player->SetVolumeMode(1));
    EXPECT_EQ(player->GetVolumeMode(), 1);
}

TEST_F(AudioPlayerTest, DeviceVolumeIsSetForAPassAndRestoredAfterIt) {
    WriteWaveArchive();
    WriteOggArchive(L"\\Card\\Voices\\Y_sound.sfs");
    // The halves differ, so a restore that mixed up or merged the channels would show.
    ASSERT_EQ(platform::waveOutSetVolume(DeviceZero(), 0x12344321u), platform::kMmNoError);
    const uint32_t saved = DeviceVolume();

    auto player = OpenPlayer();
    ASSERT_TRUE(player->SetVolume(50));
    ASSERT_TRUE(player->PlayPhrases(L"[Beep]"));
    WaitForPasses(1);
    // The false entry already has the old volume, so the player restores the device before it
    // tells its listeners that the pass is over.
    EXPECT_EQ(recorder_.Entries(), (std::vector<Entry>{{true, 0x7FFF7FFFu}, {false, saved}}));

    // Mode 1 in an Ogg archive: the device stays, the decoded sound gets the level.
    ASSERT_TRUE(player->Open(kVoices, L"Y"));
    ASSERT_TRUE(player->SetVolumeMode(1));
    ASSERT_TRUE(player->SetVolume(50));
    ASSERT_TRUE(player->PlayPhrases(L"[Beep]"));
    WaitForPasses(2);
    EXPECT_EQ(recorder_.Entries()[2], (Entry{true, saved}));
    EXPECT_EQ(recorder_.Entries()[3], (Entry{false, saved}));
    EXPECT_EQ(DeviceVolume(), saved);
}

TEST_F(AudioPlayerTest, TheLevelHandedToTheOggWorkerScalesTheSound) {
    WriteOggArchive();
    auto player = OpenPlayer();
    // The largest magnitude from index `from` on. It works in int, where the magnitude of -32768
    // fits.
    auto peak = [](const std::vector<int16_t>& s, size_t from) {
        int top = 0;
        for (size_t i = from; i < s.size(); ++i) top = std::max(top, std::abs(static_cast<int>(s[i])));
        return top;
    };
    ASSERT_TRUE(player->PlayPhrases(L"[Beep]"));
    WaitForPasses(1);
    // The sink keeps the samples of both passes. The length after the first pass marks where the
    // second, quieter one starts.
    const size_t full = Played().size();
    const int fullPeak = peak(Played(), 0);
    ASSERT_TRUE(player->SetVolumeMode(1));
    ASSERT_TRUE(player->SetVolume(50));
    ASSERT_TRUE(player->PlayPhrases(L"[Beep]"));
    WaitForPasses(2);
    const int halfPeak = peak(Played(), full);
    // Compares the peaks as a ratio, so the test does not depend on how loud the fixture file is;
    // the margin leaves room for rounding.
    EXPECT_NEAR(static_cast<double>(halfPeak) / fullPeak, 0.5, 0.01);
}

TEST_F(AudioPlayerTest, OggSoundsAreReadInChunksAndPlayAsTheDecoderGivesThem) {
    WriteOggArchive();
    const std::vector<uint8_t> ogg = OggFixture("tone440_long.ogg");
    auto player = OpenPlayer();
    ASSERT_TRUE(player->PlayPhrases(L"[Long]"));
    WaitForPasses(1);
    const std::vector<uint32_t> chunks = trace_.Chunks();
    // With more than two chunks there is at least one in the middle, so the loop below cannot pass
    // without checking anything.
    ASSERT_GT(chunks.size(), 2u);
    EXPECT_EQ(chunks.front(), 20480u);
    for (size_t i = 1; i + 1 < chunks.size(); ++i) EXPECT_EQ(chunks[i], 4096u);
    // The last chunk is what is left after the first 20480 bytes and the full chunks of 4096. A
    // file of 110000 bytes would leave 89520, which is 21 full chunks and a last one of 3504. A
    // remainder of zero means that the last chunk is a full one.
    EXPECT_EQ(chunks.back(), (ogg.size() - 20480) % 4096 ? (ogg.size() - 20480) % 4096 : 4096u);
    uint64_t total = 0;
    for (uint32_t c : chunks) total += c;
    EXPECT_EQ(total, ogg.size());
    // The Ogg archive's buffer already holds the largest chunk.
    for (uint32_t size : trace_.BufferSizes()) EXPECT_EQ(size, kOggArchiveBufferSize);
    // At full volume the output must match a plain decode sample for sample, so a lost or doubled
    // byte between chunks would show. The comparison is one bool, so a failure does not print the
    // samples.
    EXPECT_TRUE(sink_->Samples() == DecodeWithTremor(ogg));
}

// The sizes go small, large, small. The middle file outgrows the starting buffer, and the last one
// must not shrink it again. Waiting for each pass before the next request keeps the reads in a
// known order.
TEST_F(AudioPlayerTest, WaveSoundsAreReadWholeAndTheBufferOnlyGrows) {
    WriteWaveArchive();
    const std::vector<uint8_t> big = Wave16Mono22050(6000);  // 264644 bytes
    root_.WriteFile(L"\\Card\\big.wav", big);
    auto player = OpenPlayer();
    ASSERT_TRUE(player->PlayPhrases(L"[Attention]"));
    WaitForPasses(1);
    ASSERT_TRUE(player->PlayFile(L"\\Card\\big.wav"));
    WaitForPasses(2);
    ASSERT_TRUE(player->PlayPhrases(L"[Beep]"));
    WaitForPasses(3);
    EXPECT_EQ(trace_.Chunks(), (std::vector<uint32_t>{static_cast<uint32_t>(Wave16Mono22050(200).size()),
                                                      static_cast<uint32_t>(big.size()),
                                                      static_cast<uint32_t>(Wave8Mono11025(100).size())}));
    EXPECT_EQ(trace_.BufferSizes(), (std::vector<uint32_t>{kWaveArchiveBufferSize, static_cast<uint32_t>(big.size()),
                                                           static_cast<uint32_t>(big.size())}));
}

// Plays a long wave sound that stays in the device (pacing "never") until the test
// advances the clock past its duration and the second of grace.
class BlockedPlayerTest : public AudioPlayerTest {
protected:
    // A fatal failure here keeps the test body from running, so each test starts with the blocker
    // really in the device.
    void SetUp() override {
        WriteWaveArchive();
        root_.WriteFile(L"\\Card\\Blocker.wav", Wave16Mono22050(1000));
        root_.WriteFile(L"\\Card\\a.Wav", Wave16Mono22050(50));
        player_ = OpenPlayer();
        // Must come before the request, or the blocker would be finished at once and nothing would
        // be held back.
        platform::SetWavePacing(platform::WavePacing::Never);
        ASSERT_TRUE(player_->PlayFile(L"\\Card\\Blocker.wav"));
        ASSERT_TRUE(recorder_.WaitFor(1));
        // The first notification shows only that the pass has begun. Waiting for a sleeper on the
        // clock makes sure that the step in Release() reaches the playback.
        ASSERT_TRUE(clock_.WaitForWaiters(1));
    }
    void Release() {
        // The pacing changes first, so the sounds queued behind the blocker finish without more
        // clock steps. The 2000 ms are the blocker's 1000 ms plus the second of grace.
        platform::SetWavePacing(platform::WavePacing::Instant);
        clock_.Advance(2000);
    }

    // Declared before the player and so destroyed after it: the player's threads may still wait on
    // the clock while it shuts down.
    platform::VirtualClock clock_;
    std::unique_ptr<AudioPlayer> player_;
};

// The mixed-case extension gives a.Wav the other type. The blocker, a.Wav and Beep each get a pass
// of their own, which makes three pairs of flags.
TEST_F(BlockedPlayerTest, AnItemOfOtherTypeEndsItsPassAndTheRestPlaysInTheNext) {
    ASSERT_TRUE(player_->PlayFile(L"\\Card\\a.Wav"));
    ASSERT_TRUE(player_->PlayPhrases(L"[Beep]"));
    Release();
    WaitForPasses(3);
    EXPECT_EQ(recorder_.Flags(), (std::vector<bool>{true, false, true, false, true, false}));
    const std::vector<RecordingTrace::Open> opens = trace_.Opens();
    ASSERT_GE(opens.size(), 4u);
    EXPECT_EQ(opens[1].path, L"\\Card\\a.Wav");
    EXPECT_EQ(opens[1].type, kSoundTypeOther);
    EXPECT_EQ(opens.back().path, L"\\Card\\Voices\\Beep.wav");
    for (const Entry& e : recorder_.Entries()) {
        if (!e.playing) {
            // Each pass has to restore the volume, not just the last one.
            EXPECT_EQ(e.deviceVolume, 0xFFFFFFFFu);
        }
    }
}

// Close runs on a second thread because it blocks while the blocker sounds.
TEST_F(BlockedPlayerTest, CloseWaitsForThePassToEnd) {
    std::atomic<bool> closed{false};
    std::thread closer([&] {
        EXPECT_TRUE(player_->Close());
        closed = true;
    });
    EXPECT_FALSE(closed.load());
    // Has to come before the join: Close waits for a pass that ends only when the clock moves, so
    // joining first would hang.
    Release();
    closer.join();
    // Exactly one pair: the pass that was running still sends its false before Close is done.
    EXPECT_EQ(recorder_.Flags(), (std::vector<bool>{true, false}));
    EXPECT_EQ(player_->GetStatusText(), "Not OK");
}

// Stop puts an end marker in the queue. The marker names no real file, so it shows up as a first
// open that fails, and the file requested after it still plays.
TEST_F(AudioPlayerTest, AfterStopTheNextFilePlaysAndTheEndMarkerIsSkipped) {
    WriteWaveArchive();
    root_.WriteFile(L"\\Card\\next.wav", Wave16Mono22050(100, 3000));
    auto player = OpenPlayer();
    ASSERT_TRUE(player->Stop());
    ASSERT_TRUE(player->PlayFile(L"\\Card\\next.wav"));
    WaitForPasses(1);
    const std::vector<RecordingTrace::Open> opens = trace_.Opens();
    ASSERT_FALSE(opens.empty());
    EXPECT_EQ(opens.front().path, AudioPlayer::kEndMarkerName);
    EXPECT_FALSE(opens.front().opened);
    EXPECT_EQ(trace_.OpenedPaths().back(), L"\\Card\\next.wav");
    const std::vector<int16_t> played = Played();
    // The file's samples are all 3000, so finding that value shows that its sound reached the
    // sink.
    EXPECT_TRUE(std::find(played.begin(), played.end(), 3000) != played.end());
}

TEST_F(BlockedPlayerTest, BadItemsAreSkippedAndAFailedReadBeepsAndEndsThePass) {
    ASSERT_TRUE(player_->PlayFile(L""));                  // no name: taken out and skipped
    ASSERT_TRUE(player_->PlayFile(L"\\Card\\none.wav"));  // does not open: skipped
    ASSERT_TRUE(player_->PlayPhrases(L"[Bad][EOF]"));      // Bad.wav cannot be read
    Release();
    WaitForPasses(3);
    EXPECT_EQ(recorder_.Flags(), (std::vector<bool>{true, false, true, false, true, false}));
    for (const Entry& e : recorder_.Entries()) {
        if (!e.playing) {
            EXPECT_EQ(e.deviceVolume, 0xFFFFFFFFu);
        }
    }
    // The warning tone first; EOF.wav, left queued by the pass that ended, in the next one.
    const std::vector<int16_t> played = Played();
    // The end sound's level of 15000 is above both the blocker's 8000 and the warning tone, so its
    // first sample marks where that sound begins.
    const auto eof = std::find(played.begin(), played.end(), kEofLevel);
    ASSERT_NE(eof, played.end());
    int beepPeak = 0;
    for (auto it = played.begin(); it != eof; ++it) beepPeak = std::max(beepPeak, std::abs(static_cast<int>(*it)));
    // Everything before the end sound is the blocker at 8000 and the tone. A peak near 12000 can
    // therefore come only from the tone.
    EXPECT_NEAR(beepPeak, 12000, 100);
}

// The queue is filled first and the volume set to zero afterwards, while the blocker still plays,
// so the items are already waiting when the player finds that it is silent.
TEST_F(BlockedPlayerTest, WithVolumeZeroTheQueueIsDroppedUnplayed) {
    ASSERT_TRUE(player_->PlayPhrases(L"[Beep][Attention]"));
    ASSERT_TRUE(player_->SetVolume(0));
    Release();
    WaitForPasses(1);
    ASSERT_TRUE(clock_.WaitForWaiters(1));  // back in its item wait: the queue is gone
    // Raised only after the wait above; sooner, the thread could still find the old items and play
    // them at full volume.
    ASSERT_TRUE(player_->SetVolume(100));
    ASSERT_TRUE(player_->PlayPhrases(L"[EOF]"));
    WaitForPasses(2);
    // Beep and Attention are missing, so they were dropped without being opened.
    EXPECT_EQ(trace_.OpenedPaths(), (std::vector<std::wstring>{L"\\Card\\Blocker.wav", L"\\Card\\Voices\\EOF.wav"}));
}

TEST_F(AudioPlayerTest, AStopBetweenChunksEndsThePassWithItsFalseAndTheVolumeBack) {
    // Declared before the player, so it is still there when the player's threads end.
    platform::VirtualClock clock;
    WriteOggArchive();
    auto player = OpenPlayer();
    // Half volume differs from the full level outside the pass, so the restore can be seen in the
    // last entry.
    ASSERT_TRUE(player->SetVolume(50));
    // The device never reports done: the second chunk's hand-over waits for the first.
    platform::SetWavePacing(platform::WavePacing::Never);
    ASSERT_TRUE(player->PlayPhrases(L"[Long]"));
    ASSERT_TRUE(recorder_.WaitFor(1));
    // With both threads asleep the first two chunks have been read and nothing moves until the
    // clock does. Stop therefore falls between chunks on every run.
    ASSERT_TRUE(clock.WaitForWaiters(2));  // the output thread's done wait, the hand-over
    ASSERT_TRUE(player->Stop());
    // Ends the wait of the hand-over, after which the worker can notice the stop.
    clock.Advance(OggPlaybackWorker::kHeaderDoneWaitMs);
    ASSERT_TRUE(recorder_.WaitFor(2));
    EXPECT_EQ(recorder_.Entries(), (std::vector<Entry>{{true, 0x7FFF7FFFu}, {false, 0xFFFFFFFFu}}));
    // The rest of the sound is not read; the end marker waits for the next request.
    EXPECT_EQ(trace_.Chunks(), (std::vector<uint32_t>{20480, 4096}));
    EXPECT_EQ(trace_.Opens().back().path, L"\\Card\\Voices\\Long.ogg");
    // The device may finish again before the player is destroyed, so its shutdown does not depend
    // on a clock that nobody moves any more.
    platform::SetWavePacing(platform::WavePacing::Instant);
    player.reset();
}

TEST_F(AudioPlayerTest, ALastItemThatDoesNotOpenLeavesThePlaybackThreadAsleep) {
    // Set up before the player exists, so that the waits of its thread are made on this clock and
    // can be counted.
    platform::VirtualClock clock;
    WriteWaveArchive();
    auto player = OpenPlayer();
    ASSERT_TRUE(player->PlayFile(L"\\Card\\none.wav"));
    // A file that does not open still makes a full pass with its true and false.
    WaitForPasses(1);
    // Back in its timed item wait, not running empty passes on a signalled event.
    EXPECT_TRUE(clock.WaitForWaiters(1));
}

}  // namespace
}  // namespace audiotest
