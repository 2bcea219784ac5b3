/*
 * Reads a street's element numbers in stages: Open takes the index start, LoadArea brings an
 * area's entry text into memory, a Select method finds one entry there and adds up the counts
 * before it, and a Read method fetches that entry's word block. The selection is kept between
 * calls, and the Read methods refuse a key other than the selected one. Loading an area does not
 * touch the selection, so a street has to be selected again after each load. Offsets and counts
 * from the file are checked against its size before they are used.
 */
#include "engine/addressdb/streetfile/StreetElementFile.h"

#include <algorithm>
#include <cwchar>
#include <limits>

#include "engine/addressdb/streets/StreetFileErrors.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/SfsFile.h"
#include "foundation/profile/Profile.h"
#include "foundation/util/ByteReader.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr uint32_t kIndexEntrySize = 8;
constexpr uint32_t kWordSize = 4;
constexpr int kWarning = 1;

void ReportStreetElementFile(int code) { SetThreadErrorInfo(errc::kNameMatching, code, kWarning, L"", L"", -1); }

// Text bytes widen as signed 8-bit values on a 16-bit character set.
wchar_t WidenByte(uint8_t b) { return static_cast<wchar_t>(b < 0x80 ? b : 0xFF00u | b); }

// A key as the entry text holds it: the index names a street with its letters beyond ASCII
// ("STRAßE"), the file with their code-page bytes widened as signed values, so such a key is
// brought into the file's form before it is looked for. Characters already in that form stay.
std::wstring FileKeyText(const std::wstring& key) {
    std::wstring out;
    out.reserve(key.size());
    for (const wchar_t c : key) {
        uint8_t byte = 0;
        const bool widened = c >= 0xFF80 && c <= 0xFFFF;
        // U+00DF is byte 0xDF in code page 1252 and becomes 0xFFDF here. A character that does not
        // convert, or converts to plain ASCII, is kept as it is.
        if (c >= 0x80 && !widened && platform::WideCharToCp1252(c, &byte) && byte >= 0x80) {
            out.push_back(WidenByte(byte));
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// The decimal digits at text[from...], capped rather than wrapped.
uint32_t LeadingNumber(const std::wstring& text, size_t from) {
    // The cap is 429496720: one more digit gives at most 4294967209, which still fits. A larger
    // value with a digit to come returns 4294967295. Text without a digit gives 0.
    constexpr uint32_t kCap = std::numeric_limits<uint32_t>::max() / 10 - 9;
    uint32_t value = 0;
    for (size_t i = from; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        if (value > kCap) return std::numeric_limits<uint32_t>::max();
        value = value * 10 + static_cast<uint32_t>(text[i] - L'0');
    }
    return value;
}

std::wstring FormatNumber(uint32_t number) {
    wchar_t buffer[16];
    std::swprintf(buffer, 16, L"%u", number);
    return buffer;
}

}  // namespace

StreetElementFile::~StreetElementFile() { Close(); }

bool StreetElementFile::CheckVersion(const std::wstring& mapInfoPath, bool direct) {
    if (ProfileGetIntEx(L"FileVersions", L"LStreetVersion", mapInfoPath, 0, direct) == 0) return true;
    ReportStreetElementFile(kVersionMismatch);
    return false;
}

bool StreetElementFile::Open(const std::wstring& path) {
    Close();
    if (!SfsFile::OpenHandle(handle_, path, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess) ||
        !IsOpen()) {
        handle_ = platform::kInvalidHandle;
        ReportStreetElementFile(kOpenFailed);
        return false;
    }
    fileSize_ = SfsFile::GetSize(handle_);
    if (fileSize_ == 0) {
        Close();
        ReportStreetElementFile(kOpenFailed);
        return false;
    }
    // A file too short for its index start has no index.
    if (!ReadU32At(0, indexStart_)) indexStart_ = fileSize_;
    return true;
}

void StreetElementFile::Close() {
    if (IsOpen()) (void)SfsFile::CloseHandle(handle_);
    handle_ = platform::kInvalidHandle;
    fileSize_ = 0;
    indexStart_ = 0;
    Reset();
}

void StreetElementFile::Reset() {
    // -1 stands for no area, so LoadArea(-1) does nothing after a reset.
    loadedArea_ = -1;
    entryText_.clear();
    // The text can reach 16 Mi characters, and clear alone would normally keep that memory.
    entryText_.shrink_to_fit();
}

bool StreetElementFile::ReadAt(uint32_t offset, void* buffer, uint32_t count) {
    // offset + count could wrap in 32 bits; comparing count with the bytes left after offset
    // cannot.
    if (!IsOpen() || offset > fileSize_ || count > fileSize_ - offset) return false;
    // The seek takes a signed 32-bit offset, so reads can start no further than 2147483647.
    if (offset > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) return false;
    if (SfsFile::SeekHandle(handle_, static_cast<int32_t>(offset), 0) != offset) return false;
    return SfsFile::ReadHandle(handle_, buffer, count) == count;
}

bool StreetElementFile::ReadU32At(uint32_t offset, uint32_t& value) {
    uint8_t bytes[4];
    if (!ReadAt(offset, bytes, sizeof bytes)) return false;
    ByteReader reader(bytes, sizeof bytes);
    return reader.ReadU32LE(value);
}

// A lower bound search that reads one key from the file per probe. With keys 3, 7, 9, looking for
// 7 ends at entry 1; looking for 8 ends at entry 2, whose key 9 differs, so the result is false.
// recordOffset is written in that case too and counts only when the result is true.
bool StreetElementFile::FindArea(uint32_t key, uint32_t& recordOffset) {
    // Keeps the subtraction below from wrapping when the file states an index start past its end.
    if (indexStart_ > fileSize_) return false;
    const uint32_t count = (fileSize_ - indexStart_) / kIndexEntrySize;
    uint32_t low = 0;
    uint32_t high = count;
    while (low < high) {
        const uint32_t mid = low + (high - low) / 2;
        uint32_t midKey = 0;
        if (!ReadU32At(indexStart_ + mid * kIndexEntrySize, midKey)) return false;
        if (midKey < key) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    if (low >= count) return false;
    uint8_t entry[kIndexEntrySize];
    if (!ReadAt(indexStart_ + low * kIndexEntrySize, entry, sizeof entry)) return false;
    ByteReader reader(entry, sizeof entry);
    uint32_t foundKey = 0;
    if (!reader.ReadU32LE(foundKey) || !reader.ReadU32LE(recordOffset)) return false;
    return foundKey == key;
}

void StreetElementFile::LoadArea(int32_t key) {
    if (!IsOpen() || key == loadedArea_) return;
    // Set before anything is read, so an area that is absent or damaged stays loaded with an empty
    // text and is not looked up again on each call.
    loadedArea_ = key;
    entryText_.clear();
    uint32_t record = 0;
    uint32_t dataStart = 0;
    if (!FindArea(static_cast<uint32_t>(key), record) || !ReadU32At(record, dataStart)) return;
    // The text runs from after the data start word up to the data start; a record whose
    // data start lies before its text or past the file has no streets.
    if (dataStart < record + 4 || dataStart > fileSize_) return;
    // The check above keeps this from wrapping; a length of 0 is valid and leaves the area without
    // entries.
    const uint32_t length = dataStart - record - 4;
    if (length > kMaxEntryText) return;
    std::vector<uint8_t> bytes(length);
    if (length != 0 && !ReadAt(record + 4, bytes.data(), length)) return;
    entryText_.reserve(length);
    for (uint8_t b : bytes) entryText_.push_back(WidenByte(b));
    dataStart_ = dataStart;
}

bool StreetElementFile::SelectByText(const std::wstring& key, bool force) {
    if (!force && (!nameMode_ || !IsOpen() || entryText_.empty())) return false;
    searchText_.clear();
    selectedCount_ = 0;
    selectedOffset_ = 0;
    // The delimiters force a whole-key match: "|12@" is found in neither "|112@" nor "|123@". The
    // text is stored even if the search then fails, but the count of 0 makes the Read methods
    // return false.
    searchText_ = L"|" + FileKeyText(key) + L"@";
    const size_t found = entryText_.find(searchText_);
    if (found == std::wstring::npos) return false;
    const size_t at = entryText_.find(L'@', found);
    selectedCount_ = LeadingNumber(entryText_, at + 1);
    // The entries before this one fill the blocks before its own.
    uint32_t offset = 0;
    // In "|5@3|12@4|40@2", key 40 has count 2 and offset 3 + 4 = 7 words, so its block starts 28
    // bytes after the data start. A sum too large for 32 bits is capped, which puts the block past
    // the end of the file.
    for (size_t i = entryText_.find(L'@'); i < found; i = entryText_.find(L'@', i + 1)) {
        offset = std::min<uint64_t>(uint64_t{offset} + LeadingNumber(entryText_, i + 1),
                                    std::numeric_limits<uint32_t>::max());
    }
    selectedOffset_ = offset;
    return true;
}

bool StreetElementFile::SelectByNumber(uint32_t streetNumber) {
    if (nameMode_ || !IsOpen() || entryText_.empty()) return false;
    // Force skips the name mode test, which would turn down every call made in number mode.
    return SelectByText(FormatNumber(streetNumber), true);
}

bool StreetElementFile::IsSelected(const std::wstring& key) const {
    return !searchText_.empty() && searchText_ == L"|" + FileKeyText(key) + L"@";
}

bool StreetElementFile::ReadSelectedBlock(std::vector<uint32_t>& words) {
    words.clear();
    // Computed in 64 bits, since four times a 32-bit count or offset can wrap. Testing against the
    // file size before allocating also bounds the buffer when the stated count is absurd.
    const uint64_t start = dataStart_ + uint64_t{kWordSize} * selectedOffset_;
    const uint64_t size = uint64_t{kWordSize} * selectedCount_;
    if (start + size > fileSize_) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (size != 0 && !ReadAt(static_cast<uint32_t>(start), bytes.data(), static_cast<uint32_t>(size))) return false;
    ByteReader reader(bytes.data(), bytes.size());
    words.resize(selectedCount_);
    for (uint32_t& w : words) (void)reader.ReadU32LE(w);
    return !reader.Failed();
}

bool StreetElementFile::ReadElementsByNumber(uint32_t streetNumber, std::vector<uint32_t>& out) {
    out.clear();
    if (nameMode_ || !IsOpen() || !IsSelected(FormatNumber(streetNumber))) return false;
    std::vector<uint32_t> words;
    // A count of 0 would make the size() - 1 below wrap. A count of 1 succeeds with no elements.
    if (selectedCount_ == 0 || !ReadSelectedBlock(words)) return false;
    // The block's last word is not an element.
    if (!streetfiles::Reserve(out, words.size() - 1)) return false;
    out.assign(words.begin(), words.end() - 1);
    return true;
}

// A block of 2, 10, 11, 12, 99 gives 10, 11 as the main elements and 10, 11, 12 as all of them.
bool StreetElementFile::ReadElementsByText(const std::wstring& key, std::vector<uint32_t>& mainOut,
                                           std::vector<uint32_t>& allOut) {
    mainOut.clear();
    allOut.clear();
    if (!IsOpen() || !IsSelected(key)) return false;
    std::vector<uint32_t> words;
    if (selectedCount_ < 2 || !ReadSelectedBlock(words)) return false;
    // The main count word, the elements, and a last word that is not an element.
    const size_t elements = words.size() - 2;
    // A main count larger than the block is cut to the elements present, so the copy stays inside
    // words.
    const size_t mainCount = std::min<size_t>(words[0], elements);
    if (!streetfiles::Reserve(mainOut, mainCount) || !streetfiles::Reserve(allOut, elements)) return false;
    mainOut.assign(words.begin() + 1, words.begin() + 1 + static_cast<std::ptrdiff_t>(mainCount));
    allOut.assign(words.begin() + 1, words.end() - 1);
    return true;
}
