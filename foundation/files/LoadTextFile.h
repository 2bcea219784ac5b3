#pragma once
// Whole-file reading of text: from the plain file system, or from the mounted archives
// when no plain file of that path exists, decoded by its byte-order mark.
#include <string>

// False when the file cannot be opened or read whole; out is empty then.
[[nodiscard]] bool ReadPlainFileBytes(const std::wstring& path, std::string& out);
[[nodiscard]] bool ReadArchiveFileBytes(const std::wstring& path, std::string& out);
// A plain file first, else an archive entry.
[[nodiscard]] bool ReadFileBytes(const std::wstring& path, std::string& out);

// A UTF-8 mark (or utf8Default) selects UTF-8, a UTF-16 mark (even length) 16-bit text,
// anything else the device's code page. Empty for invalid UTF-8 lead bytes.
std::wstring DecodeTextBytes(const std::string& bytes, bool utf8Default);

// The whole file as text; empty on any failure.
std::wstring LoadTextFile(const std::wstring& path, bool utf8Default);
