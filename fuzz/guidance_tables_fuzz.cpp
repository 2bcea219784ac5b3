// libFuzzer entry for a hostile set of guidance tables: the input holds the data files
// one after the other, separated by the byte 0x1E, in the order of kFiles; files the input
// does not reach are missing. A valid "Version.txt" is always there so that every table
// gets loaded, in both variants and in several columns, and the decision tables are asked.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/guidance/dataset/ZiduvavDataSet.h"
#include "engine/guidance/decisions/DecisionTable.h"
#include "platform/files/DevicePath.h"

namespace {

constexpr char kFileSeparator = '\x1E';
constexpr const char* kFiles[] = {
    "General.properties", "SOA.csv", "SpokenDistances.csv", "RouteNumbers.csv", "SOA_TTS.csv",
    "SOD.csv", "StreetDirection_TTS.csv", "DecisionTables.csv",
};

const std::string& GuidanceFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "qelmo-guidance-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        platform::SetDeviceRoot(pattern);
        std::filesystem::create_directories(pattern + "/Guidance");
        return pattern + "/Guidance/";
    }();
    return folder;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = GuidanceFolder();
    WriteFile(folder + "Version.txt", "6.2.16\r\n");
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (const char* name : kFiles) {
        if (rest.empty()) {
            std::filesystem::remove(folder + name);
            continue;
        }
        const size_t end = rest.find(kFileSeparator);
        WriteFile(folder + name, rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }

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
