// The name-search stage matchers over 100,000 Windows-1252 city and street names: every
// level and operation with keys of one to four words, in matches per second (the ratio
// table's "MB/s" columns read as millions of matches per second). At level 0 each
// operation stands beside what one would write without it: a plain std::search of the
// key in the name.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/mapdb/namematch/IStageMatcher.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/namematch/StageMatcherFactory.h"

namespace {

// Builds one list of pseudo-random names on first use and walks through it in a circle, one name
// per iteration, so that iterations per second are matches per second. BM_StageMatcher takes
// level, operation and word count from its arguments and runs one prepared matcher over the list.
// BM_PlainSearch runs a byte search over the same list with the raw key of the same index. main
// sets the level 0 runs beside the plain ones; levels 1 to 3 are registered too but get no row in
// the ratio table.
constexpr size_t kNames = 100000;

// Windows-1252: \xC4 Ä, \xD6 Ö, \xDC Ü, \xDF ß, \xE4 ä, \xF6 ö, \xFC ü, \xE9 é.
const char* const kCities[] = {"M\xFCnchen", "K\xF6ln", "D\xFCsseldorf", "N\xFCrnberg", "Frankfurt am Main",
                               "Bad Homburg vor der H\xF6he", "Freiburg im Breisgau", "G\xF6ttingen", "L\xFC" "beck",
                               "Saarbr\xFC" "cken", "Osnabr\xFC" "ck", "W\xFCrzburg", "Halle (Saale)", "Berlin",
                               "Hamburg", "Stra\xDF" "burg", "Gen\xE8ve", "Z\xFCrich", "\xD6hringen", "Esslingen"};
// A hex escape swallows every hex digit after it, so a literal is split where the next letter is
// one of a to f, as in "Br\xFC" "cken". "M\xFChlen" needs no split because h is not a hex digit.
const char* const kStreetHeads[] = {"Bahnhof", "Haupt", "Kirch", "Schul", "Garten", "M\xFChlen", "Linden",
                                    "Goethe", "Schiller", "Friedrich-Ebert-", "K\xF6nigs", "Rosen", "Berg",
                                    "Wald", "Am M\xFChlbach", "Br\xFC" "cken", "Markt", "Sch\xF6nbrunner"};
// Tails are appended directly to a head. The one with a leading space makes a separate word:
// "Bahnhof Stra\xDF" "e" beside "Bahnhofstra\xDF" "e".
const char* const kStreetTails[] = {"stra\xDF" "e", "weg", "platz", "gasse", "allee", " Stra\xDF" "e", "ring",
                                    "damm", "ufer", "steig"};

// The fixed seed gives the same list in every run of one build. Adding or removing a draw, or
// changing a table's size, changes the names and with them the timings.
std::vector<std::string> MakeNames() {
    std::mt19937 random(11);
    std::vector<std::string> names;
    names.reserve(kNames);
    for (size_t i = 0; i < kNames; ++i) {
        std::string name;
        // Four equally likely shapes: a city, a street, "Stra\xDF" "e am" with a street head, and
        // a city followed by a street.
        switch (random() % 4) {
            case 0: name = kCities[random() % std::size(kCities)]; break;
            case 1: name = std::string(kStreetHeads[random() % std::size(kStreetHeads)]) +
                           kStreetTails[random() % std::size(kStreetTails)];
                    break;
            case 2: name = std::string("Stra\xDF" "e am ") + kStreetHeads[random() % std::size(kStreetHeads)]; break;
            default: name = std::string(kCities[random() % std::size(kCities)]) + " " +
                            kStreetHeads[random() % std::size(kStreetHeads)] + kStreetTails[random() % std::size(kStreetTails)];
                     break;
        }
        // About one name in three ends in a number from 0 to 199, which gives the "12" of the
        // four-word key something to meet.
        if (random() % 3 == 0) name += " " + std::to_string(random() % 200);
        names.push_back(std::move(name));
    }
    return names;
}

// Both benchmarks call this before their timed loop, so building the list is not measured. The
// reference stays valid until the program ends.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = MakeNames();
    return names;
}

// Keys as typed on the device: capitals, transcribed umlauts.
const char* const kKeys[] = {"", "BAHNHOF", "BAHNHOF STR", "MUENCHEN BAHNHOF STR", "STR AM BAHNHOF 12"};
// The same keys as the name stores them, for the plain scan.
const char* const kRawKeys[] = {"", "Bahnhof", "Bahnhof Str", "M\xFCnchen Bahnhof", "Stra\xDF" "e am Bahnhof"};

void BM_StageMatcher(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const int operation = static_cast<int>(state.range(1));
    // The word count is used directly as the index into kKeys. Index 0 holds the empty key, and
    // the registration starts at 1.
    const auto words = static_cast<size_t>(state.range(2));
    // Created once per run, so the cost of preparing the key stays out of the result.
    const IStageMatcherPtr matcher = CreateStageMatcher(kKeys[words], level);
    const std::vector<std::string>& names = Names();
    ByteBitSet highlight;
    ByteBitSet next;
    size_t i = 0;
    int matches = 0;
    for (auto _ : state) {
        const std::string& name = names[i];
        // Wraps without a division: after index 99999 comes 0.
        i = i + 1 == names.size() ? 0 : i + 1;
        // Declared inside the loop so that every match starts from zeros. Operation 1 passes only
        // a, operation 2 a and b, operation 3 all three.
        int a = 0;
        int b = 0;
        int c = 0;
        int q = IStageMatcher::kNoMatch;
        // The case numbers have to keep the order of the operations table in main, which labels
        // the rows by the same index.
        switch (operation) {
            case 0: q = matcher->MatchPrefix(name, &highlight, &next); break;
            case 1: q = matcher->MatchWordStart(name, a, &highlight, &next); break;
            case 2: q = matcher->MatchWordsAtWordStarts(name, a, b, &highlight, &next); break;
            default: q = matcher->MatchWordsAnywhere(name, a, b, c, &highlight, &next); break;
        }
        // Adds 1 for a match and 0 for kNoMatch, whatever the quality value is.
        matches += q != IStageMatcher::kNoMatch;
        benchmark::DoNotOptimize(q);
    }
    benchmark::DoNotOptimize(matches);
}
// 4 levels x 4 operations x 4 word counts make 64 runs, hence the short minimum time.
BENCHMARK(BM_StageMatcher)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2, 3}, {1, 2, 3, 4}})
    ->MinTime(0.05);

void BM_PlainSearch(benchmark::State& state) {
    const std::string key = kRawKeys[state.range(0)];
    const std::vector<std::string>& names = Names();
    size_t i = 0;
    int matches = 0;
    for (auto _ : state) {
        const std::string& name = names[i];
        i = i + 1 == names.size() ? 0 : i + 1;
        // Compares bytes exactly, with no folding of case or umlauts, which is why it needs the
        // raw keys. "Bahnhof Str" is found in "Bahnhof Stra\xDF" "e" but not in "Bahnhofstra\xDF"
        // "e".
        const bool found = std::search(name.begin(), name.end(), key.begin(), key.end()) != name.end();
        matches += found;
        benchmark::DoNotOptimize(found);
    }
    benchmark::DoNotOptimize(matches);
}
// Starts at 1 because std::search finds an empty key at the start of every name.
BENCHMARK(BM_PlainSearch)->DenseRange(1, 4)->MinTime(0.05);

}  // namespace

int main(int argc, char** argv) {
    const char* const operations[] = {"prefix", "word start", "words at starts", "words anywhere"};
    std::vector<bench::Comparison> comparisons;
    for (int op = 0; op < 4; ++op) {
        for (int words = 1; words <= 4; ++words) {
            // Sixteen rows. The plain search has no operation argument, so each of its four runs
            // is the counterpart of four matcher runs; operation 2 with 3 words is
            // BM_StageMatcher/0/2/3 beside BM_PlainSearch/3.
            comparisons.push_back({std::string("level 0 ") + operations[op] + ", " + std::to_string(words) + " words",
                                   "BM_StageMatcher/0/" + std::to_string(op) + "/" + std::to_string(words),
                                   "BM_PlainSearch/" + std::to_string(words)});
        }
    }
    return bench::RunWithRatios(argc, argv, comparisons);
}
