#include "engine/mapdb/records/FsxFile.h"

#include <new>
#include <vector>

#include "engine/mapdb/cache/CachedFile.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/records/FsrFieldList.h"
#include "engine/mapdb/records/FsrKeyComparator.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/files/SfsFile.h"
#include "foundation/files/Win32File.h"
#include "foundation/util/ByteReader.h"

namespace {

constexpr uint32_t kFsxFileMagic = 0x012CC174;
constexpr uint32_t kOldestVersion = 4022001;  // this one and older are refused
constexpr size_t kFsxFileHeaderSize = 152;
constexpr size_t kFsxFileTypesOffset = 22;
constexpr size_t kCompareKindOffset = 150;
constexpr int kFsxFileOldVersion = 1;
constexpr int kFsxFileBadHeader = 2;
constexpr int kFsxFileSeverityError = 2;
constexpr uint32_t kFsxFileAccessRead = 0;
constexpr uint32_t kFsxFileShareRead = 1;
constexpr uint32_t kFsxFileOpenExisting = 2;

void FsxFileRecordError(int code) { SetThreadErrorInfo(errc::kKeyedRecordFiles, code, kFsxFileSeverityError, L"FsxFile", L"", -1); }

}  // namespace

FsxFile::FsxFile(const FileCachePtr& cache) : cache_(cache) {}

FsxFile::~FsxFile() { Close(); }

void FsxFile::Forget() {
    fields_ = nullptr;
    primary_ = nullptr;
    secondary_ = nullptr;
    index_.Clear();
    pageSize_ = 0;
    pageCount_ = 0;
    recordCount_ = 0;
}

void FsxFile::Close() {
    if (!cachedFile_) return;
    Forget();
    if (cache_) cache_->CloseFile(cachedFile_);
    cachedFile_ = nullptr;
}

bool FsxFile::ReadHeader(IDataFile& file) {
    Forget();
    uint8_t header[kFsxFileHeaderSize];
    ByteReader in(header, kFsxFileHeaderSize);
    uint32_t magic = 0, version = 0;
    if (file.Read(header, kFsxFileHeaderSize) != kFsxFileHeaderSize || !in.ReadU32LE(magic) || magic != kFsxFileMagic) {
        FsxFileRecordError(kFsxFileBadHeader);
        return false;
    }
    (void)in.ReadU32LE(version);
    if (version <= kOldestVersion) {
        FsxFileRecordError(kFsxFileOldVersion);
        return false;
    }
    uint16_t pageSize = 0, entrySize = 0, fieldCount = 0, compareKind = 0;
    uint32_t pageCount = 0, recordCount = 0;
    (void)(in.ReadU16LE(pageSize) && in.ReadU16LE(entrySize) && in.ReadU32LE(pageCount) &&
           in.ReadU32LE(recordCount) && in.ReadU16LE(fieldCount));
    std::vector<uint16_t> types(fieldCount);
    ByteReader typeReader = in.Sub(kFsxFileTypesOffset, kCompareKindOffset - kFsxFileTypesOffset);
    for (uint16_t& type : types) {
        if (!typeReader.ReadU16LE(type)) break;
    }
    (void)(in.Seek(kCompareKindOffset) && in.ReadU16LE(compareKind));
    auto fields = FsrFieldListPtr(new (std::nothrow) FsrFieldList);
    // The field list must fit before the compare kind, and a page must at least hold its
    // chain's terminator.
    if (typeReader.Failed() || !fields || !fields->Build(types, fieldCount) || pageSize < 4) {
        FsxFileRecordError(kFsxFileBadHeader);
        return false;
    }
    fields_ = fields;
    primary_ = FsrKeyComparator::Create(*fields_, compareKind, false);
    secondary_ = FsrKeyComparator::Create(*fields_, compareKind, true);
    if (!primary_ || !secondary_) {
        // A compare kind outside the collation tables.
        Forget();
        FsxFileRecordError(kFsxFileBadHeader);
        return false;
    }
    pageSize_ = pageSize;
    pageCount_ = pageCount;
    recordCount_ = recordCount;
    if (recordCount == 0) return true;
    const uint64_t indexOffset = static_cast<uint64_t>(pageSize) * (static_cast<uint64_t>(pageCount) + 1);
    const int code = index_.Load(file, indexOffset, entrySize, pageCount, false);
    if (code != 0) {
        Forget();
        FsxFileRecordError(code);
        return false;
    }
    if (cache_ && cache_->GetBudget() / 1024u < pageSize / 1024u) cache_->SetBudgetKB(pageSize / 1024u);
    return true;
}

bool FsxFile::Open(const wchar_t* path, bool archive) {
    Close();
    if (path == nullptr || !cache_) return false;
    {
        SfsFile sfs;
        Win32File plain;
        IDataFile& file = archive ? static_cast<IDataFile&>(sfs) : static_cast<IDataFile&>(plain);
        if (!file.Open(path, kFsxFileAccessRead, kFsxFileShareRead, kFsxFileOpenExisting, 0)) return false;
        const bool read = ReadHeader(file);
        file.Close();
        if (!read) return false;
    }
    CachedFilePtr data = archive ? cache_->OpenBlockFile(path, kFsxFileOpenExisting, kFsxFileAccessRead, kFsxFileShareRead, pageSize_)
                                 : cache_->OpenMapped(path, kFsxFileOpenExisting, kFsxFileAccessRead, kFsxFileShareRead, pageSize_);
    if (!data) {
        Forget();
        return false;
    }
    data->SetBlockCount(pageCount_ + 1);
    cachedFile_ = data;
    return true;
}

bool FsxFile::Open(const wchar_t* path) { return Open(path, true); }

bool FsxFile::OpenFile(const wchar_t* path) { return Open(path, false); }

FsxCursor FsxFile::Find(const uint8_t* key, size_t keyLength, bool secondary) const {
    const FsrKeyComparatorPtr& comparator = secondary ? secondary_ : primary_;
    if (key == nullptr) keyLength = 0;
    if (!cachedFile_ || recordCount_ == 0 || !comparator) return FsxCursor();
    FsrPageRange range;
    if (!index_.FindPages(key, keyLength, *comparator, range)) return FsxCursor();
    for (uint32_t page = range.firstPage; page <= range.lastPage && page <= pageCount_; ++page) {
        PageSlice slice;
        if (!LoadPageSlice(*cachedFile_, page, pageSize_, slice)) return FsxCursor();
        const uint8_t* data = nullptr;
        uint32_t length = 0;
        // Each step moves on by at least the length word, so the walk ends at the page's end.
        for (size_t offset = 0; FsxCursor::RecordAt(slice, offset, data, length); offset += 4 + size_t{length}) {
            if (comparator->Compare(key, keyLength, data, length) != 0) continue;
            FsrKeyBuffer copy(new (std::nothrow) std::vector<uint8_t>(key, key + keyLength));
            return FsxCursor(cachedFile_, pageSize_, pageCount_, page, slice, offset, comparator, copy);
        }
    }
    return FsxCursor();
}
