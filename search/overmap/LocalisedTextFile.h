#pragma once
// The per-language text file "Lang_<n>.dat" of an overmap: a count, a table of
// (offset, length) pairs for texts 1 ... count, and the UTF-8 texts; little-endian 32-bit
// numbers throughout.
#include <cstdint>
#include <functional>
#include <string>

namespace localisedtexts {

inline constexpr wchar_t kFileNameFormat[] = L"Lang_%i.dat";
// Longer texts are taken as damage.
inline constexpr int32_t kMaxTextBytes = 65536;

// Reads exactly length bytes at the offset of the file; false otherwise.
using ReadAt = std::function<bool(void* buffer, uint32_t length, uint32_t offset)>;

// Text n (from 1) of a file of fileSize bytes. Empty for a number outside the table, a
// table or text that does not fit in the file, a failed read or text that is not UTF-8;
// the text ends at a zero byte, characters of four bytes and more are left out.
std::wstring ReadText(const ReadAt& read, uint64_t fileSize, int32_t n);

// The file name for a language.
std::wstring FileName(int32_t language);

}  // namespace localisedtexts
