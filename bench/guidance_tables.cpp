// Loading the guidance phrase tables (22 language columns, several hundred KB), from loose
// files and from the archive, next to a plain buffered std::ifstream parse of the same
// bytes into the same map; and one decision-table evaluation per junction.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <string>

#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "engine/guidance/dataset/ZiduvavDataSet.h"
#include "engine/guidance/decisions/DecisionTable.h"
#include "platform/text/TextConvert.h"
#include "tests/support/writers/GuidanceDataWriter.h"

namespace {

// Times ZiduvavDataSet loading three generated phrase tables, loose and archived, against a
// hand-written parse of the loose copies, plus single decision-table evaluations. Files() writes
// the input on its first call and gives each benchmark the same root folder, so it has to run
// before anything is mounted or opened. main pairs both loaders with the plain parse; the decision
// benchmark is registered without a partner.
constexpr size_t kColumns = 22;
// Counted from zero after the key: field 0 of a row is the key, so column 7 is field 8, the
// kColumn + 1 of the plain parse.
constexpr int kColumn = 7;
const char* const kPhraseFiles[] = {"SOA.csv", "SpokenDistances.csv", "RouteNumbers.csv"};

struct Setup {
    std::string root;
    GuidanceDataWriter writer;
    // Plain size of the three phrase files only. The archived run reports this figure too, not the
    // archive's size, so the byte rates compare directly.
    int64_t phraseBytes = 0;
};

const Setup& Files() {
    // The library may call a benchmark function several times to settle its iteration count; the
    // static keeps the files from being written again.
    static const Setup setup = [] {
        Setup s;
        s.root = benchfiles::MakeDeviceRoot();
        s.writer = GuidanceDataWriter::Sample();
        s.writer.SetFile("SOA.csv", "").AddGeneratedTable("SOA.csv", 600, kColumns, "Soa");
        s.writer.SetFile("SpokenDistances.csv", "").AddGeneratedTable("SpokenDistances.csv", 150, kColumns, "Dist");
        s.writer.SetFile("RouteNumbers.csv", "").AddGeneratedTable("RouteNumbers.csv", 100, kColumns, "Rn");
        std::filesystem::create_directories(s.root + "/Loose");
        std::filesystem::create_directories(s.root + "/Packed");
        for (const auto& [name, bytes] : s.writer.Files()) {
            std::ofstream(s.root + "/Loose/" + name, std::ios::binary) << bytes;
        }
        benchfiles::WriteBytes(s.root + "/Packed/Ziduvav.sfs", s.writer.BuildArchive());
        for (const char* name : kPhraseFiles) s.phraseBytes += static_cast<int64_t>(s.writer.Bytes(name).size());
        return s;
    }();
    return setup;
}

void LoadPhrases(benchmark::State& state, const wchar_t* mountPath) {
    const Setup& s = Files();
    ZiduvavDataSet data;
    std::wstring path = mountPath;
    data.Mount(path);
    for (auto _ : state) {
        data.LoadPhraseTables(kColumn, false);
        benchmark::DoNotOptimize(data.PhraseTexts()->size());
    }
    // The generated tables have 600 + 150 + 100 = 850 rows, so a smaller map holds less than one
    // text per row and its timing would not count.
    if (data.PhraseTexts()->size() < 850) state.SkipWithError("tables not loaded");
    state.SetBytesProcessed(state.iterations() * s.phraseBytes);
}

void BM_LoadPhraseTablesLoose(benchmark::State& state) { LoadPhrases(state, L"\\Loose"); }
void BM_LoadPhraseTablesArchived(benchmark::State& state) { LoadPhrases(state, L"\\Packed\\Ziduvav.sfs"); }

std::wstring Widen(const std::string& text) {
    std::wstring wide;
    wide.reserve(text.size());
    // Without the cast, a byte such as 0xE4 would be negative where char is signed and would not
    // reach the conversion as 228.
    for (char c : text) wide.push_back(platform::Cp1252ToWideChar(static_cast<uint8_t>(c)));
    return wide;
}

// The same grammar done the plain way: getline, strip CR, skip comments, split on ";".
void BM_IfstreamParse(benchmark::State& state) {
    const Setup& s = Files();
    for (auto _ : state) {
        std::map<std::wstring, std::wstring> texts;
        for (const char* name : kPhraseFiles) {
            std::ifstream in(s.root + "/Loose/" + name, std::ios::binary);
            std::string line;
            while (std::getline(in, line)) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.empty() || line[0] == '#' || line[0] == ';') continue;
                size_t start = 0;
                std::string key;
                std::string text;
                // Stops after field 8 or at the end of the line. For "a;b" (size 3) field 1 ends
                // at 3 and start becomes 4, which ends the loop; a closing ";" leaves start equal
                // to the size and yields one more, empty field. A row that is too short keeps its
                // key with an empty text.
                for (int field = 0; field <= kColumn + 1 && start <= line.size(); ++field) {
                    size_t end = line.find(';', start);
                    if (end == std::string::npos) end = line.size();
                    if (field == 0) key = line.substr(start, end - start);
                    if (field == kColumn + 1) text = line.substr(start, end - start);
                    start = end + 1;
                }
                // On a repeated key emplace keeps the first text.
                texts.emplace(Widen(key), Widen(text));
            }
        }
        benchmark::DoNotOptimize(texts.size());
    }
    state.SetBytesProcessed(state.iterations() * s.phraseBytes);
}

void BM_EvaluateDecisionTablePerJunction(benchmark::State& state) {
    GuidanceDataWriter w;
    const char* modules[] = {"T_Street", "Bifurcation", "HighwayCrossings1", "HighwayCrossings2", "LeavingHighway",
                             "Look_Like_Bifurcation", "Roundabouts", "UTurn", "Destination", "Geometric_Setting_1"};
    const char* values[] = {"Left", "Right", "StraightAhead", "SlightLeft", "SlightRight", "HardLeft", "HardRight"};
    for (const char* module : modules) {
        // Row order matters: the module name, then its condition columns, then 7 x 3 x 2 = 42
        // value rows, each ending in its result.
        w.AddFields("DecisionTables.csv", {"Module", module});
        w.AddFields("DecisionTables.csv", {"Condition", "Relative_Direction_Of_TS", "Kind_Of_TS", "ForkType"});
        for (const char* a : values) {
            for (const char* b : {"Highway", "Ramp", "Street"}) {
                for (const char* c : {"True", "False"}) {
                    w.AddFields("DecisionTables.csv", {"Value", a, b, c, std::string(module) + "_" + a});
                }
            }
        }
    }
    const Setup& s = Files();
    std::filesystem::create_directories(s.root + "/Dec");
    std::ofstream(s.root + "/Dec/DecisionTables.csv", std::ios::binary) << w.Bytes("DecisionTables.csv");
    DecisionTableList list;
    if (!ReadDecisionTables(DefaultDataFileFactory(), L"\\Dec\\", list)) state.SkipWithError("no tables");
    // Fits the 27th of the 42 rows: four directions of 6 rows, then the two Highway rows, come
    // before it. StreetType is not a condition column in these tables.
    const GuidanceTextMap request = {{L"Relative_Direction_Of_TS", L"SlightRight"},
                                     {L"Kind_Of_TS", L"Ramp"},
                                     {L"ForkType", L"True"},
                                     {L"StreetType", L"Highway"}};
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateDecisionTable(list, L"geometric_setting_1", request));
}

BENCHMARK(BM_LoadPhraseTablesLoose)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadPhraseTablesArchived)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IfstreamParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluateDecisionTablePerJunction);

}  // namespace

int main(int argc, char** argv) {
    // The strings must match the registered function names, so renaming a benchmark means changing
    // them here too.
    return bench::RunWithRatios(argc, argv,
                                {{"phrase tables 22 columns, loose", "BM_LoadPhraseTablesLoose", "BM_IfstreamParse"},
                                 {"phrase tables 22 columns, archived", "BM_LoadPhraseTablesArchived",
                                  "BM_IfstreamParse"}});
}
