// The audio player's pure helpers: phrase names, sound types, chunk sizes, the read
// buffer, the decoder's in-memory source, posting with retries.
#include <gtest/gtest.h>

#include <cstdio>
#include <thread>
#include <vector>

#include "navcore/audio/OggMemorySource.h"
#include "navcore/audio/OggStreamDecoder.h"
#include "navcore/audio/PhraseNames.h"
#include "navcore/audio/SoundBuffer.h"
#include "navcore/audio/SoundItem.h"
#include "navcore/audio/ThreadMessagePost.h"
#include "platform/threads/Sync.h"
#include "platform/time/Clock.h"

namespace {

// Each phrase ends at its closing bracket and loses its first character, normally the opening
// bracket. Names with path parts, such as "a/b" or "..", are left out and the list goes on,
// whereas an empty phrase stops it.
TEST(PhraseFileNames, SplitAtTheBracketsAndStayInTheArchivesFolder) {
    struct Case {
        const wchar_t* text;
        std::vector<std::wstring> names;
    };
    const Case cases[] = {
        {L"  [Beep][EOF] ", {L"Beep.ogg", L"EOF.ogg"}},
        {L"[Beep] [Attention][EOF]", {L"Beep.ogg", L"Attention.ogg", L"EOF.ogg"}},
        {L"[Beep][][EOF]", {L"Beep.ogg"}},  // an empty phrase ends the list
        {L"", {}},
        {L"[..\\..\\Windows\\x][Beep][a/b][..][EOF]", {L"Beep.ogg", L"EOF.ogg"}},
        {L"[Beep]tail", {L"Beep.ogg", L"ail.ogg"}},  // the first character goes, whatever it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        EXPECT_EQ(PhraseFileNames(c.text, L".ogg"), c.names);
    }
}

// Extensions count only in all lower or all upper case; a mixed one such as ".Wav" is of the other
// type. Names shorter than four characters must be handled without reading before their start.
TEST(SoundTypeOfName, ComesFromTheLastFourCharacters) {
    struct Case {
        const wchar_t* name;
        int32_t type;
    };
    const Case cases[] = {
        {L"a.wav", kSoundTypeWave}, {L"A.WAV", kSoundTypeWave},  {L"a.Wav", kSoundTypeOther},
        {L"x.ogg", kSoundTypeOgg},  {L"x.OGG", kSoundTypeOgg},   {L"x.oGg", kSoundTypeOther},
        {L"wav", kSoundTypeOther},  {L"", kSoundTypeOther},      {L"EOF.", kSoundTypeOther},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SoundTypeOfName(c.name), c.type) << testing::PrintToString(std::wstring(c.name));
    }
    // An archive item takes the folder of the archive and drops the archive's own name. A plain
    // file's path is used as it is, and the archive plays no part.
    EXPECT_EQ(SoundItemPath(kSoundSourceArchive, L"\\Card\\Voices\\X_sound.sfs", L"Beep.ogg"),
              L"\\Card\\Voices\\Beep.ogg");
    EXPECT_EQ(SoundItemPath(kSoundSourcePlainFile, L"\\Card\\Voices\\X_sound.sfs", L"\\a.wav"), L"\\a.wav");
}

// A wave is one chunk whatever its size. An Ogg file's chunk is at most 20480 bytes and never more
// than the file. Above 102400 bytes the later chunks shrink to 4096, so the cases sit on both
// sides of each limit.
TEST(SoundChunkSize, WholeWavesAndOggInChunksWithAFirstChunkForTheHeaders) {
    struct Case {
        int32_t type;
        uint32_t size;
        uint32_t first;
        uint32_t later;
    };
    const Case cases[] = {
        {kSoundTypeWave, 300000, 300000, 300000}, {kSoundTypeOgg, 5000, 5000, 5000},
        {kSoundTypeOgg, 20480, 20480, 20480},     {kSoundTypeOgg, 20481, 20480, 20480},
        {kSoundTypeOgg, 102400, 20480, 20480},    {kSoundTypeOgg, 102401, 20480, 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(SoundChunkSize(c.type, c.size, true), c.first);
        EXPECT_EQ(SoundChunkSize(c.type, c.size, false), c.later);
    }
}

TEST(SoundBuffer, OnlyGrows) {
    SoundBuffer buffer;
    ASSERT_TRUE(buffer.Reserve(24576));
    uint8_t* first = buffer.Data();
    ASSERT_TRUE(buffer.Reserve(4096));
    // A smaller request must keep both the block and its size, so pointers into it stay valid.
    // After the larger request only the size is checked, since growing may move the data.
    EXPECT_EQ(buffer.Data(), first);
    EXPECT_EQ(buffer.Size(), 24576u);
    ASSERT_TRUE(buffer.Reserve(30000));
    EXPECT_EQ(buffer.Size(), 30000u);
}

// Follows the callback contract of the Ogg decoder: Read takes an item size and a count like
// fread, and returns whole items.
TEST(OggMemorySource, ReadsWholeItemsUpToWhatIsHeldAndCannotSeek) {
    const uint8_t bytes[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    OggMemorySource source{bytes, 0, 7};  // three more bytes exist but are not held
    uint8_t out[16] = {};
    EXPECT_EQ(OggMemorySource::Read(out, 2, 2, &source), 2u);
    EXPECT_EQ(OggMemorySource::Tell(&source), 4);
    // Bytes 4, 5 and 6 are left. One item of two bytes fits, so out gets 4 and 5, and byte 6 waits
    // for the next read.
    EXPECT_EQ(OggMemorySource::Read(out, 2, 8, &source), 1u);  // 3 held, one whole item
    EXPECT_EQ(out[1], 5);
    EXPECT_EQ(OggMemorySource::Read(out, 1, 8, &source), 1u);
    EXPECT_EQ(OggMemorySource::Read(out, 1, 8, &source), 0u);
    EXPECT_EQ(OggMemorySource::Tell(&source), 7);
    // A seek that returns -1 tells the decoder that the stream cannot seek. The position must stay
    // put even for an origin that does not exist, such as 7.
    for (int origin : {SEEK_SET, SEEK_CUR, SEEK_END, 7}) EXPECT_EQ(OggMemorySource::Seek(&source, 0, origin), -1);
    EXPECT_EQ(OggMemorySource::Tell(&source), 7);
    EXPECT_EQ(OggMemorySource::Close(&source), 0);
}

TEST(OggDurationMs, FromTheNominalBitrateElseAThirdOfTheSize) {
    // 4224 bytes at 48000 bits per second last 4224 * 8000 / 48000 = 704 ms. With a bitrate of
    // zero or below the size is divided by three: 4102 gives 1367.
    EXPECT_EQ(OggDurationMs(4224, 48000), 4224u * 8000 / 48000);
    EXPECT_EQ(OggDurationMs(4102, 0), 4102u / 3);
    EXPECT_EQ(OggDurationMs(4102, -1), 4102u / 3);
    // The product needs more than 32 bits, and the result is capped at the largest signed 32-bit
    // value.
    EXPECT_EQ(OggDurationMs(0xFFFFFFFFu, 1), 0x7FFFFFFFu);  // no overflow
}

TEST(PostWithRetry, TriesSixTimesWithFiveWaitsForTheThread) {
    platform::VirtualClock clock;
    platform::Event ready(true, false);
    int posts = 0;
    bool result = true;
    // The comma expression counts the try and then reports failure, so every retry is used up.
    std::thread poster([&] { result = PostWithRetry([&] { return ++posts, false; }, ready); });
    for (int wait = 0; wait < 5; ++wait) {
        // The clock may move only once the poster is waiting; an earlier step would be lost and
        // the thread would sleep on. Five steps of 500 ms make the 2500 checked below.
        ASSERT_TRUE(clock.WaitForWaiters(1));
        clock.Advance(500);
    }
    poster.join();
    EXPECT_FALSE(result);
    EXPECT_EQ(posts, 6);
    EXPECT_EQ(clock.Now(), 2500u);

    // A thread that becomes ready takes the next try at once.
    posts = 0;
    // The first try fails and the second succeeds. The clock does not move meanwhile, so only the
    // event can have ended the wait.
    std::thread late([&] { result = PostWithRetry([&] { return ++posts == 2; }, ready); });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    ready.Set();
    late.join();
    EXPECT_TRUE(result);
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(clock.Now(), 2500u);
}

}  // namespace
