// Loading the positioning configuration: PosSysConfig::Load, which reads about sixty keys
// one by one through the profile functions (each checks the file's size and time, then looks
// the key up in the parsed file), next to inih parsing the same file once into a map. Two files: a typical "spgps.ini" (about 1 KB) and one of
// 50 KB whose sentence-format sections come before the positioning sections. Rows
// "<file>/PosSysConfig" and "<file>/inih" follow each other.
#include <benchmark/benchmark.h>
#include <ini.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/positioning/configservice/PosSysConfig.h"
#include "platform/files/DevicePath.h"
#include "platform/process/ProgramPath.h"

namespace {

// Times two readers on the same ini text, once with a small file and once with a large one. SetUp
// writes both files a single time per process into a new temporary folder and makes that folder
// the device root, so it has to run before either reader opens a file. LoadWithService keeps one
// config object and loads into it again in each iteration. ParseWithInih starts from an empty map
// each time, so its figure includes building and freeing that map.
constexpr size_t kLargeBytes = 50 * 1024;

const char kTypical[] =
    "[PosSys]\r\nIni=spgps.ini\r\nPositioner=Default Positioner\r\nMapMatcher=Default MapMatcher\r\n"
    "Simulation=Default Simulation\r\nSensor1=Default Sensor Gps\r\n"
    "[Default Positioner]\r\nMatchedPositionLog1=GPRMC,utctime,,latitude,ns,longitude,ew,speed,course,,,,,\r\n"
    "[Default MapMatcher]\r\nIgnoreOneWay=0\r\nGpsMode=1\r\n"
    "[Default Simulation]\r\nSpeed=1.000000\r\n"
    "[Default Sensor Gps]\r\nDataType=GPS\r\nParser=Default Sensor Gps Parser\r\n"
    "Connection=Default Sensor Gps Serial\r\n"
    "[Default Sensor Gps Parser]\r\nParserFormat1=NMEA\r\nStartDelimiter=$\r\nEndDelimiter=^0D^0A\r\n"
    "ChecksumDelimiter=*\r\nFieldDelimiter=,\r\nAutoDetectEnabled=1\r\nAutoDetectTimeout=60\r\n"
    "Input1=GPGGA,utctime,latitude,ns,longitude,ew,quality,satellites,hdop,altitude,,,,,\r\n"
    "Input2=GPVTG,course,,,,,,speed,\r\n"
    "[Default Sensor Gps Serial]\r\nConnectionType=1\r\nPort=1\r\nBaudRate=4800\r\nTimeOut=1\r\nReadMode=1\r\n"
    "[Snaping]\r\nMaxDistance=40\r\nMaxAngle=45\r\n";

struct Files {
    std::string root;
    std::string typical;  // Linux paths
    std::string large;
};

// Numbered filler sections are added until they and kTypical together reach 50 KB. The text ends
// at most one byte short of that, because sizeof also counts the terminating zero, and less than
// one section over it.
std::string LargeText() {
    std::string text;
    for (int n = 0; text.size() + sizeof kTypical < kLargeBytes; ++n) {
        text += "[Format " + std::to_string(n) + "]\r\nType=NMEA\r\nInput1=GPRMC,utctime,,latitude,ns,longitude\r\n";
        text += "Multiplier1=1.0\r\nOffset1=0\r\nInit1=$PSRF100,1,4800,8,1,0*0E\r\n";
    }
    return text + kTypical;
}

const Files& SetUp() {
    static const Files files = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "qelmo-bench-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so from here on pattern holds the real
        // folder name.
        if (!::mkdtemp(pattern.data())) std::abort();
        platform::SetDeviceRoot(pattern);
        platform::SetProgramDevicePath(L"\\qelmo.exe");
        Files result{pattern, pattern + "/spgps.ini", pattern + "/large.ini"};
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before a benchmark reads them.
        std::ofstream(result.typical, std::ios::binary) << kTypical;
        std::ofstream(result.large, std::ios::binary) << LargeText();
        return result;
    }();
    return files;
}

void LoadWithService(benchmark::State& state, const wchar_t* file) {
    // Called for its side effects, the device root and the files, and kept outside the timed loop.
    SetUp();
    quor::RefCntPtr<PosSysConfig> config = CreatePosSysConfig();
    for (auto _ : state) benchmark::DoNotOptimize(config->Load(file, L"PosSys"));
}

// inih calls this for each key it reads; returning 0 would report an error. Section and key are
// joined by a newline, which neither can contain as the parser works line by line, so two
// different pairs cannot collide.
int Collect(void* user, const char* section, const char* key, const char* value) {
    auto& values = *static_cast<std::map<std::string, std::string>*>(user);
    values[std::string(section) + '\n' + key] = value;
    return 1;
}

void ParseWithInih(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        std::map<std::string, std::string> values;
        if (ini_parse(path.c_str(), &Collect, &values) != 0) state.SkipWithError("inih failed");
        benchmark::DoNotOptimize(values);
    }
}

void Typical_PosSysConfig(benchmark::State& state) { LoadWithService(state, L"spgps.ini"); }
void Typical_inih(benchmark::State& state) { ParseWithInih(state, SetUp().typical); }
void Large50KB_PosSysConfig(benchmark::State& state) { LoadWithService(state, L"\\large.ini"); }
void Large50KB_inih(benchmark::State& state) { ParseWithInih(state, SetUp().large); }

}  // namespace

BENCHMARK(Typical_PosSysConfig)->Name("Typical/PosSysConfig");
BENCHMARK(Typical_inih)->Name("Typical/inih");
BENCHMARK(Large50KB_PosSysConfig)->Name("Large50KB/PosSysConfig");
BENCHMARK(Large50KB_inih)->Name("Large50KB/inih");
