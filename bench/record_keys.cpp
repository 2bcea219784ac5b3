// Record keys and collation: a key list's Compare of a name key (dictionary order, case
// ignored) per comparison against strncasecmp over the same field, a word-match scan of 1M names against strcasestr (which knows no accents or
// transcriptions), and AccentOrderCompare against ICU's collator on the same wide names.
#include <benchmark/benchmark.h>
#include <strings.h>
#include <unicode/ucol.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/mapdb/namematch/NameCollation.h"
#include "engine/mapdb/records/FsrKeyComparator.h"

namespace {

// Compares names from one table of about a million fixed-length records, through the project's
// comparators and through C library or ICU functions. Records builds the table on first use, and
// Key lays out a search name like a record with id 0, so that both hold the name at byte 4. The
// single comparisons cycle through the first 4096 entries, a power of two that lets a mask wrap
// the index, while the scans visit the whole table in each iteration. main pairs the rows by name,
// so its strings have to follow the function names.
constexpr size_t kNameLength = 32;
constexpr size_t kRecordLength = 4 + kNameLength;
constexpr size_t kRecords = 1 << 20;

// The bytes are Latin-1. The literal is split after \xDF because a hex escape takes in all hex
// digits that follow, and the e would become part of it; the h after \xFC is no hex digit.
const char* const kWords[] = {"Haupt", "Bahnhof", "Berg", "Linden", "Kirch", "Schul", "M\xFChlen", "Garten",
                              "Wald",  "Ring",    "Stra\xDF" "e", "Weg", "Platz", "Allee", "Ufer", "Dorf"};

// 1M records of (32-bit id, 32-byte name), names of two or three words.
const std::vector<uint8_t>& Records() {
    static const std::vector<uint8_t> records = [] {
        std::vector<uint8_t> bytes(kRecords * kRecordLength, 0);
        std::mt19937 random(7);
        for (size_t i = 0; i < kRecords; ++i) {
            uint8_t* r = bytes.data() + i * kRecordLength;
            const uint32_t id = static_cast<uint32_t>(i);
            std::memcpy(r, &id, 4);
            std::string name;
            const int words = 2 + static_cast<int>(random() % 2);
            for (int w = 0; w < words; ++w) name += kWords[random() % (sizeof kWords / sizeof *kWords)];
            // At most 31 bytes are copied into the zeroed field, so a terminator remains for
            // strcasestr and WideNames. Three words of seven letters make 21 bytes, so no name is
            // cut at present.
            std::memcpy(r + 4, name.data(), name.size() < kNameLength - 1 ? name.size() : kNameLength - 1);
        }
        return bytes;
    }();
    return records;
}

// The first entry covers the four id bytes at offset 0, the second the 32 name bytes at offset 4.
// BM_KeyListCompare passes the second alone, the word match passes both.
const RecordKeyField kKeys[] = {{4, 4, 0}, {9, kNameLength, 4}};

// The name must fit into the 32 bytes after the id, as its length is not checked here.
std::vector<uint8_t> Key(const char* name) {
    std::vector<uint8_t> key(kRecordLength, 0);
    std::memcpy(key.data() + 4, name, std::strlen(name));
    return key;
}

void BM_KeyListCompare(benchmark::State& state) {
    const auto& records = Records();
    auto list = FsrKeyComparator::Build(5, kKeys + 1, 1, true);
    const auto key = Key("Lindenweg");
    size_t i = 0;
    for (auto _ : state) {
        // Cycling through 4096 records keeps the data read to 147456 bytes. The strncasecmp row
        // takes the same records in the same order.
        const uint8_t* r = records.data() + (i++ & 4095) * kRecordLength;
        benchmark::DoNotOptimize(list->Compare(key.data(), kRecordLength, r, kRecordLength));
    }
}

// The plain alternative: the name bytes without regard to case, no accents or signs.
void BM_StrncasecmpCompare(benchmark::State& state) {
    const auto& records = Records();
    const auto key = Key("Lindenweg");
    size_t i = 0;
    for (auto _ : state) {
        const uint8_t* r = records.data() + (i++ & 4095) * kRecordLength;
        benchmark::DoNotOptimize(strncasecmp(reinterpret_cast<const char*>(key.data() + 4),
                                             reinterpret_cast<const char*>(r + 4), kNameLength));
    }
}

void BM_WordMatchScan(benchmark::State& state) {
    const auto& records = Records();
    auto list = FsrKeyComparator::BuildWordMatch(kKeys, 2);
    // Spelled with UE, while the table stores the single byte 0xFC; strcasestr below is given that
    // stored byte instead.
    const auto key = Key("MUEHLEN");
    for (auto _ : state) {
        size_t found = 0;
        for (size_t i = 0; i < kRecords; ++i) {
            found += list->Compare(key.data(), kRecordLength, records.data() + i * kRecordLength, kRecordLength) == 0;
        }
        benchmark::DoNotOptimize(found);
    }
    // Counts whole records, 36 bytes each, although the search is for a name. Both scans count
    // alike, so their rates compare.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(records.size()));
}

void BM_StrcasestrScan(benchmark::State& state) {
    const auto& records = Records();
    for (auto _ : state) {
        size_t found = 0;
        for (size_t i = 0; i < kRecords; ++i) {
            const char* name = reinterpret_cast<const char*>(records.data() + i * kRecordLength + 4);
            found += strcasestr(name, "M\xFChlen") != nullptr;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(records.size()));
}

std::vector<std::wstring> WideNames() {
    std::vector<std::wstring> names;
    const auto& records = Records();
    for (size_t i = 0; i < 4096; ++i) {
        const char* name = reinterpret_cast<const char*>(records.data() + i * kRecordLength + 4);
        std::wstring wide;
        // The step through uint8_t matters where char is signed: 0xFC would otherwise turn into a
        // negative value instead of code 252. Latin-1 codes equal the first 256 Unicode codes, so
        // no table is needed.
        for (const char* p = name; *p != 0; ++p) wide.push_back(static_cast<wchar_t>(static_cast<uint8_t>(*p)));
        names.push_back(wide);
    }
    return names;
}

void BM_AccentOrderCompare(benchmark::State& state) {
    const auto names = WideNames();
    size_t i = 0;
    for (auto _ : state) {
        const std::wstring& a = names[i & 4095];
        // 6 * i + 1 is odd, so the two indexes differ in each round and no entry meets itself; i =
        // 1 compares entries 1 and 8. The ICU row forms the same pairs.
        const std::wstring& b = names[(i * 7 + 1) & 4095];
        ++i;
        benchmark::DoNotOptimize(AccentOrderCompare(a.c_str(), b.c_str()));
    }
}

void BM_IcuStrcoll(benchmark::State& state) {
    const auto wide = WideNames();
    std::vector<std::u16string> names;
    // The codes are all below 256, so each fits one UTF-16 unit. The conversion stays outside the
    // timing.
    for (const std::wstring& w : wide) names.emplace_back(w.begin(), w.end());
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("de", &status);
    // A fallback to another locale is just a warning and passes this test; a real failure leaves
    // before the loop.
    if (U_FAILURE(status)) {
        state.SkipWithError("no collator");
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        const std::u16string& a = names[i & 4095];
        const std::u16string& b = names[(i * 7 + 1) & 4095];
        ++i;
        benchmark::DoNotOptimize(ucol_strcoll(collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                              static_cast<int32_t>(b.size())));
    }
    ucol_close(collator);
}

}  // namespace

BENCHMARK(BM_KeyListCompare);
BENCHMARK(BM_StrncasecmpCompare);
BENCHMARK(BM_WordMatchScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrcasestrScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccentOrderCompare);
BENCHMARK(BM_IcuStrcoll);

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"key list Compare vs strncasecmp", "BM_KeyListCompare", "BM_StrncasecmpCompare"},
                                 {"word-match scan vs strcasestr", "BM_WordMatchScan", "BM_StrcasestrScan"},
                                 {"AccentOrderCompare vs ucol_strcoll", "BM_AccentOrderCompare", "BM_IcuStrcoll"}});
}
