// Packed id lists of the street files: decoding every list of a 32 KB page, and finding a key
// with its parallel value, against the same ids and parallel values stored as plain LEB128
// varints (count, first value, differences), the simplest compact form a map compiler would
// pick instead. The packed lists are read through the paged list reader, as the queries do.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "engine/addressdb/streets/PackedIdList.h"
#include "foundation/files/PagedDataFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/PackedIdListWriter.h"
#include "tests/support/writers/StreetListWriter.h"

namespace {

// Created at namespace scope, so it exists before a benchmark calls Lists() and opens the page
// file.
SfsModuleInit s_sfsModuleInit;

constexpr size_t kListLength = 12;

// offsets[i], varintOffsets[i] and keys[i] all belong to the same list i, so the three vectors
// must grow together.
struct StreetLists {
    std::vector<uint32_t> offsets;         // packed records in the page
    std::vector<size_t> varintOffsets;     // the same lists as varints
    std::vector<uint8_t> varints;
    std::vector<uint32_t> keys;            // a member of each list
    PagedDataFile reader;
};

// Writes seven bits at a time, lowest first, with the high bit set on every byte but the last. 300
// becomes 0xAC 0x02: the cast cuts 300 | 0x80 down to 0xAC, and 300 >> 7 leaves 2. Zero still
// takes one byte.
void PutVarint(std::vector<uint8_t>& out, uint32_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
}

// Leaves p on the byte after the value, so calls can be chained through a list. p must stand at
// the start of a complete varint, since only a byte without the high bit ends the loop. 0xAC 0x02
// gives 44 | (2 << 7) = 300.
uint32_t GetVarint(const uint8_t*& p) {
    uint32_t value = 0;
    for (int shift = 0;; shift += 7) {
        const uint8_t byte = *p++;
        value |= static_cast<uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return value;
    }
}

StreetLists& Lists() {
    static StreetLists lists;
    // Initialising this static runs the lambda on the first call, so later calls return the
    // finished lists without building them again.
    static const bool built = [](StreetLists* made) {
        const std::string root = benchfiles::MakeDeviceRoot();
        // The fixed seed gives the same lists and keys in each run. Adding or moving a random()
        // call changes all data drawn after it.
        std::mt19937 random(7);
        testsupport::StreetListWriter writer;
        for (;;) {
            std::vector<uint32_t> ids(kListLength);
            std::vector<uint32_t> parallel(kListLength);
            uint32_t id = random() % 100000;
            for (size_t i = 0; i < kListLength; ++i) {
                // Differences lie between 1 and 200, so ids rise strictly, without duplicates, and
                // a difference fits in one byte. The first id is at most 100,199, which fits in
                // three bytes. Wider ranges here need wider fields below.
                id += 1 + random() % 200;
                ids[i] = id;
                parallel[i] = random() % 1000000;
            }
            testsupport::PackedIdList list = testsupport::RunningIdList(ids);
            list.countWidth = 1;
            list.baseWidth = 3;
            list.deltaWidth = 1;
            const std::vector<uint8_t> record =
                testsupport::WithParallel(list, testsupport::ChainedParallelList(parallel));
            const uint32_t at = writer.Add(record);
            // The record that crosses the page end is already in the writer, but the loop stops
            // before noting its offset, key or varints. Thus the measured lists lie wholly within
            // the first page and the vectors stay equally long.
            if (at + record.size() > testsupport::StreetListWriter::kPageSize) break;
            made->offsets.push_back(at);
            // Taken from the list itself, so both find benchmarks look for a key that exists.
            made->keys.push_back(ids[random() % kListLength]);
            made->varintOffsets.push_back(made->varints.size());
            PutVarint(made->varints, kListLength);
            PutVarint(made->varints, ids[0]);
            // Ids 100, 150, 170 are stored as 100, 50, 20. The parallel values follow as they are,
            // without a count of their own, because there is one for each id.
            for (size_t i = 1; i < kListLength; ++i) PutVarint(made->varints, ids[i] - ids[i - 1]);
            for (uint32_t value : parallel) PutVarint(made->varints, value);
        }
        benchfiles::WriteBytes(root + "/Cross.lst", writer.Build());
        // The same file that was just written under the host root, now named by its device path.
        if (!made->reader.Open(L"\\Cross.lst")) throw std::runtime_error("cannot open the list file");
        return true;
    }(&lists);
    (void)built;
    return lists;
}

void BM_PackedDecode(benchmark::State& state) {
    StreetLists& lists = Lists();
    std::vector<uint32_t> values;
    for (auto _ : state) {
        uint64_t sum = 0;
        for (uint32_t at : lists.offsets) {
            if (!DecodeCrossings(lists.reader, at, values)) state.SkipWithError("decode failed");
            // Using the last decoded value ties the sum to the decoding, so the work cannot be
            // dropped.
            sum += values.back();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lists.offsets.size() * kListLength));
}

void BM_VarintDecode(benchmark::State& state) {
    StreetLists& lists = Lists();
    std::vector<uint32_t> values;
    for (auto _ : state) {
        uint64_t sum = 0;
        for (size_t at : lists.varintOffsets) {
            const uint8_t* p = lists.varints.data() + at;
            const uint32_t count = GetVarint(p);
            values.clear();
            uint32_t value = GetVarint(p);
            values.push_back(value);
            // The assignment inside the call keeps the running sum: 100, then 100 + 50 = 150.
            // Reading stops after the ids, and the parallel values behind them are left alone.
            for (uint32_t i = 1; i < count; ++i) values.push_back(value += GetVarint(p));
            sum += values.back();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lists.offsets.size() * kListLength));
}

void BM_PackedFind(benchmark::State& state) {
    StreetLists& lists = Lists();
    for (auto _ : state) {
        uint64_t sum = 0;
        for (size_t i = 0; i < lists.offsets.size(); ++i) {
            uint32_t value = 0;
            bool found = false;
            // The return value and found are tested separately, since a call that succeeds need
            // not have met the key.
            if (!FindInList(lists.reader, lists.offsets[i], lists.keys[i], value, found) || !found) {
                state.SkipWithError("key not found");
            }
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lists.offsets.size()));
}

void BM_VarintFind(benchmark::State& state) {
    StreetLists& lists = Lists();
    for (auto _ : state) {
        uint64_t sum = 0;
        for (size_t i = 0; i < lists.varintOffsets.size(); ++i) {
            const uint8_t* p = lists.varints.data() + lists.varintOffsets[i];
            const uint32_t count = GetVarint(p);
            uint32_t id = GetVarint(p);
            uint32_t position = 0;
            uint32_t read = 1;
            // position is the index of the id just read, and read is the number of ids consumed.
            // With ids 100, 150, 170 and key 150, one step ends at position 1 and read 2, leaving
            // one id to skip.
            while (id != lists.keys[i] && read < count) {
                id += GetVarint(p);
                position = read++;
            }
            // Skip the rest of the ids, then walk the parallel values to the position.
            for (; read < count; ++read) (void)GetVarint(p);
            uint32_t value = 0;
            // Varints differ in length, so the value at a position can be reached only by reading
            // those before it. Position 1 takes two reads and keeps the second.
            for (uint32_t j = 0; j <= position; ++j) value = GetVarint(p);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lists.offsets.size()));
}

BENCHMARK(BM_PackedDecode);
BENCHMARK(BM_VarintDecode);
BENCHMARK(BM_PackedFind);
BENCHMARK(BM_VarintFind);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"decode a page of id lists, packed vs varint", "BM_PackedDecode", "BM_VarintDecode"},
                                 {"key and parallel value, packed vs varint", "BM_PackedFind", "BM_VarintFind"}});
}
