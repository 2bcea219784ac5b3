#pragma once
// Reader of extended keyed record files (.fsx): records of any length under one key,
// length-prefixed and chained inside fixed-size pages (a zero length ends each page's
// chain), with the same field types, key comparators and page index as .fsr files.
#include <cstddef>
#include <cstdint>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/records/FsrPageIndex.h"
#include "engine/mapdb/records/FsxCursor.h"

class IDataFile;

class FsxFile {
public:
    explicit FsxFile(const FileCachePtr& cache);
    ~FsxFile();
    FsxFile(const FsxFile&) = delete;
    FsxFile& operator=(const FsxFile&) = delete;

    // Through the archive file layer, blocks cached; or a plain file, mapped. Header
    // failures are recorded in the thread's error record (component 2).
    [[nodiscard]] bool Open(const wchar_t* path);
    [[nodiscard]] bool OpenFile(const wchar_t* path);
    void Close();
    bool IsOpen() const { return cachedFile_.IsValid(); }

    [[nodiscard]] bool ReadHeader(IDataFile& file);

    // The first record whose key equals the key; invalid when there is none.
    FsxCursor Find(const uint8_t* key, size_t keyLength, bool secondary) const;

    uint32_t GetPageCount() const { return pageCount_; }
    uint32_t GetRecordCount() const { return recordCount_; }

private:
    bool Open(const wchar_t* path, bool archive);
    void Forget();

    FileCachePtr cache_;
    CachedFilePtr cachedFile_;
    uint16_t pageSize_ = 0;
    uint32_t pageCount_ = 0;
    uint32_t recordCount_ = 0;
    FsrFieldListPtr fields_;
    FsrKeyComparatorPtr primary_;
    FsrKeyComparatorPtr secondary_;
    FsrPageIndex index_;
};
