#pragma once
// How XML files sit on disk, for every reader and writer of them (the encoding itself
// is fixed in foundation/FormatConstants.h). Written: UTF-8 without a byte-order mark.
// Read: UTF-8 with or without the mark, UTF-16 LE or BE with the mark, and any byte
// that is not part of valid UTF-8 as Windows-1252 (the device's code page, in which
// older files were written).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class XmlFileRead { Ok, CannotOpen, Empty };

XmlFileRead XmlReadTextFile(const std::wstring& path, std::wstring& text);
// The file's bytes as they are, followed by the string's terminator.
XmlFileRead XmlReadFileBytes(const std::wstring& path, std::string& bytes);
std::wstring XmlDecodeFileBytes(const uint8_t* bytes, size_t count);
// Where the UTF-8 text of a file's bytes starts (after a byte-order mark), or
// kXmlNotUtf8 when the bytes are UTF-16.
inline constexpr size_t kXmlNotUtf8 = static_cast<size_t>(-1);
size_t XmlUtf8TextStart(const uint8_t* bytes, size_t count);
std::string XmlEncodeFileText(std::wstring_view text);
// What every file starts with before its text (the byte-order mark, when one is written).
std::string XmlFileStart();

// Writes the text to a temporary file beside the target and renames it over the
// target, so that an interruption leaves either the old or the new file whole.
// False (target untouched, temporary removed) when any step fails.
bool XmlWriteTextFile(const std::wstring& path, std::wstring_view text);
// The same for a file's bytes as XmlFileStart and XmlOutput make them.
bool XmlWriteFileBytes(const std::wstring& path, const std::string& bytes);
// The temporary file XmlWriteTextFile writes before the rename.
std::wstring XmlTemporaryPath(const std::wstring& path);
// Renames source over target, replacing it.
bool XmlReplaceFile(const std::wstring& source, const std::wstring& target);

// Test seam: every rename of XmlReplaceFile goes through the hook while one is set
// (null restores the platform's rename).
using XmlRenameHook = bool (*)(const std::wstring& from, const std::wstring& to);
void SetXmlRenameHookForTesting(XmlRenameHook hook);
