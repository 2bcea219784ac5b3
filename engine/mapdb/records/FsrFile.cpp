/*
 * Opens a keyed record file in two passes and answers key lookups on it. The first pass reads the
 * header through a short-lived file object, derives the page arithmetic, builds the comparators
 * and loads the page index; the second opens the same path through the cache for the data pages. A
 * lookup asks the index for candidate pages, runs a binary search inside a page and hands back an
 * iterator or cursor. Pages count from 1, since block 0 is the header. The file counts as open
 * only once cachedFile_ is set, which Open does last.
 */
#include "engine/mapdb/records/FsrFile.h"

#include <iterator>
#include <new>

#include "engine/mapdb/cache/CachedFile.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/records/FsrFieldList.h"
#include "engine/mapdb/records/FsrKeyComparator.h"
#include "engine/mapdb/records/FsrScramble.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/files/SfsFile.h"
#include "foundation/files/Win32File.h"
#include "foundation/util/ByteReader.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr uint32_t kMagic = 19641129;
constexpr uint32_t kMinVersion = 9021996;
// The two-byte scramble flag at 548 ends the header; the type codes between offsets 30 and 548
// have room for 259 fields.
constexpr size_t kHeaderSize = 550;
constexpr size_t kTypesOffset = 30;
constexpr size_t kScrambleFlagOffset = 548;
constexpr int kCompareKind = 6;

constexpr int kOldVersion = 1;
constexpr int kBadHeader = 2;
constexpr int kNoPath = 5;
constexpr int kCannotOpenData = 6;
constexpr int kSeverityWarning = 1;
constexpr int kSeverityError = 2;

// Open selectors: read access, read sharing, open existing.
constexpr uint32_t kAccessRead = 0;
constexpr uint32_t kShareRead = 1;
constexpr uint32_t kOpenExisting = 2;

constexpr uint16_t kVariantTypes0[] = {9};
constexpr uint16_t kVariantTypes1[] = {9, 6, 6, 6, 6};
constexpr uint16_t kVariantTypes2[] = {3, 9, 6, 6, 6, 6};
constexpr uint16_t kVariantTypes3[] = {3, 9, 5, 6, 6, 6, 6};

void RecordError(int code, int severity) {
    SetThreadErrorInfo(errc::kKeyedRecordFiles, code, severity, L"FsrFile", L"", -1);
}

}  // namespace

FsrFile::FsrFile() : FsrFile(FileCache::Create(0)) {}

FsrFile::FsrFile(const FileCachePtr& cache) : cache_(cache) {}

FsrFile::~FsrFile() { Close(); }

// Drops what the header gave but leaves cache_ and cachedFile_ alone, so Close can still hand the
// file back to the cache afterwards.
void FsrFile::Forget() {
    fields_ = nullptr;
    primary_ = nullptr;
    secondary_ = nullptr;
    lastField_ = nullptr;
    index_.Clear();
    layout_ = FsrRecordLayout();
    pageCount_ = 0;
    scrambled_ = false;
}

bool FsrFile::Close() {
    const bool wasOpen = cachedFile_.IsValid();
    Forget();
    if (wasOpen && cache_) cache_->CloseFile(cachedFile_);
    cachedFile_ = nullptr;
    return wasOpen;
}

bool FsrFile::ReadHeader(IDataFile& file) {
    Forget();
    uint8_t header[kHeaderSize];
    if (file.Read(header, kHeaderSize) != kHeaderSize) {
        RecordError(kBadHeader, kSeverityError);
        return false;
    }
    ByteReader in(header, kHeaderSize);
    uint32_t magic = 0, version = 0, count = 0;
    uint16_t pageSize = 0, recordSize = 0, entrySize = 0, fieldCount = 0, keyFields = 0, scrambleWord = 0;
    (void)(in.Skip(2) && in.ReadU32LE(magic) && in.ReadU32LE(version) && in.ReadU16LE(pageSize) &&
           in.ReadU16LE(recordSize) && in.ReadU16LE(entrySize) && in.ReadU32LE(count) && in.Skip(6) &&
           in.ReadU16LE(fieldCount) && in.ReadU16LE(keyFields));
    if (magic != kMagic) {
        RecordError(kBadHeader, kSeverityError);
        return false;
    }
    if (version < kMinVersion) {
        RecordError(kOldVersion, kSeverityError);
        return false;
    }
    // A count above 259 makes the reader fail, which the check after the loop turns into a bad
    // header.
    std::vector<uint16_t> types(fieldCount);
    ByteReader typeReader = in.Sub(kTypesOffset, kScrambleFlagOffset - kTypesOffset);
    for (uint16_t& type : types) {
        if (!typeReader.ReadU16LE(type)) break;
    }
    auto fields = FsrFieldListPtr(new (std::nothrow) FsrFieldList);
    // The layout must fit the header and the record, and a page must hold a record: the
    // page arithmetic divides by the record size and by the records per page.
    if (typeReader.Failed() || !fields || !fields->Build(types, keyFields) || recordSize == 0 ||
        pageSize < recordSize || fields->TotalSize() > recordSize) {
        RecordError(kBadHeader, kSeverityError);
        return false;
    }
    (void)in.Seek(kScrambleFlagOffset);
    (void)in.ReadU16LE(scrambleWord);

    layout_.recordSize = recordSize;
    layout_.pageSize = pageSize;
    layout_.recordCount = count;
    layout_.recordsPerPage = pageSize / recordSize;
    // Rounds up in 64 bits: 25 records at 10 a page give (25 + 9) / 10 = 3 pages, and a count near
    // the 32-bit limit does not wrap.
    pageCount_ = static_cast<uint32_t>((static_cast<uint64_t>(count) + layout_.recordsPerPage - 1) /
                                       layout_.recordsPerPage);
    // The flag counts only in versions above the minimum; a file of exactly the minimum version is
    // read as not scrambled.
    scrambled_ = version > kMinVersion && scrambleWord != 0;
    fields_ = fields;
    primary_ = FsrKeyComparator::Create(*fields_, kCompareKind, false);
    secondary_ = FsrKeyComparator::Create(*fields_, kCompareKind, true);
    lastField_ = FsrKeyComparator::CreateLastField(*fields_, kCompareKind);
    if (!primary_ || !secondary_ || !lastField_) {
        Forget();
        RecordError(9000, kSeverityError);
        return false;
    }
    // With no records the index stays empty; Find and FindFloor turn such a file away by its
    // record count.
    if (count == 0) return true;
    // The index follows the header page and the data pages: with 1024-byte pages and 3 of data it
    // starts at 1024 * 4 = 4096.
    const uint64_t indexOffset = static_cast<uint64_t>(pageSize) * (static_cast<uint64_t>(pageCount_) + 1);
    const int code = index_.Load(file, indexOffset, entrySize, pageCount_, scrambled_);
    if (code != 0) {
        Forget();
        RecordError(code, kSeverityError);
        return false;
    }
    // The budget is only ever raised here, so a larger one already set on a passed-in cache stays.
    if (cache_ && pageSize / 1024u > cache_->GetBudget() / 1024u) cache_->SetBudgetKB(pageSize / 1024u);
    return true;
}

bool FsrFile::OpenHeader(IDataFile& file, const wchar_t* path) {
    if (!file.Open(path, kAccessRead, kShareRead, kOpenExisting, 0)) {
        RecordError(kBadHeader, kSeverityError);
        return false;
    }
    const bool read = ReadHeader(file);
    file.Close();
    return read;
}

bool FsrFile::OpenHeaderArchive(const wchar_t* path) {
    if (path == nullptr) return false;
    SfsFile file;
    return OpenHeader(file, path);
}

bool FsrFile::OpenHeaderFile(const wchar_t* path) {
    if (path == nullptr) return false;
    Win32File file;
    return OpenHeader(file, path);
}

bool FsrFile::Open(const wchar_t* path, bool archive) {
    Close();
    if (path == nullptr) {
        RecordError(kNoPath, kSeverityError);
        return false;
    }
    // The header comes first because the cache needs its page size to open the data.
    if (!(archive ? OpenHeaderArchive(path) : OpenHeaderFile(path))) return false;
    CachedFilePtr data;
    if (cache_) {
        data = archive
                             ? cache_->OpenBlockFile(path, kOpenExisting, kAccessRead, kShareRead, layout_.pageSize)
                             : cache_->OpenMapped(path, kOpenExisting, kAccessRead, kShareRead, layout_.pageSize);
    }
    if (!data) {
        Forget();
        RecordError(kCannotOpenData, kSeverityWarning);
        return false;
    }
    // One more than the data pages, for the header at block 0. An iterator ends at blocks past
    // this count, which keeps the index behind the data out of its reach.
    data->SetBlockCount(pageCount_ + 1);
    if (scrambled_) {
        data->SetObserver(CachedFileObserverPtr(new (std::nothrow) FsrScrambleObserver(layout_.pageSize, pageCount_)));
    }
    cachedFile_ = data;
    return true;
}

bool FsrFile::OpenFromArchive(const wchar_t* path) { return Open(path, true); }

bool FsrFile::OpenFromFile(const wchar_t* path) { return Open(path, false); }

bool FsrFile::OpenWithFieldTypes(const wchar_t* path, bool archive, const uint16_t* types, size_t count) {
    if (!Open(path, archive)) return false;
    if (HasFieldTypes(types, count)) return true;
    Close();
    return false;
}

int FsrFile::OpenNameRectFile(const wchar_t* path, bool archive) {
    if (!Open(path, archive)) return 4;
    const int variant = GetNameRectVariant();
    if (variant == 4) Close();
    return variant;
}

FsrIterator FsrFile::GetRecordAt(uint32_t index) const {
    if (!cachedFile_) return FsrIterator();
    return FsrIterator(cachedFile_, layout_, index);
}

// Page numbers start at 1: with 10 records a page, page 3 starts at record 20. Page 0 and pages
// past the last record give an ended iterator.
FsrIterator FsrFile::PageStart(uint32_t page, const FsrKeyComparatorPtr& keepAlive) const {
    if (page == 0) return FsrIterator();
    const uint64_t first = static_cast<uint64_t>(page - 1) * layout_.recordsPerPage;
    if (first >= layout_.recordCount) return FsrIterator();
    return FsrIterator(cachedFile_, layout_, static_cast<uint32_t>(first), keepAlive);
}

// Finds the first record not below the key, for records sorted by this comparator. With keys 10,
// 20, 20, 30 and a search for 20, middle 1 lowers upper to 1, middle 0 raises lower to 1, and 1 is
// returned. The count must be above start, or count - 1 could wrap. A key above the last record
// still gives that record, so callers compare once more.
uint32_t FsrFile::LowerBound(const FsrIterator& page, uint32_t start, uint32_t count, const uint8_t* key,
                             size_t keyLength, const FsrKeyComparator& comparator) const {
    uint32_t lower = start;
    uint32_t upper = count - 1;
    while (lower < upper) {
        const uint32_t middle = lower + (upper - lower) / 2;
        if (comparator.Compare(key, keyLength, page.RecordOnPage(middle), layout_.recordSize) <= 0) {
            upper = middle;
        } else {
            lower = middle + 1;
        }
    }
    return lower;
}

bool FsrFile::FindInPage(const FsrIterator& page, const uint8_t* key, size_t keyLength,
                         const FsrKeyComparator& comparator, int64_t& position) const {
    const uint32_t count = page.RecordsOnPage();
    if (position < 0 || position >= count) return false;
    const uint32_t at = LowerBound(page, static_cast<uint32_t>(position), count, key, keyLength, comparator);
    if (comparator.Compare(key, keyLength, page.RecordOnPage(at), layout_.recordSize) != 0) return false;
    // The place on the page becomes a file index: place 4 on page 3 at 10 a page is 4 + 10 * 2 =
    // 24.
    position = at + static_cast<int64_t>(layout_.recordsPerPage) * (page.PageNumber() - 1);
    return true;
}

bool FsrFile::FloorInPage(const FsrIterator& page, const uint8_t* key, size_t keyLength,
                          const FsrKeyComparator& comparator, int64_t& position) const {
    const uint32_t count = page.RecordsOnPage();
    if (count == 0) return false;
    const uint32_t at = LowerBound(page, 0, count, key, keyLength, comparator);
    const int64_t index = at + static_cast<int64_t>(layout_.recordsPerPage) * (page.PageNumber() - 1);
    // Above every record of the page there is no record at the bound to compare with (it
    // would lie past the page's records): the floor is the page's last record, which, as
    // for an equal key, answers false when it is the file's last record.
    if (at == count) {
        position = index - 1;
        return position < static_cast<int64_t>(layout_.recordCount) - 1;
    }
    // For a key at or above the record at the bound, that record is the floor. Among equal keys on
    // the page it is the first.
    if (comparator.Compare(key, keyLength, page.RecordOnPage(at), layout_.recordSize) >= 0) {
        position = index;
        return index < static_cast<int64_t>(layout_.recordCount) - 1;
    }
    // Otherwise the floor is the record before: with 10, 20, 30 on page 1 and key 25, the bound is
    // place 2 and the answer 1. At place 0 this is the previous page's last record, or -1 on page
    // 1, which FindFloor rejects.
    position = index - 1;
    return true;
}

FsrCursor FsrFile::Find(const uint8_t* key, size_t keyLength, bool secondary) const {
    const FsrKeyComparatorPtr& comparator = secondary ? secondary_ : primary_;
    if (key == nullptr) keyLength = 0;
    if (!cachedFile_ || layout_.recordCount == 0 || !comparator) return FsrCursor();
    FsrPageRange range;
    if (!index_.FindPages(key, keyLength, *comparator, range)) return FsrCursor();
    // The first candidate page may hold no match, so the search goes on through the range. Going
    // upward makes the earliest match the cursor's start, from which Next can walk on across
    // pages.
    for (uint32_t page = range.firstPage; page <= range.lastPage && page <= pageCount_; ++page) {
        FsrIterator at = PageStart(page, comparator);
        if (!at.IsValid()) return FsrCursor();
        int64_t position = 0;
        if (!FindInPage(at, key, keyLength, *comparator, position)) continue;
        // The cursor needs its own copy, as it compares again on each Next, when the caller's
        // buffer may be gone. If the allocation fails, the cursor starts out ended.
        FsrKeyBuffer copy(new (std::nothrow) std::vector<uint8_t>(key, key + keyLength));
        return FsrCursor(FsrIterator(cachedFile_, layout_, static_cast<uint32_t>(position), comparator), comparator,
                         copy);
    }
    return FsrCursor();
}

FsrIterator FsrFile::FindFloor(const uint8_t* key, size_t keyLength, bool secondary) const {
    const FsrKeyComparatorPtr& comparator = secondary ? secondary_ : primary_;
    if (!cachedFile_ || layout_.recordCount == 0 || !comparator) return FsrIterator();
    FsrPageRange range;
    if (!index_.FindPages(key, keyLength, *comparator, range)) return FsrIterator();
    // One page is enough: if the key sorts below all of it, the floor is the record just before
    // the page.
    FsrIterator page = PageStart(range.firstPage, comparator);
    if (!page.IsValid()) return FsrIterator();
    int64_t position = 0;
    if (!FloorInPage(page, key, keyLength, *comparator, position) || position < 0) return FsrIterator();
    return FsrIterator(cachedFile_, layout_, static_cast<uint32_t>(position), comparator);
}

FsrRecordCursor FsrFile::FindRecords(const FsrKeyValue& value, bool secondary) const {
    if (!value.IsValid()) return FsrRecordCursor();
    return FsrRecordCursor(Find(value.Data(), value.Size(), secondary), fields_);
}

FsrCursor FsrFile::FindByCode(uint16_t code, bool secondary) const {
    // Low byte first, whatever the machine's order: 0x1234 becomes 34 12.
    const uint8_t key[2] = {static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8)};
    return Find(key, sizeof key, secondary);
}

FsrCursor FsrFile::FindByCodeAndName(uint16_t code, const std::wstring& name, bool secondary) const {
    // Two code bytes and 16 of text. Shorter names stay padded with zeros, which end the text;
    // longer ones are cut at 16 and end with the key.
    uint8_t key[18] = {static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8)};
    const std::string text = platform::WideToCp1252(name);
    for (size_t i = 0; i < text.size() && i < 16; ++i) key[2 + i] = static_cast<uint8_t>(text[i]);
    return Find(key, sizeof key, secondary);
}

FsrRecordCursor FsrFile::FindByValues(const std::vector<FsrKeyValue>& values, bool secondary) const {
    // Values must come in key field order, as their bytes are simply joined. An empty list gives
    // an empty key.
    std::vector<uint8_t> key;
    for (const FsrKeyValue& value : values) {
        const std::vector<uint8_t> bytes = value.ToKeyBytes();
        key.insert(key.end(), bytes.begin(), bytes.end());
    }
    return FsrRecordCursor(Find(key.data(), key.size(), secondary), fields_);
}

bool FsrFile::HasFieldTypes(const uint16_t* types, size_t count) const {
    return IsOpen() && fields_ && fields_->HasTypes(types, count);
}

int FsrFile::GetNameRectVariant() const {
    if (HasFieldTypes(kVariantTypes0, std::size(kVariantTypes0))) return 0;
    if (HasFieldTypes(kVariantTypes1, std::size(kVariantTypes1))) return 1;
    if (HasFieldTypes(kVariantTypes2, std::size(kVariantTypes2))) return 2;
    if (HasFieldTypes(kVariantTypes3, std::size(kVariantTypes3))) return 3;
    return 4;
}
