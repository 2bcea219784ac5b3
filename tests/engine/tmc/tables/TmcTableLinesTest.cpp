/*
 * Checks the line splitter and the integer parser for table text. ForEach hands the fields of each
 * usable line to a callback, whose result decides which counter grows; lines it rejects itself are
 * counted as skipped without a call.
 */
#include "engine/tmc/tables/TmcTableLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps lines with a single field too, although it reports them as skipped, so the tests can see
// what reached the callback.
std::vector<std::vector<std::string>> Split(const std::string& text, TmcTableStats& stats) {
    std::vector<std::vector<std::string>> lines;
    TmcTableLines::ForEach(text, stats, [&](const TmcTableLines::Fields& fields) {
        lines.emplace_back(fields.begin(), fields.end());
        return fields.size() > 1 ? TmcLineResult::Accepted : TmcLineResult::Skipped;
    });
    return lines;
}

TEST(TmcTableLinesTest, SplitsTrimsAndSkipsCommentsAndBadLines) {
    TmcTableStats stats;
    // The byte order mark must go first, or the comment would not start with # and would arrive as
    // a line. The last line has no line end and is still taken.
    const std::string text = "\xEF\xBB\xBF" "# comment\r\n"
                             "1; a b ;\r\n"
                             "\n   \n"
                             "lonely\n"
                             "bad \xC3(;x\n" +
                             std::string(4097, 'x') + "\n" + std::string(4094, 'y') + ";z";
    const auto lines = Split(text, stats);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"1", "a b", ""}));
    EXPECT_EQ(lines[1], (std::vector<std::string>{"lonely"}));
    EXPECT_EQ(lines[2].size(), 2u);  // 4096 bytes: the longest line taken
    EXPECT_EQ(stats.accepted, 2u);
    EXPECT_EQ(stats.skipped, 3u);  // "lonely", invalid UTF-8, 4097 bytes
}

TEST(TmcTableLinesTest, ParseInt) {
    struct Case {
        const char* text;
        bool ok;
        int64_t value;
    } const cases[] = {
        {"12", true, 12}, {"-3", true, -3}, {"0", true, 0},   {"", false, 0},     {"1x", false, 0},
        {"+1", false, 0}, {"100", false, 0}, {"-11", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        int64_t value = 0;
        EXPECT_EQ(TmcTableLines::ParseInt(c.text, -10, 99, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

}  // namespace
