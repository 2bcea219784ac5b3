// The Ogg decoder the product links (Tremor), over memory the way the Ogg worker feeds it,
// on files written by the fixture tool.
#include <gtest/gtest.h>
#include <tremor/ivorbisfile.h>

#include "tests/support/BuildPaths.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The vector is borrowed, so it must outlive the OggVorbis_File that reads through it. Read and
// Seek keep position between 0 and the data's size, which lets Read subtract without wrapping.
struct MemorySource {
    const std::vector<char>* data;
    size_t position = 0;
};

// Follows fread: it hands out whole items and returns their count, with 0 at the end. With 10
// bytes left, size 4 and count 5 it copies 2 items, 8 bytes, and leaves the last 2 unread.
size_t Read(void* out, size_t size, size_t count, void* source) {
    auto* s = static_cast<MemorySource*>(source);
    if (size == 0) return 0;
    const size_t left = s->data->size() - s->position;
    const size_t items = std::min(count, left / size);
    std::memcpy(out, s->data->data() + s->position, items * size);
    s->position += items * size;
    return items;
}
// A target outside the data returns -1 and leaves the position alone; the end itself is a valid
// target, which the decoder needs to measure the stream.
int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemorySource*>(source);
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s->position)
                                                                         : static_cast<ogg_int64_t>(s->data->size());
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(s->data->size())) return -1;
    s->position = static_cast<size_t>(target);
    return 0;
}
int Close(void*) { return 0; }
long Tell(void* source) { return static_cast<long>(static_cast<MemorySource*>(source)->position); }

std::vector<char> Fixture(const std::string& name) {
    // CTest sets the folder; a direct run (the shuffled pass) falls back to the build's own.
    const char* env = std::getenv("OGG_FIXTURE_DIR");
    const std::string folder = env ? std::string(env) : std::string(testsupport::BuildFolder()) + "/tests/ogg_fixtures";
    std::ifstream in(folder + "/" + name, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

TEST(TremorDecode, FixtureTonesDecodeToHalfASecondOverMemory) {
    struct Case {
        const char* file;
        bool nominal;
    };
    for (const Case& c : {Case{"tone440_nominal.ogg", true}, Case{"tone440_no_nominal.ogg", false}}) {
        SCOPED_TRACE(c.file);
        const std::vector<char> data = Fixture(c.file);
        ASSERT_FALSE(data.empty()) << "run the ogg_fixtures test first (OGG_FIXTURE_DIR)";
        MemorySource source{&data};
        OggVorbis_File file;
        ASSERT_EQ(ov_open_callbacks(&source, &file, nullptr, 0, ov_callbacks{Read, Seek, Close, Tell}), 0);
        const vorbis_info* info = ov_info(&file, -1);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->channels, 1);
        EXPECT_EQ(info->rate, 22050);
        EXPECT_EQ(info->bitrate_nominal > 0, c.nominal);

        std::vector<int16_t> pcm;
        char buffer[4096];
        int section = 0;
        long n;
        // ov_read returns a byte count, 0 at the end of the stream and a negative value on an
        // error, so the check for 0 after the loop tells a full decode from a broken one.
        while ((n = ov_read(&file, buffer, sizeof buffer, &section)) > 0) {
            const size_t before = pcm.size();
            // Mono 16-bit samples take two bytes, so a full 4096-byte buffer would add 2048 of
            // them.
            pcm.resize(before + static_cast<size_t>(n) / 2);
            std::memcpy(pcm.data() + before, buffer, static_cast<size_t>(n) / 2 * 2);
        }
        EXPECT_EQ(n, 0);
        EXPECT_NEAR(static_cast<double>(pcm.size()), 22050 / 2, 1.0);
        // A tone, not silence: 440 Hz crosses zero about 440 times in half a second.
        size_t crossings = 0;
        // Zero counts as positive here. Half a second holds 220 periods with two sign changes
        // apiece, hence 440.
        for (size_t i = 1; i < pcm.size(); ++i) crossings += (pcm[i - 1] < 0) != (pcm[i] < 0);
        EXPECT_NEAR(static_cast<double>(crossings), 440.0, 20.0);
        ov_clear(&file);
    }
}

TEST(TremorDecode, GarbageIsRefused) {
    std::vector<char> data(4096, 'x');
    MemorySource source{&data};
    OggVorbis_File file;
    EXPECT_NE(ov_open_callbacks(&source, &file, nullptr, 0, ov_callbacks{Read, Seek, Close, Tell}), 0);
}

}  // namespace
