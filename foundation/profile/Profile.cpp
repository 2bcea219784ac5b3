#include "foundation/profile/Profile.h"

#include <charconv>
#include <cwchar>
#include <iterator>
#include <system_error>

#include "foundation/profile/DirectProfileFile.h"
#include "foundation/profile/ProfileFile.h"
#include "foundation/profile/ProfileLock.h"
#include "foundation/threads/RecursiveLock.h"

namespace {

constexpr size_t kFloatTextChars = 64;

std::wstring ReadString(const std::wstring& section, const std::wstring& key, const std::wstring& file,
                        const wchar_t* defaultValue, bool direct) {
    if (direct) {
        RecursiveLockGuard guard(ProfileDirectLock());
        DirectProfileFile profile(file, section);
        return profile.GetString(key.c_str(), defaultValue);
    }
    RecursiveLockGuard guard(ProfileLock());
    ProfileFile profile(file, section);
    return profile.GetString(key.c_str(), defaultValue);
}

double ReadDouble(const std::wstring& section, const std::wstring& key, const std::wstring& file,
                  double defaultValue, bool direct) {
    // Read with an empty default, so that an empty or missing value gives the caller's.
    const std::wstring text = ReadString(section, key, file, L"", direct);
    double value = 0;
    if (text.empty() || !ScanProfileDouble(text, value)) return defaultValue;
    return value;
}

}  // namespace

bool ScanProfileDouble(const std::wstring& text, double& value) {
    const wchar_t* begin = text.c_str();
    wchar_t* end = nullptr;
    const double parsed = std::wcstod(begin, &end);
    if (end == begin) return false;
    value = parsed;
    return true;
}

void ProfileGetString(std::wstring& out, const std::wstring& section, const std::wstring& key,
                      const std::wstring& file, const wchar_t* defaultValue) {
    out = ReadString(section, key, file, defaultValue, false);
}

int32_t ProfileGetInt(const std::wstring& section, const std::wstring& key, const std::wstring& file,
                      int32_t defaultValue) {
    return ProfileGetIntEx(section, key, file, defaultValue, false);
}

float ProfileGetFloat(const std::wstring& section, const std::wstring& key, const std::wstring& file,
                      float defaultValue) {
    return static_cast<float>(ReadDouble(section, key, file, defaultValue, false));
}

double ProfileGetDouble(const std::wstring& section, const std::wstring& key, const std::wstring& file,
                        double defaultValue) {
    return ReadDouble(section, key, file, defaultValue, false);
}

bool ProfileSetString(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                      const std::wstring& file) {
    RecursiveLockGuard guard(ProfileLock());
    ProfileFile profile(file, section);
    return profile.SetString(key.c_str(), value.c_str());
}

bool ProfileSetInt(const std::wstring& section, const std::wstring& key, int32_t value, const std::wstring& file) {
    RecursiveLockGuard guard(ProfileLock());
    ProfileFile profile(file, section);
    return profile.SetInt(key.c_str(), value);
}

bool ProfileSetFloat(const std::wstring& section, const std::wstring& key, float value, const std::wstring& file) {
    // "%f": six decimals, every integer digit. The largest float needs 47 characters, far
    // past the 32 that the device's buffer held.
    char text[kFloatTextChars];
    const std::to_chars_result formatted =
        std::to_chars(std::begin(text), std::end(text), static_cast<double>(value), std::chars_format::fixed, 6);
    if (formatted.ec != std::errc()) return false;
    return ProfileSetString(section, key, std::wstring(text, formatted.ptr), file);
}

int32_t ProfileGetIntEx(const std::wstring& section, const std::wstring& key, const std::wstring& file,
                        int32_t defaultValue, bool direct) {
    if (direct) {
        RecursiveLockGuard guard(ProfileDirectLock());
        DirectProfileFile profile(file, section);
        return profile.GetInt(key.c_str(), defaultValue);
    }
    RecursiveLockGuard guard(ProfileLock());
    ProfileFile profile(file, section);
    return profile.GetInt(key.c_str(), defaultValue);
}

void ProfileGetStringEx(std::wstring& out, const std::wstring& section, const std::wstring& key,
                        const std::wstring& file, const wchar_t* defaultValue, bool direct) {
    out = ReadString(section, key, file, defaultValue, direct);
}

double ProfileGetDoubleEx(const std::wstring& section, const std::wstring& key, const std::wstring& file,
                          double defaultValue, bool direct) {
    return ReadDouble(section, key, file, defaultValue, direct);
}
