// libFuzzer entry for loading a hostile "spgps.ini": the input is the file's text. It is
// loaded by the configuration service, every default section is fetched, and the whole
// configuration is saved to a second file, so that every read style, kind and name rule
// meets lines of any length and content. A save rewrites the file once for every key, five
// times the cost of the rest: it runs for one input in kPosSysSaveEvery (by the input's
// length), so that the entry keeps to several hundred inputs a second.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/positioning/config/CanConnectionRecord.h"
#include "engine/positioning/config/ConnectionRecord.h"
#include "engine/positioning/config/MapMatcherRecord.h"
#include "engine/positioning/config/ParserRecord.h"
#include "engine/positioning/config/PositionerRecord.h"
#include "engine/positioning/config/SimulationRecord.h"
#include "engine/positioning/configservice/PosSysConfig.h"
#include "fuzz/FuzzInputFiles.h"
#include "platform/process/ProgramPath.h"

namespace {

constexpr size_t kPosSysSaveEvery = 4;

const std::string& ConfigRoot() {
    static const std::string root = [] {
        const std::string& made = fuzzinput::DeviceRoot();
        platform::SetProgramDevicePath(L"\\qelmo.exe");
        return made;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& root = ConfigRoot();
    fuzzinput::WriteHostFile(root + "/spgps.ini", data, size);
    std::filesystem::remove(root + "/out.ini");

    quor::RefCntPtr<PosSysConfig> config = CreatePosSysConfig();
    if (!config) return 0;
    (void)config->Load(L"spgps.ini", L"PosSys");
    PositionerRecord positioner(L"Default Positioner");
    MapMatcherRecord matcher(L"Default MapMatcher");
    SimulationRecord simulation(L"Default Simulation");
    ParserRecord parser(L"Default Sensor Gps Parser");
    SerialConnectionRecord serial(L"Default Sensor Gps Serial");
    CanConnectionRecord can(L"Default Sensor Gps Serial");
    for (ConfigRecord* record : std::initializer_list<ConfigRecord*>{&positioner, &matcher, &simulation, &parser,
                                                                      &serial, &can}) {
        (void)config->Get(*record);
        (void)config->Set(*record);
    }
    if (size % kPosSysSaveEvery == 0) (void)config->Save(L"\\out.ini", L"PosSys");
    return 0;
}
