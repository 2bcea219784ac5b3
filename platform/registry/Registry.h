#pragma once
// The device registry: hierarchical keys ("Time\Zone", case-insensitive) holding named
// values, one store for the process. It lives in kRegistryFile below the device root,
// is read on first use (and by ReloadRegistry) and saved whole after every change,
// through a temporary file renamed over the old one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry/RegistryData.h"

namespace platform {

inline constexpr wchar_t kRegistryFile[] = L"\\My Documents\\Registry.txt";

// False, with the store unchanged, when the change cannot be saved (no device root, a
// full disk) or the key path or name is empty.
[[nodiscard]] bool RegistrySetValue(const std::wstring& key, const std::wstring& name, const RegistryValue& value);
[[nodiscard]] bool RegistrySetString(const std::wstring& key, const std::wstring& name, const std::wstring& text);
[[nodiscard]] bool RegistrySetQword(const std::wstring& key, const std::wstring& name, uint64_t number);
[[nodiscard]] bool RegistrySetDword(const std::wstring& key, const std::wstring& name, uint32_t number);
// Makes the key (without values) when it is missing. True when it is there afterwards.
[[nodiscard]] bool RegistryCreateKey(const std::wstring& key);

std::optional<RegistryValue> RegistryGetValue(const std::wstring& key, const std::wstring& name);
// Empty when missing or of another type.
std::optional<std::wstring> RegistryGetString(const std::wstring& key, const std::wstring& name);
std::optional<uint64_t> RegistryGetNumber(const std::wstring& key, const std::wstring& name);

// False when the value or key was not there or the change cannot be saved.
[[nodiscard]] bool RegistryDeleteValue(const std::wstring& key, const std::wstring& name);
// Removes the key with every key below it.
[[nodiscard]] bool RegistryDeleteKey(const std::wstring& key);
// Names of the keys directly below `key` ("" for the top), in the store's order.
std::vector<std::wstring> RegistrySubKeys(const std::wstring& key);

// Drops the store and reads it again from the file below the current device root. A
// missing file gives an empty store. A damaged one also gives an empty store and false;
// it is first copied aside (kRegistryFile + ".bad") so that nothing in it is lost.
bool ReloadRegistry();

}  // namespace platform
