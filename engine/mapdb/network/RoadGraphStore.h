#pragma once
// One map level of the road graph: its graph file, its optional position file (".sep")
// and page index. Hands out node records by address and node positions. Two forms: the
// loaded store reads everything at Open, the paged store keeps a bounded page cache.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/network/GeometryProvider.h"
#include "engine/mapdb/network/GraphAddress.h"
#include "engine/mapdb/network/NodeRecord.h"
#include "foundation/geo/GeoRect.h"
#include "platform/threads/Sync.h"

class IMapFileStream;
class PageExtentTable;
class PageIndexTree;

// The values of one level's description, in the order the routing network passes them.
struct GraphLevelFiles {
    std::wstring graphPath;
    std::wstring indexPath;
    int crossings = 0;
    uint16_t lastPage = 0;
    uint16_t lastOffset = 0;
    GeoRect rect;
    int pageSize = 0;
    int openMode = 0;
    bool skipIndex = false;
    bool separated = false;
    bool inArchive = false;
    bool additionalAttributes = false;
    bool packed = false;
    bool skipIndex2 = false;
    bool reducedTree = false;
};

class RoadGraphStore {
public:
    // The position of a node that has none: both coordinates the largest finite float.
    static GeoPoint NoPosition();

    RoadGraphStore();
    virtual ~RoadGraphStore();
    RoadGraphStore(const RoadGraphStore&) = delete;
    RoadGraphStore& operator=(const RoadGraphStore&) = delete;

    // Set before Open: positions of a separated map without position file come from it.
    void SetGeometryProvider(GeometryProviderPtr provider) { provider_ = std::move(provider); }

    [[nodiscard]] virtual bool Open(const GraphLevelFiles& files) = 0;
    // An invalid record when the page cannot be had, its read failed, or the record does not
    // fit its page. A paged store's record points into a cached page: it is good until later
    // requests reclaim that page or SetCacheSize shrinks the cache.
    virtual NodeRecord GetRecord(GraphAddress address) = 0;
    // The record at target, which lies on the page of the held record at heldAddress: framed
    // in the held record's page buffer, as GetRecord would give it, but without asking the
    // page cache (which could reclaim the held page and would reorder nothing).
    NodeRecord RecordOnHeldPage(const NodeRecord& held, GraphAddress heldAddress, GraphAddress target) const {
        if (!held.IsValid() || target.page != heldAddress.page || target.offset >= pageSize_) return NodeRecord();
        return NodeRecord(held.Data() - heldAddress.offset + target.offset, pageSize_ - target.offset);
    }
    // Changes whenever a page that records point into is read anew or freed: a record
    // fetched before the change must be fetched again, one fetched after none is still good.
    uint32_t RecordGeneration() const { return recordGeneration_.load(std::memory_order_acquire); }
    // Kilobytes for the page caches; the loaded store ignores it.
    virtual void SetCacheSize(int kilobytes) { (void)kilobytes; }
    // The node's 12-byte position-file entry, null when the map has none.
    virtual const uint8_t* GetNodeExtra(const NodeRecord& record) = 0;
    GeoPoint GetNodePosition(const NodeRecord& record, GraphAddress address);

    // Advances the address to the next record in file order and returns it (invalid past
    // the store's end or when the page cannot be had).
    NodeRecord NextRecordAddress(GraphAddress& address);
    // Nearest node to position within radius metres (the square around it); page 0xFFFF
    // when none. filter: -1 any node, -2 any node without a distance limit, else a link id.
    GraphAddress FindNearestNode(GraphAddress& out, GeoPoint& position, int radius, int filter);

    // Strict: address before (Last page, Last offset). Inclusive: not after it.
    bool IsBeforeEnd(GraphAddress a) const;
    bool IsWithinEnd(GraphAddress a) const;

    bool IsOpen() const { return open_; }
    const GeoRect& Rect() const { return files_.rect; }
    GraphAddress End() const { return GraphAddress{files_.lastPage, files_.lastOffset}; }
    uint32_t PageSize() const { return pageSize_; }
    int CrossingCount() const { return files_.crossings; }
    bool IsSeparated() const { return files_.separated; }
    bool PositionsFromGeometry() const { return positionsFromGeometry_; }
    bool HasAdditionalAttributes() const { return files_.additionalAttributes; }
    bool IsReducedTree() const { return files_.reducedTree; }
    int32_t OptimizationStart() const { return optimizationStart_; }
    void SetOptimizationStart(int32_t start) { optimizationStart_ = start; }
    // Null when the level has no page index.
    const PageIndexTree* PageIndex() const { return pageIndex_.get(); }
    // What walks learnt about the pages, made on the first walk (levels found through other
    // means never pay for it); null while positions may come from elsewhere than the
    // position file (polylines can change, file positions cannot).
    PageExtentTable* PageExtents();
    // Walks the records of a page from its start (as NextRecordAddress does) and stores
    // their count and extent in the page table.
    void MeasurePage(uint16_t page);

protected:
    // 8 readable bytes of the position file at the address, or null.
    virtual const uint8_t* PositionAt(GraphAddress address) = 0;
    // Common first steps of Open: stores the values, opens the graph stream.
    std::unique_ptr<IMapFileStream> BeginOpen(const GraphLevelFiles& files);
    // The position file's stream (open or not).
    std::unique_ptr<IMapFileStream> OpenPositionFile() const;
    // When the position file is missing: true when positions may come from link polylines.
    [[nodiscard]] bool AcceptMissingPositions();
    void LoadPageIndex();
    // Entry of node number n in the position file: page and offset.
    bool ExtraLocation(uint32_t nodeNumber, uint32_t& page, uint32_t& offset) const;

    void NoteRecordPagesChanged() { recordGeneration_.fetch_add(1, std::memory_order_acq_rel); }

    GraphLevelFiles files_;
    uint32_t pageSize_ = 0;
    std::atomic<uint32_t> recordGeneration_{0};
    bool positionsFromGeometry_ = false;
    bool open_ = false;

private:
    struct PolylineCandidate {
        uint32_t id;
        bool here;  // a link of this node (else of the neighbour)
    };
    GeoPoint PolylinePosition(const NodeRecord& record, GraphAddress address);
    [[nodiscard]] bool Polyline(uint32_t linkId, std::vector<GeoPoint>& points) const;
    void AppendNeighbourCandidates(GraphAddress neighbour, int reverseIndex, GraphAddress address,
                                   std::vector<PolylineCandidate>& out);

    int32_t optimizationStart_ = -1;
    std::unique_ptr<PageIndexTree> pageIndex_;
    std::unique_ptr<PageExtentTable> pageExtents_;
    std::atomic<PageExtentTable*> pageExtentsMade_{nullptr};
    platform::CriticalSection pageExtentsLock_;
    GeometryProviderPtr provider_;
};
