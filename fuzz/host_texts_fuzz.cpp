// libFuzzer entry for the texts the program takes from its start and its map data: the
// input's lines are the command line (a line per argument, up to an empty line), then the
// serial port table, then two dotted map versions to compare. Switches also come from the
// environment lookup, which answers every variable with the port table line. A port table
// that parses is then set as the start-up sets it (its first ports, into the registry's
// active drivers), and the ports are found again as the GPS port search finds them.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/mapdb/functionality/MapVersion.h"
#include "engine/positioning/ports/ComPortMap.h"
#include "fuzz/FuzzInputFiles.h"
#include "platform/host/HostOptions.h"
#include "platform/serial/SerialPortTable.h"

namespace {

std::string_view NextLine(std::string_view& rest) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return line;
}

std::wstring Widen(std::string_view text) { return std::wstring(text.begin(), text.end()); }

// Every port is a few registry values, each saved whole: a few ports are enough.
constexpr size_t kMaxSetPorts = 2;

void UseSerialPorts(std::map<int, platform::SerialPortEntry> table) {
    static const std::string registryFolder = fuzzinput::MakeDeviceFolder("My Documents");
    (void)registryFolder;
    while (table.size() > kMaxSetPorts) table.erase(std::prev(table.end()));
    (void)platform::SetSerialPortTable(table);
    ComPortMap ports;
    EnumerateComPorts(ports);
    for (ports.Rewind(); ports.GetPort() >= 0; (void)ports.Next()) {
        (void)ports.GetFriendlyName();
        (void)platform::ResolveSerialDeviceName(L"COM" + std::to_wstring(ports.GetPort()) + L":");
        (void)platform::ResolveSerialDeviceName(L"com" + std::to_wstring(ports.GetPort()) + L":x");
    }
    (void)platform::SetSerialPortTable({});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments = {"qelmo"};
    for (std::string_view line = NextLine(rest); !line.empty() && arguments.size() < 64; line = NextLine(rest)) {
        arguments.emplace_back(line);
    }
    const std::string ports(NextLine(rest));
    const std::wstring mapVersion = Widen(NextLine(rest));
    const std::wstring version = Widen(NextLine(rest));

    std::vector<const char*> argv;
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    platform::host::HostOptions options;
    std::string error;
    (void)platform::host::ParseHostOptions(static_cast<int>(argv.size()), argv.data(),
                                           [&](const char*) { return std::optional<std::string>(ports); }, options,
                                           error);
    std::map<int, platform::SerialPortEntry> table;
    if (platform::ParseSerialPortTable(ports, table)) UseSerialPorts(std::move(table));
    (void)IsVersionAbove(mapVersion, version);
    (void)IsVersionAbove(version, mapVersion);
    return 0;
}
