/*
 * Reads the clock format setting and formats times for the formatters.
 */
#include "app/formatters/status/TimeTexts.h"

#include <array>

#include "foundation/settings/SettingsStore.h"
#include "libs/hwabstraction/CNavTime.h"

namespace {
constexpr wchar_t kTimeFormatPath[] = L"/Settings/TimeFormat";
constexpr size_t kTimeBufferLength = 255;
}  // namespace

int ReadTimeFormat(bool cached) {
    int32_t value = 0;
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    // Without a settings store the answer is 0, the same as for a missing entry.
    if (!store) return 0;
    bool found = cached ? store->GetCachedInt(SettingsStore::kUserSettings, kTimeFormatPath, value)
                        : store->GetInt(SettingsStore::kUserSettings, kTimeFormatPath, value);
    // The value counts only if the read succeeded, whatever a failed read left in it.
    return found ? value : 0;
}

std::wstring FormatNavTime(const CNavTime& time, const wchar_t* pattern) {
    std::array<wchar_t, kTimeBufferLength> buffer{};
    // A failed Format gives an empty string, and the buffer is not read.
    if (!time.Format(buffer.data(), buffer.size(), pattern)) return {};
    return buffer.data();
}
