// libFuzzer entry for a hostile set of guidance tables: the input is a file set
// (FuzzFileSet.h) of the guidance folder ("General.properties", the phrase tables and their
// "_TTS" variants, "SOD.csv", "StreetDirection_TTS.csv", "DecisionTables.csv"), loaded in
// both variants and in several columns; then the decision tables are asked.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/guidance/dataset/ZiduvavDataSet.h"
#include "engine/guidance/decisions/DecisionTable.h"
#include "fuzz/FuzzFileSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzzinput::UnpackFileSet("Guidance", data, size);
    // A valid version always, so that every table gets loaded.
    const std::string version = "6.2.16\r\n";
    fuzzinput::WriteDeviceFile("Guidance/Version.txt", reinterpret_cast<const uint8_t*>(version.data()), version.size());

    ZiduvavDataSet dataSet;
    std::wstring path = L"\\Guidance";
    for (int column : {0, 1, 21}) {
        ZiduvavSelectors selectors;
        selectors.language = column;
        selectors.profile = column;
        selectors.tts = column != 0;
        if (!dataSet.LoadFor(path, selectors)) return 0;
    }
    const std::shared_ptr<const DecisionTableList> tables = dataSet.DecisionTables();
    if (!tables) return 0;
    for (const DecisionTable& table : *tables) {
        GuidanceTextMap conditions;
        for (const std::wstring& condition : table.Conditions()) conditions[condition] = L"Left";
        (void)EvaluateDecisionTable(*tables, table.Name(), conditions);
    }
    return 0;
}
