#include "desktop/remote/DeviceHelper.h"

#include <array>
#include <limits>
#include <utility>

#include "desktop/remote/IRemoteApi.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr uint64_t kMaxFreeBytes = std::numeric_limits<uint64_t>::max();

// The found entry's name, up to its terminator inside the record.
std::wstring FoundName(const rapi::FindData& found) {
    size_t length = 0;
    while (length < rapi::kMaxPath && found.name[length] != u'\0') ++length;
    return platform::Utf16ToWide(std::u16string(found.name, length));
}

}  // namespace

DeviceHelper::DeviceHelper(IRemoteApi& api, std::wstring helperPath) : api_(api), helperPath_(std::move(helperPath)) {}

uint64_t DeviceHelper::ParseLeadingDigits(const uint8_t* text, uint32_t size) {
    if (text == nullptr) return 0;
    uint64_t value = 0;
    bool any = false;
    // Whole units only: a trailing odd byte is no character.
    for (uint32_t at = 0; at + 1 < size; at += 2) {
        const auto unit = static_cast<char16_t>(text[at] | (text[at + 1] << 8));
        if (unit < u'0' || unit > u'9') break;
        const auto digit = static_cast<uint64_t>(unit - u'0');
        if (value > (kMaxFreeBytes - digit) / 10) return 0;
        value = value * 10 + digit;
        any = true;
    }
    return any ? value : 0;
}

uint64_t DeviceHelper::GetFreeDiskSpace(const std::wstring& folder) {
    const std::u16string path = platform::WideToUtf16(folder);
    // The terminator must fit as well.
    if (path.size() * 2 + 2 > kFolderBlockSize) return 0;
    std::array<uint8_t, kFolderBlockSize> block{};
    for (size_t i = 0; i < path.size(); ++i) {
        block[2 * i] = static_cast<uint8_t>(path[i] & 0xFF);
        block[2 * i + 1] = static_cast<uint8_t>(path[i] >> 8);
    }
    uint32_t outSize = 0;
    uint8_t* out = nullptr;
    const rapi::HResult result =
        api_.Invoke(helperPath_, kFreeSpaceFunction, kFolderBlockSize, block.data(), &outSize, &out);
    if (result == rapi::kFail || out == nullptr) {
        // The reason is of no use to the copier; a block that came back anyway is given back.
        static_cast<void>(api_.GetLastError());
        if (out != nullptr) api_.FreeBuffer(out);
        return 0;
    }
    const uint64_t freeBytes = ParseLeadingDigits(out, outSize);
    api_.FreeBuffer(out);
    return freeBytes;
}

uint64_t DeviceHelper::GetRemoteFileSize(const std::wstring& path) {
    rapi::FindData found;
    const rapi::Handle search = api_.FindFirstFile(path, &found);
    if (search == rapi::InvalidHandle()) return 0;
    static_cast<void>(api_.FindClose(search));
    const rapi::Handle file =
        api_.CreateFile(path, rapi::kGenericRead, rapi::kShareRead, rapi::kOpenExisting, rapi::kAttributeNormal);
    if (file == rapi::InvalidHandle()) return 0;
    uint32_t high = 0;
    const uint32_t low = api_.GetFileSize(file, &high);
    // All bits of the low part set is a size only when no error came with it.
    const bool failed = low == rapi::kInvalidFileSize && api_.GetLastError() != 0;
    static_cast<void>(api_.CloseHandle(file));
    return failed ? 0 : (uint64_t{high} << 32) | low;
}

bool DeviceHelper::DeleteRemoteFiles(const std::wstring& pattern) {
    rapi::FindData found;
    const rapi::Handle search = api_.FindFirstFile(pattern, &found);
    if (search == rapi::InvalidHandle()) return false;
    const size_t separator = pattern.rfind(L'\\');
    const std::wstring folder = separator == std::wstring::npos ? std::wstring() : pattern.substr(0, separator + 1);
    bool deleted = false;
    do {
        const std::wstring path = folder + FoundName(found);
        // A read-only file would refuse the delete.
        static_cast<void>(api_.SetFileAttributes(path, rapi::kAttributeNormal));
        if (api_.DeleteFile(path)) deleted = true;
        found = rapi::FindData();
    } while (api_.FindNextFile(search, &found));
    static_cast<void>(api_.FindClose(search));
    return deleted;
}
