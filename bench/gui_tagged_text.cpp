// A 64 KB tagged-text GUI file of ints and strings read through the tagged-text stream
// reader (over a memory stream, the way the resource container hands entries out), beside
// the same elements parsed by a plain std::istringstream + strtol loop.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "foundation/streams/CGUIMemoryFile.h"
#include "gui/framework/CGUITaggedTextStreamReader.h"
#include "tests/support/writers/GuiStreamWriter.h"

namespace {

constexpr size_t kFileBytes = 64u << 10;

struct TaggedFile {
    std::string text;
    int pairs = 0;  // an int and a string each
};

const TaggedFile& File() {
    static const TaggedFile file = [] {
        testsupport::GuiStreamWriter w(testsupport::GuiStreamFormat::TaggedText);
        TaggedFile f;
        while (w.Bytes().size() < kFileBytes) {
            w.Int(f.pairs * 7919 - 500000, "ObjectID").String("Label " + std::to_string(f.pairs), {}, "Text");
            ++f.pairs;
        }
        f.text = w.Text();
        return f;
    }();
    return file;
}

void BM_TaggedTextReader(benchmark::State& state) {
    const TaggedFile& file = File();
    std::vector<uint8_t> bytes(file.text.begin(), file.text.end());
    (void)CGUITaggedTextStreamReader::CreateInstance();
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    int64_t sum = 0;
    for (auto _ : state) {
        CGUIMemoryFile stream(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead);
        reader.SetStream(&stream);
        for (int i = 0; i < file.pairs; ++i) {
            sum += reader.ReadInt();
            sum += static_cast<int64_t>(reader.ReadString().GetByteLength());
        }
        reader.ReleaseStream();
    }
    benchmark::DoNotOptimize(sum);
    CGUITaggedTextStreamReader::DeleteInstance();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_TaggedTextReader)->Unit(benchmark::kMicrosecond);

// The value text of the next element, as the reader takes it: skip to "<", past ">", the
// text up to "<", past ">".
bool NextValue(std::istringstream& in, std::string& tag, std::string& value) {
    std::getline(in, tag, '<');
    std::getline(in, tag, '>');
    std::getline(in, value, '<');
    return static_cast<bool>(std::getline(in, tag, '>'));
}

void BM_IstringstreamStrtol(benchmark::State& state) {
    const TaggedFile& file = File();
    int64_t sum = 0;
    std::string tag, value;
    for (auto _ : state) {
        std::istringstream in(file.text);
        for (int i = 0; i < file.pairs; ++i) {
            if (!NextValue(in, tag, value)) break;
            sum += std::strtol(value.c_str(), nullptr, 10);
            if (!NextValue(in, tag, value)) break;
            sum += static_cast<int64_t>(value.size());
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.text.size()));
}
BENCHMARK(BM_IstringstreamStrtol)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"tagged text 64 KB vs istringstream", "BM_TaggedTextReader", "BM_IstringstreamStrtol"}});
}
