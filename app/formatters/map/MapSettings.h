#pragma once
// The map screen's reads of the user settings: the value, or the fallback when the key or
// the store is missing.
#include <cstdint>

bool UserSettingBool(const wchar_t* key, bool fallback);
int32_t UserSettingInt(const wchar_t* key, int32_t fallback);
