#pragma once
// One value of one INI-style profile file per call. A file name without a backslash is
// taken from the program's folder. Plain reads come from the file's parsed copy in the
// ProfileCache, checked against the file's size and last-write time on every call; writes
// rewrite the file. Calls are serialised under ProfileLock, direct reads under
// ProfileDirectLock. Direct reads scan the file through the archive file layer on every
// call and so also reach files inside mounted archives.
#include <cstdint>
#include <string>

// The value, or the default (empty for a null default).
void ProfileGetString(std::wstring& out, const std::wstring& section, const std::wstring& key,
                      const std::wstring& file, const wchar_t* defaultValue);
// A C integer literal with automatic base ("0x10" is 16, "010" is 8), or the default.
int32_t ProfileGetInt(const std::wstring& section, const std::wstring& key, const std::wstring& file,
                      int32_t defaultValue);
// The value read as a number ("%f", "%lf"); the default when it is empty, missing or holds
// no number.
float ProfileGetFloat(const std::wstring& section, const std::wstring& key, const std::wstring& file,
                      float defaultValue);
double ProfileGetDouble(const std::wstring& section, const std::wstring& key, const std::wstring& file,
                        double defaultValue);

// True when the value was written. On failure the file is as it was.
[[nodiscard]] bool ProfileSetString(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                                    const std::wstring& file);
// Formatted "%d".
[[nodiscard]] bool ProfileSetInt(const std::wstring& section, const std::wstring& key, int32_t value,
                                 const std::wstring& file);
// Formatted "%f", the whole text however long it gets.
[[nodiscard]] bool ProfileSetFloat(const std::wstring& section, const std::wstring& key, float value,
                                   const std::wstring& file);

// Without the direct flag as the calls above; with it read directly.
int32_t ProfileGetIntEx(const std::wstring& section, const std::wstring& key, const std::wstring& file,
                        int32_t defaultValue, bool direct);
void ProfileGetStringEx(std::wstring& out, const std::wstring& section, const std::wstring& key,
                        const std::wstring& file, const wchar_t* defaultValue, bool direct);
double ProfileGetDoubleEx(const std::wstring& section, const std::wstring& key, const std::wstring& file,
                          double defaultValue, bool direct);

// "%lf" over the text: leading white space, then one number. False when none is there.
bool ScanProfileDouble(const std::wstring& text, double& value);
