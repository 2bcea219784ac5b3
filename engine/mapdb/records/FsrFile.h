#pragma once
// Reader of keyed record files (.fsr): fixed-size records sorted by key, packed into
// fixed-size pages, with the first key of every page held in memory. Data pages are read
// on demand through the file cache. Lookups never fail loudly: they give ended cursors.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/records/FsrCursor.h"
#include "engine/mapdb/records/FsrIterator.h"
#include "engine/mapdb/records/FsrPageIndex.h"

class IDataFile;

class FsrFile {
public:
    // Reads through a private cache whose budget grows to one page.
    FsrFile();
    explicit FsrFile(const FileCachePtr& cache);
    ~FsrFile();
    FsrFile(const FsrFile&) = delete;
    FsrFile& operator=(const FsrFile&) = delete;

    // Inside a mounted archive (or any path the archive file layer serves), data read
    // block by block; or a plain file, mapped. Failures are recorded in the thread's error
    // record (component 2).
    [[nodiscard]] bool OpenFromArchive(const wchar_t* path);
    [[nodiscard]] bool OpenFromFile(const wchar_t* path);
    // Opens and requires exactly these field types; closed again when they differ.
    [[nodiscard]] bool OpenWithFieldTypes(const wchar_t* path, bool archive, const uint16_t* types, size_t count);
    // Opens a name-and-rectangle file: its layout variant 0 to 3, or 4 (closed again) when
    // the layout is none of them or the open failed.
    int OpenNameRectFile(const wchar_t* path, bool archive);
    // False when nothing was open.
    bool Close();
    bool IsOpen() const { return cachedFile_.IsValid(); }

    // Reads and checks the header at the file's start and loads the page index.
    [[nodiscard]] bool ReadHeader(IDataFile& file);
    [[nodiscard]] bool OpenHeaderArchive(const wchar_t* path);
    [[nodiscard]] bool OpenHeaderFile(const wchar_t* path);

    FsrIterator GetRecordAt(uint32_t index) const;
    FsrCursor Find(const uint8_t* key, size_t keyLength, bool secondary) const;
    FsrIterator FindFloor(const uint8_t* key, size_t keyLength, bool secondary) const;
    FsrRecordCursor FindRecords(const FsrKeyValue& value, bool secondary) const;
    FsrCursor FindByCode(uint16_t code, bool secondary) const;
    FsrCursor FindByCodeAndName(uint16_t code, const std::wstring& name, bool secondary) const;
    FsrRecordCursor FindByValues(const std::vector<FsrKeyValue>& values, bool secondary) const;

    // Exact match from position (in the page) onward; on success position becomes the
    // record's index in the file.
    bool FindInPage(const FsrIterator& page, const uint8_t* key, size_t keyLength,
                    const FsrKeyComparator& comparator, int64_t& position) const;
    // The index of the record at or before the key in the page; see FindFloor.
    bool FloorInPage(const FsrIterator& page, const uint8_t* key, size_t keyLength,
                     const FsrKeyComparator& comparator, int64_t& position) const;

    bool HasFieldTypes(const uint16_t* types, size_t count) const;
    // Layout variant of a name-and-rectangle file: [9] 0, [9,6,6,6,6] 1, [3,9,6,6,6,6] 2,
    // [3,9,5,6,6,6,6] 3, anything else 4.
    int GetNameRectVariant() const;

    uint32_t GetPageCount() const { return pageCount_; }
    uint32_t GetRecordCount() const { return layout_.recordCount; }
    uint32_t GetRecordSize() const { return layout_.recordSize; }
    uint32_t GetPageSize() const { return layout_.pageSize; }
    bool IsScrambled() const { return scrambled_; }
    const FsrFieldListPtr& GetFieldList() const { return fields_; }
    const FsrKeyComparatorPtr& GetLastFieldComparator() const { return lastField_; }

private:
    bool Open(const wchar_t* path, bool archive);
    bool OpenHeader(IDataFile& file, const wchar_t* path);
    void Forget();
    FsrIterator PageStart(uint32_t page, const FsrKeyComparatorPtr& keepAlive) const;
    // Lower bound of the key among the page's first count records from start.
    uint32_t LowerBound(const FsrIterator& page, uint32_t start, uint32_t count, const uint8_t* key,
                        size_t keyLength, const FsrKeyComparator& comparator) const;

    FileCachePtr cache_;
    CachedFilePtr cachedFile_;
    FsrFieldListPtr fields_;
    FsrKeyComparatorPtr primary_;
    FsrKeyComparatorPtr secondary_;
    FsrKeyComparatorPtr lastField_;
    FsrPageIndex index_;
    FsrRecordLayout layout_;
    uint32_t pageCount_ = 0;
    bool scrambled_ = false;
};
