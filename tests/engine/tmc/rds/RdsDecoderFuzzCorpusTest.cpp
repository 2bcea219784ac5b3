// Replays a small corpus through the decoder's fuzz entry (linked into this suite), the
// way the fuzzer reads its corpus folder: the entry aborts on any input that breaks it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/files/File.h"
#include "tests/support/writers/RdsGroupWriter.h"
#include "tests/support/TempDeviceRoot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using testsupport::RdsGroupWriter;

std::vector<std::string> Corpus() {
    const uint16_t pi = 0xD249;
    std::vector<std::string> inputs;
    // The first byte of each input picks the piece size.
    inputs.push_back("\x07" "D249800A18653039\nD249800A18653039\n");
    inputs.push_back(std::string(1, '\0') + RdsGroupWriter()
                                  .Group(RdsGroupWriter::ServiceInfoLocationTable(pi, 1))
                                  .Groups(RdsGroupWriter::MultiGroup(pi, {3, 1, 2, 77, 500, {{9, 2000}, {10, 1}, {11, 2}}}))
                                  .Str());
    inputs.push_back(std::string("\x0F") + std::string(4096, '\0'));
    inputs.push_back("\x03" + std::string(100000, 'F') + "\nD249800A18653039\r\n");
    std::mt19937 random(3);
    std::string noise(65536, '\0');
    for (char& c : noise) c = "0123456789abcdefABCDEF\n\r G"[random() % 27];
    inputs.push_back(noise);
    return inputs;
}

}  // namespace

TEST(RdsDecoderFuzzCorpusTest, CorpusReplaysThroughTheFuzzEntry) {
    TempDeviceRoot root;
    root.MakeDirectory(L"\\corpus");
    const std::vector<std::string> corpus = Corpus();
    for (size_t i = 0; i < corpus.size(); ++i)
        root.WriteFile(L"\\corpus\\seed" + std::to_wstring(i), corpus[i]);

    platform::FindData entry;
    auto find = platform::FindHandle::First(L"\\corpus\\*", &entry);
    ASSERT_NE(find, nullptr);
    size_t replayed = 0;
    do {
        const std::vector<uint8_t> input = root.ReadFile(L"\\corpus\\" + entry.name);
        EXPECT_EQ(LLVMFuzzerTestOneInput(input.data(), input.size()), 0) << std::string(entry.name.begin(), entry.name.end());
        ++replayed;
    } while (find->Next(&entry));
    EXPECT_EQ(replayed, corpus.size());
}
