/*
 * Checks how a mixed byte stream is sorted into a queue of "$" sentences and a queue of groups of
 * 16 hex digits, and how such a queue behaves when it is full. The splitter holds references to
 * both queues and keeps the unfinished line between feeds, so the tests feed it first and then
 * drain the queues. The queue is also tested alone, once with hand-counted bytes and once against
 * a plain string model.
 */
#include "engine/tmc/device/GpsTmcLineSplitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/tmc/device/TmcLineQueue.h"

extern "C" int gps_tmc_lines_fuzz_entry(const uint8_t* data, size_t size);

namespace {

// Empties the queue as it reads. The buffer is shorter than the longest line, so a line may arrive
// in several reads.
std::string Drain(TmcLineQueue& queue) {
    std::string text;
    uint8_t buffer[64];
    for (int32_t n; (n = queue.Read(buffer, sizeof buffer)) > 0;) text.append(buffer, buffer + n);
    return text;
}

struct SplitCase {
    const char* what;
    std::string input;
    std::string gps;
    std::string rds;
};

TEST(GpsTmcLineSplitterTest, SortsLinesIntoTheTwoQueues) {
    // 255 characters with the "$" and without the line end, the longest line that is kept; the
    // case with one more expects nothing of it, not a shortened line.
    const std::string longest = "$" + std::string(254, 'x');
    // Sentences are expected with CR LF and groups with LF alone, whichever line end came in.
    // Inputs holding NUL bytes give their length, since a plain literal would stop at the first
    // NUL.
    const SplitCase cases[] = {
        {"sentence", "$GPGGA,1*00\r\n", "$GPGGA,1*00\r\n", ""},
        {"group", "D249800A18653039\n", "", "D249800A18653039\n"},
        {"lower-case group, CR LF", "d249800a18653039\r\n", "", "d249800a18653039\n"},
        {"CR without LF", "$A\r$B\rD249800A18653039\r", "$A\r\n$B\r\n", "D249800A18653039\n"},
        {"15, 17 digits and a non-digit", "D249800A1865303\nD249800A186530390\nD249800A1865303G\n", "", ""},
        {"other lines", "hello\n \n!$GP\n\n\n", "", ""},
        {"longest line kept", longest + "\n", longest + "\r\n", ""},
        {"one byte more dropped whole", longest + "y\n$OK\n", "$OK\r\n", ""},
        {"10 KB line dropped whole", "$" + std::string(10000, 'x') + "\rD249800A18653039\n", "", "D249800A18653039\n"},
        {"NUL bytes", std::string("$GP\0GGA\n\0\0\0\n", 12), std::string("$GP\0GGA\r\n", 9), ""},
        {"unfinished line waits", "$GPGGA,1", "", ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.what);
        TmcLineQueue gps;
        TmcLineQueue rds;
        GpsTmcLineSplitter splitter(gps, rds);
        const size_t groups = splitter.Feed(reinterpret_cast<const uint8_t*>(c.input.data()), c.input.size());
        EXPECT_EQ(Drain(gps), c.gps);
        EXPECT_EQ(Drain(rds), c.rds);
        // A queued group takes 17 bytes, 16 digits and LF, so the expected text also gives the
        // expected count.
        EXPECT_EQ(groups, c.rds.size() / 17);
    }
}

TEST(GpsTmcLineSplitterTest, LinesMaySpanFeeds) {
    TmcLineQueue gps;
    TmcLineQueue rds;
    GpsTmcLineSplitter splitter(gps, rds);
    const std::string text = "$GPRMC,1*00\r\nD249800A18653039\n";
    for (char c : text) (void)splitter.Feed(reinterpret_cast<const uint8_t*>(&c), 1);
    EXPECT_EQ(Drain(gps), "$GPRMC,1*00\r\n");
    EXPECT_EQ(Drain(rds), "D249800A18653039\n");
}

TEST(GpsTmcLineSplitterTest, RandomBytesKeepBothQueuesWithinTheirBound) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<uint8_t> bytes(4096);
    for (int round = 0; round < 64; ++round) {
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
        // Every fourth round mostly line ends, "$" and digits, so lines do get through.
        if (round % 4 == 0) {
            for (uint8_t& b : bytes) b = static_cast<uint8_t>("$\n\rD2490A\0"[b % 9]);
        }
        EXPECT_EQ(gps_tmc_lines_fuzz_entry(bytes.data(), bytes.size()), 0);
    }
}

TEST(TmcLineQueueTest, PushesOutTheOldestWholeLines) {
    TmcLineQueue queue(12);
    queue.Push("abcd\n");
    queue.Push("efgh\n");
    uint8_t buffer[16];
    ASSERT_EQ(queue.Read(buffer, 2), 2);
    queue.Push("ijkl\n");  // no room: the rest of the line being read goes
    // After the read, "cd" and its LF (3 bytes) and "efgh" with its LF (5) remain. Five more would
    // make 13 of 12, so the 3 go and 5 + 5 = 10 stay.
    EXPECT_EQ(queue.Bytes(), 10u);
    EXPECT_EQ(queue.Dropped(), 1u);
    queue.Push(std::string(13, 'z') + "\n");  // never fits: dropped, the queue kept
    EXPECT_EQ(Drain(queue), "efgh\nijkl\n");
    EXPECT_EQ(queue.Read(buffer, sizeof buffer), 0);
}

TEST(TmcLineQueueTest, KeepsOrderAndItsBoundAcrossManyWrapsOfTheRing) {
    // The model: whole lines in a text, the oldest going first when the next does not fit.
    TmcLineQueue queue(40);
    std::string model;
    std::mt19937 random(7);
    uint8_t buffer[16];
    for (int step = 0; step < 2000; ++step) {
        if (random() % 2 == 0) {
            const std::string line = std::string(1 + random() % 12, static_cast<char>('a' + step % 26)) + "\n";
            // Lines are 2 to 13 bytes long, so each fits an empty queue and the loop ends. If
            // reads have already taken the front of the oldest line, only its remainder is left to
            // erase.
            while (!model.empty() && model.size() + line.size() > 40) {
                const size_t end = model.find('\n');
                model.erase(0, end == std::string::npos ? model.size() : end + 1);
            }
            model += line;
            queue.Push(line);
        } else {
            const int32_t want = static_cast<int32_t>(1 + random() % sizeof buffer);
            // A read may stop inside a line. The model loses exactly the bytes returned, so both
            // sides go on from the same byte.
            const int32_t n = queue.Read(buffer, want);
            ASSERT_EQ(std::string(buffer, buffer + n), model.substr(0, static_cast<size_t>(n))) << step;
            ASSERT_EQ(static_cast<size_t>(n), std::min(model.size(), static_cast<size_t>(want)));
            model.erase(0, static_cast<size_t>(n));
        }
        ASSERT_EQ(queue.Bytes(), model.size()) << step;
    }
}

}  // namespace
