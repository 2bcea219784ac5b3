/*
 * Cuts the application folder from a module path and reads the resource folder that a prefix file
 * may name, falling back to the folder given.
 */
#include "app/shell/ResourcePrefix.h"

#include "foundation/streams/CGUIFile.h"
#include "foundation/strings/CGUIString.h"

namespace {

constexpr size_t kMaxModulePath = 512;
constexpr uint32_t kPrefixLineBuffer = 255;
constexpr uint32_t kReadMode = 1;

}  // namespace

CGUIString ApplicationFolderOf(const std::wstring& modulePath) {
    const std::wstring path = modulePath.substr(0, kMaxModulePath);
    if (path.empty()) return CGUIString("");
    const size_t slash = path.find_last_of(L'\\');
    // "\Nav\app.exe" keeps 5 characters, "\Nav\"; "\app.exe" has its last backslash at 0 and keeps
    // "\", and "app.exe" keeps "a".
    const size_t length = slash == std::wstring::npos || slash == 0 ? 1 : slash + 1;
    return CGUIString(path.substr(0, length).c_str());
}

CGUIString ReadResourcePrefix(const CGUIString& folder, const CGUIString& name) {
    if (name.IsEmpty()) return folder;
    const CGUIString path = folder + name;
    // The file stream takes 8-bit device paths.
    CGUIFile file(path.ToLatin1Alloc().get(), kReadMode);
    if (!file.IsOpen()) return folder;
    char line[kPrefixLineBuffer] = {};
    file.ReadLine(line, kPrefixLineBuffer);
    return CGUIString(line, 0, CGUIString::kLatin1);
}
