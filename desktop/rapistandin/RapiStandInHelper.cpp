// The remote API's answer for the device-side helper library, which is never loaded or
// run: its one function is answered here, and only when the copier placed a file at the
// library's path. With it the output blocks, the store figures and the tests' control.
#include <sys/statvfs.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "desktop/rapistandin/StandInControl.h"
#include "desktop/rapistandin/StandInState.h"
#include "desktop/remote/RapiTypes.h"
#include "platform/ErrorCodes.h"
#include "platform/files/DevicePath.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

using namespace rapistandin;
using rapi::HResult;

namespace {

constexpr const char16_t* kFreeSpaceFunction = u"InvkFreeDiskSpace";

using Guard = std::lock_guard<std::mutex>;

// The free bytes for the folder; false when its storage cannot be asked.
bool FreeBytesOf(const State& state, const std::wstring& folder, uint64_t& out) {
    std::string linuxPath;
    if (!LinuxPathOf(folder, linuxPath)) return false;
    if (state.script.freeBytes >= 0) {
        out = static_cast<uint64_t>(state.script.freeBytes);
        return true;
    }
    struct statvfs storage {};
    if (::statvfs(linuxPath.c_str(), &storage) != 0) {
        SetError(platform::kErrorPathNotFound);
        return false;
    }
    out = static_cast<uint64_t>(storage.f_bavail) * storage.f_frsize;
    return true;
}

}  // namespace

STANDIN_EXPORT int32_t CeGetStoreInformation(rapi::StoreInformation* out) {
    if (out == nullptr) return Fail(platform::kErrorInvalidParameter);
    struct statvfs storage {};
    const std::string root = platform::GetDeviceRoot();
    if (root.empty() || ::statvfs(root.c_str(), &storage) != 0) return Fail(platform::kErrorPathNotFound);
    const auto clamp = [](uint64_t bytes) { return static_cast<uint32_t>(std::min<uint64_t>(bytes, 0xFFFFFFFFu)); };
    out->storeSize = clamp(static_cast<uint64_t>(storage.f_blocks) * storage.f_frsize);
    out->freeSize = clamp(static_cast<uint64_t>(storage.f_bavail) * storage.f_frsize);
    return Succeed();
}

STANDIN_EXPORT HResult CeRapiInvoke(const char16_t* library, const char16_t* function, uint32_t inSize,
                                    const uint8_t* in, uint32_t* outSize, uint8_t** out, void*, uint32_t) {
    if (outSize != nullptr) *outSize = 0;
    if (out != nullptr) *out = nullptr;
    State& state = TheState();
    Guard guard(state.lock);
    ++state.counters.invokeCalls;
    std::wstring libraryPath;
    if (function == nullptr || outSize == nullptr || out == nullptr || in == nullptr ||
        !DevicePathOf(library, libraryPath)) {
        SetError(platform::kErrorInvalidParameter);
        return rapi::kFail;
    }
    if (std::u16string(function) != kFreeSpaceFunction) {
        SetError(platform::kErrorNotSupported);
        return rapi::kFail;
    }
    // The helper must be where the copier put it; what it holds is never looked at.
    if (!platform::FileExists(libraryPath)) {
        SetError(platform::kErrorFileNotFound);
        return rapi::kFail;
    }
    const std::wstring folder = platform::Utf16LeZToWide(in, inSize);
    uint64_t freeBytes = 0;
    if (!FreeBytesOf(state, folder, freeBytes)) return rapi::kFail;
    const std::u16string digits = platform::WideToUtf16(std::to_wstring(freeBytes));
    const size_t bytes = (digits.size() + 1) * sizeof(char16_t);
    auto* block = static_cast<uint8_t*>(std::calloc(1, bytes));
    if (block == nullptr) {
        SetError(platform::kErrorNotEnoughMemory);
        return rapi::kFail;
    }
    for (size_t i = 0; i < digits.size(); ++i) {
        block[2 * i] = static_cast<uint8_t>(digits[i] & 0xFF);
        block[2 * i + 1] = static_cast<uint8_t>(digits[i] >> 8);
    }
    state.buffers.insert(block);
    *out = block;
    *outSize = static_cast<uint32_t>(bytes);
    SetError(platform::kErrorSuccess);
    return rapi::kOk;
}

STANDIN_EXPORT HResult CeRapiFreeBuffer(void* buffer) {
    if (buffer == nullptr) return rapi::kOk;
    State& state = TheState();
    Guard guard(state.lock);
    // Only what this library handed out is freed.
    if (state.buffers.erase(buffer) == 0) return rapi::kFail;
    std::free(buffer);
    return rapi::kOk;
}

STANDIN_EXPORT int32_t QelmoRapiStandInControl(const Script* script, Counters* counters) {
    State& state = TheState();
    Guard guard(state.lock);
    if (script != nullptr) {
        state.script = *script;
        state.counters = Counters();
        state.createCalls = state.writeCalls = state.deleteCalls = 0;
    }
    if (counters != nullptr) {
        *counters = state.counters;
        counters->openHandles = static_cast<uint32_t>(state.files.size() + state.searches.size());
        counters->buffersOut = static_cast<uint32_t>(state.buffers.size());
    }
    return 0;
}
