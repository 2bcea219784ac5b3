#include "foundation/profile/DirectProfileFile.h"
#include "foundation/files/DataFileSelectors.h"

#include <vector>

#include "foundation/files/SfsFile.h"
#include "foundation/profile/ProfileFile.h"
#include "foundation/profile/ProfilePaths.h"
#include "foundation/profile/ProfileSyntax.h"
#include "foundation/sfs/SfsArchive.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr uint32_t kBlockBytes = 1024;
// A line feed after the CR belongs to the line end only when fewer bytes precede the CR.
constexpr uint32_t kLineFeedLimit = 1022;

// Lines read in blocks: each ends at its first CR, or is the whole block without one.
class HandleLines final : public ProfileLineSource {
public:
    explicit HandleLines(platform::Handle handle) : handle_(handle), block_(kBlockBytes) {}

    bool Rewind() override { return SFS_Seek(handle_, 0, nullptr, 0) == 0; }

    bool NextLine(std::wstring& line) override {
        const uint32_t start = SFS_Seek(handle_, 0, nullptr, 1);
        if (start == kSfsSeekFailed) return false;
        uint32_t got = 0;
        if (!SFS_Read(handle_, block_.data(), kBlockBytes, &got, nullptr) || got == 0) return false;
        uint32_t length = got;
        uint32_t next = got;
        for (uint32_t i = 0; i < got; ++i) {
            if (block_[i] != '\r') continue;
            length = i;
            // A lone CR is stepped over, so that it cannot hold the reader in place.
            next = i + 1;
            if (i < kLineFeedLimit && i + 1 < got && block_[i + 1] == '\n') next = i + 2;
            break;
        }
        if (SFS_Seek(handle_, static_cast<int32_t>(start + next), nullptr, 0) == kSfsSeekFailed) return false;
        line.clear();
        line.reserve(length);
        for (uint32_t i = 0; i < length; ++i) line.push_back(platform::Cp1252ToWideChar(block_[i]));
        return true;
    }

private:
    platform::Handle handle_;
    std::vector<uint8_t> block_;
};

}  // namespace

DirectProfileFile::DirectProfileFile(const std::wstring& fileName, const std::wstring& section)
    : section_(section), fileName_(MakeProgramRelativePath(fileName)) {}

DirectProfileFile::~DirectProfileFile() { SfsFile::CloseHandle(handle_); }

bool DirectProfileFile::FindValue(const wchar_t* key, std::wstring& value) {
    if (fileName_.empty() || key == nullptr) return false;
    if (handle_ == platform::kInvalidHandle &&
        !SfsFile::OpenHandle(handle_, fileName_, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess)) {
        return false;
    }
    HandleLines lines(handle_);
    return FindProfileValue(lines, section_, key, value);
}

std::wstring DirectProfileFile::GetString(const wchar_t* key, const wchar_t* defaultValue) {
    std::wstring value;
    if (FindValue(key, value)) return value;
    return defaultValue ? std::wstring(defaultValue) : std::wstring();
}

int32_t DirectProfileFile::GetInt(const wchar_t* key, int32_t defaultValue) {
    std::wstring value;
    if (!FindValue(key, value)) return defaultValue;
    return ParseProfileInt(value);
}
