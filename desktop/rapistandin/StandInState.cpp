#include "desktop/rapistandin/StandInState.h"

#include "platform/ErrorCodes.h"
#include "platform/files/DevicePath.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"
#include "platform/threads/Sync.h"

namespace rapistandin {

namespace {

thread_local uint32_t lastError = platform::kErrorSuccess;

// The device has no "." or ".." components; ".." would leave the device root.
bool HasDotComponent(const std::wstring& devicePath) {
    for (const std::wstring& part : platform::SplitDevicePath(devicePath)) {
        if (part == L"." || part == L"..") return true;
    }
    return false;
}

}  // namespace

State& TheState() {
    // Never destroyed: the copier's binding ends its connection from its own static
    // destructor, which may run after this library's.
    static State* const state = new State();
    return *state;
}

void SetError(uint32_t code) { lastError = code; }

uint32_t LastError() { return lastError; }

bool ToWide(const char16_t* text, std::wstring& out) {
    if (text == nullptr) return false;
    out = platform::Utf16ToWide(std::u16string(text));
    return true;
}

bool LinuxPathOf(const std::wstring& devicePath, std::string& out) {
    if (HasDotComponent(devicePath)) {
        SetError(platform::kErrorInvalidName);
        return false;
    }
    const std::optional<std::string> resolved = platform::ResolveDevicePath(devicePath);
    if (!resolved) {
        SetError(platform::GetLastError());
        return false;
    }
    out = *resolved;
    return true;
}

bool DevicePathOf(const char16_t* text, std::wstring& out) {
    if (!ToWide(text, out)) {
        SetError(platform::kErrorInvalidParameter);
        return false;
    }
    if (HasDotComponent(out)) {
        SetError(platform::kErrorInvalidName);
        return false;
    }
    return true;
}

int32_t Succeed() {
    SetError(platform::kErrorSuccess);
    return kTrue;
}

int32_t Fail(uint32_t code) {
    SetError(code);
    return kFalse;
}

bool ScriptedFailure(uint32_t& calls, uint32_t failAt) { return ++calls == failAt; }

}  // namespace rapistandin
