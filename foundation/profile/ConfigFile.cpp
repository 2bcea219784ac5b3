#include "foundation/profile/ConfigFile.h"
#include "foundation/files/DataFileSelectors.h"

#include <algorithm>

#include "foundation/files/SfsFile.h"
#include "foundation/files/TextFile.h"
#include "foundation/sfs/SfsArchive.h"
#include "platform/text/TextConvert.h"

namespace {

// Archive lines are read in small chunks and the entry is put back after the line end,
// so that no more than the line is consumed.
constexpr uint32_t kChunkBytes = 12;

bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix) {
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (platform::FoldCase(text[i]) != platform::FoldCase(prefix[i])) return false;
    }
    return true;
}

}  // namespace

ConfigFile::ConfigFile(const std::wstring& path, bool archive, bool writable)
    : path_(path), archive_(archive), writable_(writable) {
    (void)Open();
}

ConfigFile::~ConfigFile() { Close(); }

bool ConfigFile::Open() {
    if (!IsOpen()) {
        if (archive_) {
            if (!SfsFile::OpenHandle(handle_, path_, kSelRead, kSelShareAll, kSelOpenExisting, 0)) {
                handle_ = platform::kInvalidHandle;
            }
        } else {
            plain_ = TextFile::Open(path_, TextFile::Mode::Read);
            if (!plain_ && writable_) {
                // Created empty, then read like any other file.
                std::unique_ptr<TextFile> created = TextFile::Open(path_, TextFile::Mode::Write);
                if (created && created->Close()) plain_ = TextFile::Open(path_, TextFile::Mode::Read);
            }
        }
    }
    if (!IsOpen()) return false;
    ++useCount_;
    return true;
}

bool ConfigFile::IsOpen() const { return archive_ ? handle_ != platform::kInvalidHandle : plain_ != nullptr; }

void ConfigFile::Release(bool force) {
    if (useCount_ <= 0) return;
    --useCount_;
    if (useCount_ == 0 || force) {
        Close();
        useCount_ = 0;
    }
}

void ConfigFile::Close() {
    if (archive_) {
        SfsFile::CloseHandle(handle_);
    } else if (plain_) {
        (void)plain_->Close();
        plain_.reset();
    }
}

bool ConfigFile::Rewind() {
    if (archive_) return SFS_Seek(handle_, 0, nullptr, 0) == 0;
    return plain_ && plain_->Rewind();
}

wchar_t* ConfigFile::ReadLine(wchar_t* buffer, size_t capacity, bool byteMode) {
    if (buffer == nullptr || capacity == 0) return nullptr;
    buffer[0] = 0;
    if (!IsOpen()) return nullptr;
    if (capacity < 2) return buffer;
    if (archive_) return ReadArchiveLine(buffer, capacity, byteMode);
    std::wstring line;
    if (!plain_->ReadLine(line, capacity - 1, byteMode)) return nullptr;
    // A zero byte ends the line, as it ends the caller's text.
    const size_t length = std::min(line.find(L'\0'), line.size());
    std::copy_n(line.begin(), length, buffer);
    buffer[length] = 0;
    return buffer;
}

wchar_t* ConfigFile::ReadArchiveLine(wchar_t* buffer, size_t capacity, bool byteMode) {
    uint8_t chunk[kChunkBytes];
    size_t stored = 0;
    for (;;) {
        const size_t free = capacity - 1 - stored;
        if (free == 0) {
            buffer[stored] = 0;
            return buffer;
        }
        const auto want = static_cast<uint32_t>(std::min<size_t>(kChunkBytes, free));
        uint32_t got = 0;
        if (!SFS_Read(handle_, chunk, want, &got, nullptr) || got == 0) {
            // A last line without a line feed is not returned.
            buffer[stored] = 0;
            return nullptr;
        }
        for (uint32_t i = 0; i < got; ++i) {
            const uint8_t byte = chunk[i];
            if (byte == '\n' || byte == 0) {
                if (byte == '\n') {
                    if (stored > 0 && buffer[stored - 1] == L'\r') --stored;
                    buffer[stored++] = L'\n';
                }
                buffer[stored] = 0;
                // Put back what was read past the line end.
                const auto unread = static_cast<int32_t>(got - i - 1);
                if (unread > 0) SFS_Seek(handle_, -unread, nullptr, 1);
                return buffer;
            }
            buffer[stored++] = byteMode ? static_cast<wchar_t>(byte) : platform::Cp1252ToWideChar(byte);
        }
    }
}

ProfileSection* ConfigFile::FindCachedSection(const std::wstring& header) {
    for (ProfileSection& section : sections_) {
        if (!section.header.empty() && StartsWithNoCase(header, section.header)) return &section;
    }
    return nullptr;
}

bool ConfigFile::GetValue(const std::wstring& header, const std::wstring& key, std::wstring& out) {
    if (!IsOpen()) return false;
    if (const ProfileSection* section = FindCachedSection(header)) {
        for (const KeyValueEntry& entry : section->entries) {
            if (entry.KeyEquals(key)) {
                out = entry.GetValue();
                return true;
            }
        }
        if (section->complete) return false;
    }
    return FindInFile(header, key, out);
}

bool ConfigFile::FindInFile(const std::wstring& header, const std::wstring& key, std::wstring& out) {
    out.clear();
    if (!Rewind()) return false;
    std::vector<wchar_t> buffer(kLineChars);
    bool inSection = false;
    while (wchar_t* text = ReadLine(buffer.data(), buffer.size(), false)) {
        const std::wstring line(text);
        if (!inSection) {
            inSection = StartsWithNoCase(line, header);
            continue;
        }
        if (line.starts_with(L'[')) break;
        if (line.starts_with(L';')) continue;
        const KeyValueEntry entry(line);
        if (entry.KeyEquals(key)) {
            out = entry.GetValue();
            CacheValue(header, entry.GetKey(), out);
            return true;
        }
    }
    return false;
}

void ConfigFile::CacheValue(const std::wstring& header, const std::wstring& key, const std::wstring& value) {
    // An archive reader keeps nothing.
    if (archive_) return;
    ProfileSection* section = FindCachedSection(header);
    if (!section) {
        sections_.push_back(ProfileSection{false, header, {}});
        section = &sections_.back();
    }
    for (KeyValueEntry& entry : section->entries) {
        if (entry.KeyEquals(key)) {
            entry = KeyValueEntry(key, value, false);
            return;
        }
    }
    section->entries.emplace_back(key, value, false);
}

void ConfigFile::PreloadSection(const std::wstring& header, bool byteMode) {
    if (!Rewind()) return;
    std::vector<wchar_t> buffer(kLineChars);
    ProfileSection* section = nullptr;
    while (wchar_t* text = ReadLine(buffer.data(), buffer.size(), byteMode)) {
        const std::wstring line = KeyValueEntry::Trim(text);
        if (line.empty() || line.starts_with(L';')) continue;
        if (!section) {
            if (line.starts_with(L'[') && StartsWithNoCase(line, header)) {
                sections_.push_back(ProfileSection{true, header, {}});
                section = &sections_.back();
            }
            continue;
        }
        if (line.starts_with(L'[')) break;
        KeyValueEntry entry(line);
        if (!entry.GetKey().empty()) section->entries.push_back(std::move(entry));
    }
    // Later lookups of a section the file lacks answer from memory.
    if (!section) sections_.push_back(ProfileSection{true, header, {}});
}
