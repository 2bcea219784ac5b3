#pragma once
// The element store of one map: a spatial index (".rid") over the elements' attribute
// records and their geometry in a data file (".dat"). Answers which elements lie in a
// rectangle and what one element's attributes and geometry are. Many threads may read
// it at once; result sets belong to one thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/mapdb/elements/PageLruCache.h"
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/threads/RecursiveLock.h"

class ElementResultSet;
class ElementShape;
class IDataFile;

class ElementStore {
public:
    static constexpr uint32_t kEntriesPerLeaf = 127;
    static constexpr uint32_t kMaxShapePoints = 500;
    static constexpr uint32_t kPageHeaderSize = 8;
    static constexpr uint32_t kInternalEntrySize = 20;
    static constexpr uint8_t kLeafKind = 'E';

    ElementStore();
    ~ElementStore();
    ElementStore(const ElementStore&) = delete;
    ElementStore& operator=(const ElementStore&) = delete;

    // path without extension; the numbers of index and data pages to keep in memory
    // (at least one each). Failures are recorded in the thread's error record.
    [[nodiscard]] bool Open(const std::wstring& path, uint32_t indexCachePages, uint32_t dataCachePages);
    void Close();
    bool IsOpen() const { return open_; }

    // The elements whose index rectangles meet the rectangle (edges included). Null when
    // the store is not open.
    std::unique_ptr<ElementResultSet> QueryRect(const GeoRectMicro& rect);
    // The same query into a set of this store, which keeps its buffers from query to query;
    // false (the set untouched) when the store is not open or the set is another store's.
    bool QueryRect(const GeoRectMicro& rect, ElementResultSet& into);
    // An owning shape with all its points, or an empty shape (no points, id -1).
    void GetElementShape(int32_t id, ElementShape& out);
    [[nodiscard]] bool ReadElementType(int32_t id, uint8_t out[16]);

    const GeoRectMicro& GetBounds() const { return bounds_; }
    uint32_t GetIndexPageSize() const { return indexPageSize_; }
    uint32_t GetDataPageSize() const { return dataPageSize_; }
    uint32_t GetRootPage() const { return rootPage_; }
    uint32_t GetLastLeafPage() const { return lastLeaf_; }
    uint32_t GetMapKind() const { return mapKind_; }
    uint32_t GetCoordinateMode() const { return coordinateMode_; }
    uint32_t GetStoreWord() const { return storeWord_; }
    const PageLruCache& GetIndexCache() const { return indexCache_; }
    const PageLruCache& GetDataCache() const { return dataCache_; }

    // For result sets: page copies through the caches (bytes read, 0 on failure), and the
    // number of entries a leaf page holds (0 when its stated count does not fit it).
    uint32_t CopyIndexPage(uint32_t page, uint8_t* dest);
    uint32_t CopyDataPage(uint32_t page, uint8_t* dest);
    uint32_t LeafEntryCount(const uint8_t* page, uint32_t valid) const;

private:
    class DirectReader : public PageSource {
    public:
        DirectReader(ElementStore& store, bool index) : store_(store), index_(index) {}
        uint32_t ReadPage(uint32_t page, uint8_t* buffer) override;

    private:
        ElementStore& store_;
        bool index_;
    };

    bool OpenFiles(const std::wstring& path);
    bool ReadHeader(uint32_t indexCachePages, uint32_t dataCachePages);
    bool FindLastLeaf(uint32_t fileSize);
    bool ReadBounds();
    uint32_t ReadDirect(IDataFile& file, uint32_t page, uint32_t size, uint8_t* buffer);
    // Copies the 16-byte record of the id; false (error 25) when there is none.
    bool ReadRecord(int32_t id, uint8_t out[16]);

    RecursiveLock fileLock_;
    int32_t fileBusy_ = 0;
    PageLruCache indexCache_;
    PageLruCache dataCache_;
    DirectReader indexReader_{*this, true};
    DirectReader dataReader_{*this, false};
    std::unique_ptr<IDataFile> rid_;
    std::unique_ptr<IDataFile> dat_;
    // Where each file's next read starts, when known: the files are read only under fileLock_.
    static constexpr uint64_t kUnknownPosition = ~uint64_t{0};
    uint64_t ridPosition_ = kUnknownPosition;
    uint64_t datPosition_ = kUnknownPosition;
    uint32_t rootPage_ = 0;
    bool open_ = false;
    GeoRectMicro bounds_;
    uint32_t indexPageSize_ = 0;
    uint32_t dataPageSize_ = 0;
    uint32_t lastLeaf_ = 0;
    uint32_t mapKind_ = 0;
    uint32_t coordinateMode_ = 0;
    uint32_t storeWord_ = 0;
};
