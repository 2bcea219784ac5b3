#include "foundation/profile/ProfileFile.h"

#include <climits>
#include <cstdio>
#include <cwchar>
#include <iterator>

#include "foundation/files/TextFile.h"
#include "foundation/profile/ProfileCache.h"
#include "foundation/profile/ProfilePaths.h"
#include "foundation/profile/ProfileSyntax.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"
#include "platform/time/Clock.h"

namespace {

constexpr wchar_t kTempPrefix[] = L"pro";
constexpr uint64_t kFileTimeUnitsPerSecond = 10000000;
constexpr uint32_t kTempNumberMask = 0xFFFFF;

class TextFileLines final : public ProfileLineSource {
public:
    explicit TextFileLines(TextFile& file) : file_(file) {}
    bool Rewind() override { return file_.Rewind(); }
    bool NextLine(std::wstring& line) override { return file_.ReadLine(line, kProfileLineChars); }

private:
    TextFile& file_;
};

// Lines of the old file with one line of push-back, for the rewrite.
class RewriteLines {
public:
    explicit RewriteLines(TextFile* file) : file_(file) {}
    bool Next(std::wstring& line) {
        if (held_) {
            held_ = false;
            line = std::move(heldLine_);
            return true;
        }
        return file_ != nullptr && file_->ReadLine(line, kProfileLineChars);
    }
    void PushBack(std::wstring line) {
        heldLine_ = std::move(line);
        held_ = true;
    }

private:
    TextFile* file_;
    std::wstring heldLine_;
    bool held_ = false;
};

std::wstring FolderOf(const std::wstring& path) {
    const size_t cut = path.find_last_of(L"\\/");
    return cut == std::wstring::npos ? std::wstring() : path.substr(0, cut);
}

}  // namespace

ProfileFile::ProfileFile(const std::wstring& fileName, const std::wstring& section)
    : section_(section), fileName_(MakeProgramRelativePath(fileName)) {}

ProfileFile::~ProfileFile() = default;

bool ProfileFile::FindValue(const wchar_t* key, std::wstring& value) {
    if (section_.empty() || key == nullptr) return false;
    switch (ProfileCache::Instance().Find(fileName_, section_, key, value)) {
        case ProfileCache::Result::Found:
            return true;
        case ProfileCache::Result::Missing:
            return false;
        case ProfileCache::Result::Unavailable:
            break;
    }
    if (!file_) file_ = TextFile::Open(fileName_, TextFile::Mode::Read);
    if (!file_) return false;
    TextFileLines lines(*file_);
    return FindProfileValue(lines, section_, key, value);
}

std::wstring ProfileFile::GetString(const wchar_t* key, const wchar_t* defaultValue) {
    std::wstring value;
    if (FindValue(key, value)) return value;
    return defaultValue ? std::wstring(defaultValue) : std::wstring();
}

int32_t ProfileFile::GetInt(const wchar_t* key, int32_t defaultValue) {
    std::wstring value;
    if (!FindValue(key, value)) return defaultValue;
    return ParseProfileInt(value);
}

bool ProfileFile::SetInt(const wchar_t* key, int32_t value) {
    return SetString(key, std::to_wstring(value).c_str());
}

bool ProfileFile::SetString(const wchar_t* key, const wchar_t* value) {
    if (key == nullptr || *key == 0 || section_.empty()) return false;
    const std::wstring newValue = value ? value : L"";
    file_.reset();
    // Forgotten before and after: a rewrite that fails half way may still have replaced it.
    ProfileCache::Instance().Forget(fileName_);
    struct ForgetAfter {
        const std::wstring& name;
        ~ForgetAfter() { ProfileCache::Instance().Forget(name); }
    } forgetAfter{fileName_};
    // A file that does not exist yet is written as an empty one.
    std::unique_ptr<TextFile> in = TextFile::Open(fileName_, TextFile::Mode::Read);
    // Beside the file, so that the rename below replaces it in one step.
    const std::wstring tempName = MakeTempFileName(FolderOf(fileName_), kTempPrefix);
    std::unique_ptr<TextFile> out = TextFile::Open(tempName, TextFile::Mode::Write);
    if (!out) return false;

    RewriteLines lines(in.get());
    std::wstring line;
    std::wstring name;
    bool found = false;
    while (!found && lines.Next(line)) {
        if (ParseProfileHeader(line, name)) {
            if (platform::EqualsNoCase(name, section_)) {
                found = true;
                break;
            }
            out->Write(L"[" + name + L"]\n");
        } else {
            out->Write(line);
        }
    }
    out->Write(L"[" + section_ + L"]\n");
    if (found) {
        std::wstring lineKey;
        std::wstring lineValue;
        while (lines.Next(line)) {
            if (StartsProfileSection(line)) {
                lines.PushBack(std::move(line));
                break;
            }
            if (!ParseProfileKeyLine(line, lineKey, lineValue)) {
                out->Write(line);
            } else if (platform::EqualsNoCase(lineKey, key)) {
                break;  // the new line takes its place
            } else {
                out->Write(lineKey + L"=" + lineValue + L"\n");
            }
        }
    }
    out->Write(std::wstring(key) + L"=" + newValue + L"\n");
    while (lines.Next(line)) out->Write(line);

    if (in) (void)in->Close();
    in.reset();
    const bool written = out->Close();
    out.reset();
    if (!written || !platform::MoveFile(tempName, fileName_)) {
        platform::DeleteFile(tempName);
        return false;
    }
    return true;
}

std::wstring MakeTempFileName(const std::wstring& directory, const std::wstring& prefix) {
    std::wstring folder = directory;
    if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
    uint64_t now = 0;
    uint64_t epoch = 0;
    platform::SystemTime start;
    start.year = 1970;
    start.month = 1;
    start.day = 1;
    uint32_t n = 0;
    if (platform::SystemTimeToFileTime(platform::GetLocalTime(), now) &&
        platform::SystemTimeToFileTime(start, epoch) && now >= epoch) {
        n = static_cast<uint32_t>((now - epoch) / kFileTimeUnitsPerSecond) & kTempNumberMask;
    }
    wchar_t number[8] = {};
    std::swprintf(number, std::size(number), L"%5X", n);
    return folder + L"\\" + prefix + number + L".tmp";
}

int32_t ParseProfileInt(const std::wstring& text) {
    const long long parsed = std::wcstoll(text.c_str(), nullptr, 0);
    if (parsed > INT32_MAX) return INT32_MAX;
    if (parsed < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(parsed);
}
