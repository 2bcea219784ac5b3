// Replays a small corpus through the fuzz entries of the traffic tables and the
// free-format reader (linked into this suite under their own names), the way the fuzzer
// reads its corpus folders: an entry aborts on any input that breaks it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/File.h"
#include "tests/engine/tmc/TmcTestFixture.h"

extern "C" int tmc_free_format_fuzz_entry(const uint8_t* data, size_t size);
extern "C" int tmc_location_table_fuzz_entry(const uint8_t* data, size_t size);
extern "C" int tmc_event_table_fuzz_entry(const uint8_t* data, size_t size);

namespace {

using namespace tmctest;
using Entry = int (*)(const uint8_t*, size_t);

// Joins the parts with one NUL between neighbours. An empty part keeps its separators: {"a", "",
// "b"} becomes a, NUL, NUL, b. The separator is built by count because a "\0" literal would
// convert to an empty string.
std::string Parts(const std::vector<std::string>& parts) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) joined += (i ? std::string(1, '\0') : std::string()) + parts[i];
    return joined;
}

std::vector<std::string> FreeFormatCorpus() {
    RdsTmcRecord r;
    SetFreeFormat(r, {{0, 5}, {1, 2}, {1, 7}, {4, 3}, {9, 108}, {5, 0}, {6, 7}});
    // Takes the whole bit array, unused tail included, so only the count byte put in front says
    // where the labels end.
    const std::string bits(reinterpret_cast<const char*>(r.freeFormatBits), sizeof r.freeFormatBits);
    return {std::string(1, static_cast<char>(r.freeFormatBitCount)) + bits,
            "\xFF" + bits,                       // more bits claimed than given
            std::string("\x08\xA0", 2),          // a 16-bit label with no room for its value
            std::string(15, '\x99'), std::string(1, '\0')};
}

std::vector<std::string> LocationCorpus() {
    const testsupport::TmcTableWriter w = LocationWriter();
    const std::string tables = w.EntryText("Tables.txt");
    const std::string roads = w.EntryText("Roads.txt");
    const std::string points = w.EntryText("Points.txt");
    // Points 1 and 2 name each other as neighbour both ways, and point 3 below names itself, so a
    // walk along the road that waits for a 0 would not end.
    std::string cyclic = "13;1;1;8;a;;2;2;0;0;5/1;5/3\n13;1;2;8;b;;1;1;0;0;6/2;6/2\n";
    std::string manyLinks = "13;1;3;8;c;;3;0;0;0;";
    // The links run 1/1|2/1| and so on up to 300/1|, with a separator left after the last one and
    // no line end.
    for (int i = 1; i <= 300; ++i) manyLinks += std::to_string(i) + "/1|";
    // After the intact set come the looping points, then an empty roads text with the points cut
    // off halfway, then a name ending in the first byte of a two-byte UTF-8 character, and last
    // 5000 semicolons without a NUL, which make a single part.
    return {Parts({tables, roads, points}), Parts({tables, roads, cyclic + manyLinks}),
            Parts({tables, "", points.substr(0, points.size() / 2)}),
            Parts({"13;1;17;D;\xC3", roads, "13;1;1;0;x;y;1;1;-180000000;90000000;268435455/2;"}),
            std::string(5000, ';')};
}

std::vector<std::string> EventCorpus() {
    const testsupport::TmcTableWriter w = EventWriter();
    std::string longText = "7;1;J;1;N;D;1;0;0;0;0;0;" + std::string(60, 'i') + ";" + std::string(400, 't') + ";(Q)" +
                           std::string(300, 'q') + "\n";
    return {Parts({w.EntryText("Events.txt"), w.EntryText("Phrases.txt"), w.EntryText("Supplementary.txt")}),
            Parts({longText, "direction;" + std::string(1000, '%') + "%1%2%1\n", ""}),
            Parts({"1;1;J;1;N;D;-1;0;0;-32768;255;0;a;b;c\n#x\n\r\n", "dur1;%2", "0;x"}), "\n\n\n"};
}

void Replay(const TempDeviceRoot& root, const std::wstring& folder, const std::vector<std::string>& corpus,
            Entry entry) {
    root.MakeDirectory(folder);
    for (size_t i = 0; i < corpus.size(); ++i) root.WriteFile(folder + L"\\seed" + std::to_wstring(i), corpus[i]);
    platform::FindData found;
    auto find = platform::FindHandle::First(folder + L"\\*", &found);
    // A failure here leaves only this function; the test goes on with the next corpus.
    ASSERT_NE(find, nullptr);
    size_t replayed = 0;
    do {
        const std::vector<uint8_t> input = root.ReadFile(folder + L"\\" + found.name);
        EXPECT_EQ(entry(input.data(), input.size()), 0);
        ++replayed;
    } while (find->Next(&found));
    // Holds only if the listing gives the seed files and nothing else, so each call needs a folder
    // of its own.
    EXPECT_EQ(replayed, corpus.size());
}

TEST(TmcFuzzCorpusTest, CorporaReplayThroughTheFuzzEntries) {
    TempDeviceRoot root;
    Replay(root, L"\\free_format", FreeFormatCorpus(), &tmc_free_format_fuzz_entry);
    Replay(root, L"\\location_table", LocationCorpus(), &tmc_location_table_fuzz_entry);
    Replay(root, L"\\event_table", EventCorpus(), &tmc_event_table_fuzz_entry);
}

}  // namespace
