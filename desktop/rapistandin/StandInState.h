#pragma once
// What the stand-in keeps between calls, under its one lock: the script and counters, the
// start event, the open files and searches by handle, and the output blocks handed out.
// The last error is the calling thread's.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "desktop/rapistandin/StandInControl.h"
#include "desktop/remote/RapiTypes.h"

// The library's entry points: C linkage, the only symbols it exports.
#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace platform {
class File;
class FindHandle;
}  // namespace platform

namespace rapistandin {

struct OpenSearch {
    std::unique_ptr<platform::FindHandle> handle;
    std::wstring folder;  // device folder of the pattern, for the entries' attributes
};

struct State {
    std::mutex lock;
    Script script;
    Counters counters;
    uint32_t createCalls = 0;
    uint32_t writeCalls = 0;
    uint32_t deleteCalls = 0;
    std::unique_ptr<platform::Event> startEvent;
    uintptr_t nextHandle = 1;
    std::map<uintptr_t, std::unique_ptr<platform::File>> files;
    std::map<uintptr_t, OpenSearch> searches;
    std::set<void*> buffers;
};

State& TheState();
void SetError(uint32_t code);
uint32_t LastError();

// The path as a wide string; an empty optional-like false for null.
bool ToWide(const char16_t* text, std::wstring& out);
// The Linux path of an existing entry; false (last error set) otherwise or for a path with
// "." or ".." components, which the device does not have.
bool LinuxPathOf(const std::wstring& devicePath, std::string& out);
// A device path without "." or ".." components (the device has none; ".." would leave the
// device root); false (last error set) otherwise or for null.
bool DevicePathOf(const char16_t* text, std::wstring& out);
// The entry points' true and false, with the last error set.
inline constexpr int32_t kFalse = 0;
inline constexpr int32_t kTrue = 1;
int32_t Succeed();
int32_t Fail(uint32_t code);
// A counted call fails when the script says so.
bool ScriptedFailure(uint32_t& calls, uint32_t failAt);

}  // namespace rapistandin
