// libFuzzer entry for the texts the program takes from its start and its map data: the
// input's lines are the command line (a line per argument, up to an empty line), the
// environment ("NAME=value" lines up to an empty line; the lookup answers the variables
// named there), the serial port table, then two dotted map versions to compare. Options
// that parse are used as the start-up uses them (the audio output named, the program's
// device path). A port table that parses is set as the start-up sets it (its first port,
// into the registry's active drivers), the registry is read back from its file as the
// next start reads it, and the port must be found again with its friendly name, as the
// GPS port search finds it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/mapdb/functionality/MapVersion.h"
#include "platform/audio/AudioOutputOption.h"
#include "platform/process/ProgramPath.h"
#include "platform/registry/Registry.h"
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

// Every port is a few registry values, each saved whole, and taken out again: one port is
// enough (two halved the entry's rate).
constexpr size_t kMaxSetPorts = 1;

void UseSerialPorts(std::map<int, platform::SerialPortEntry> table) {
    static const std::string registryFolder = fuzzinput::MakeDeviceFolder("My Documents");
    (void)registryFolder;
    while (table.size() > kMaxSetPorts) table.erase(std::prev(table.end()));
    const bool saved = platform::SetSerialPortTable(table);
    if (!platform::ReloadRegistry()) std::abort();
    ComPortMap ports;
    EnumerateComPorts(ports);
    // What was saved comes back from the file as it was set.
    if (saved && ports.Entries().size() != table.size()) std::abort();
    for (const auto& [port, entry] : table) {
        const auto found = ports.Entries().find(port);
        if (saved && (found == ports.Entries().end() || found->second.friendlyName != entry.friendlyName)) std::abort();
    }
    for (ports.Rewind(); ports.GetPort() >= 0; (void)ports.Next()) {
        (void)ports.GetFriendlyName();
        (void)platform::ResolveSerialDeviceName(L"COM" + std::to_wstring(ports.GetPort()) + L":");
        (void)platform::ResolveSerialDeviceName(L"com" + std::to_wstring(ports.GetPort()) + L":x");
    }
    (void)platform::SetSerialPortTable({});
}

}  // namespace

// What the start-up does with options that parsed, short of opening devices.
void UseOptions(const platform::host::HostOptions& options) {
    platform::AudioOutputOption audio;
    (void)platform::ParseAudioOutputOption(options.audio, audio);
    platform::SetProgramDevicePath(Widen(options.module));
    (void)platform::GetProgramDevicePath();
    platform::SetProgramDevicePath(L"");
    std::map<int, platform::SerialPortEntry> table;
    (void)platform::ParseSerialPortTable(options.serialPorts, table);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments = {"qelmo"};
    for (std::string_view line = NextLine(rest); !line.empty() && arguments.size() < 64; line = NextLine(rest)) {
        arguments.emplace_back(line);
    }
    std::map<std::string, std::string, std::less<>> environment;
    for (std::string_view line = NextLine(rest); !line.empty(); line = NextLine(rest)) {
        const size_t equals = line.find('=');
        if (equals != std::string_view::npos) environment[std::string(line.substr(0, equals))] = line.substr(equals + 1);
    }
    const std::string ports(NextLine(rest));
    const std::wstring mapVersion = Widen(NextLine(rest));
    const std::wstring version = Widen(NextLine(rest));

    std::vector<const char*> argv;
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    platform::host::HostOptions options;
    std::string error;
    const auto lookup = [&](const char* name) -> std::optional<std::string> {
        const auto found = environment.find(std::string_view(name));
        if (found == environment.end()) return std::nullopt;
        return found->second;
    };
    if (platform::host::ParseHostOptions(static_cast<int>(argv.size()), argv.data(), lookup, options, error)) {
        UseOptions(options);
    }
    std::map<int, platform::SerialPortEntry> table;
    if (platform::ParseSerialPortTable(ports, table)) UseSerialPorts(std::move(table));
    (void)IsVersionAbove(mapVersion, version);
    (void)IsVersionAbove(version, mapVersion);
    return 0;
}
