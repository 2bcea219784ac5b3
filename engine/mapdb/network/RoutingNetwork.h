#pragma once
// The road graph that the route calculation searches: up to four map levels described by
// an ".rd" file (plain folder or ".map" archive), the record files between merged links
// and street segments, the optional segment-to-node table, the link marks, and the
// expansion of searched routes into street segments.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/network/GeometryProvider.h"
#include "engine/mapdb/network/GraphAddress.h"
#include "engine/mapdb/network/LinkMarkTable.h"
#include "engine/mapdb/network/ReportRouteError.h"
#include "engine/mapdb/network/RoadGraphLevels.h"
#include "engine/mapdb/records/FsrFile.h"
#include "engine/mapdb/route/JunctionQuery.h"
#include "engine/mapdb/route/RouteElement.h"
#include "engine/mapdb/route/SegmentList.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/sfs/SfsArchiveMount.h"

class IMapFileStream;
class LinkCursor;
class NodeCursor;
class PathSource;
class RouteProgress;
class RoadGraphStore;
class StreetGeometryService;

// A merged link as the route expansion sees it.
struct LinkSegmentView {
    int32_t linkId = 0;
    int32_t segmentId = 0;
    GeoPoint position;  // x = largest finite float: no position
    uint8_t extra[8] = {};
};

struct NearestNodeQuery {
    GeoPoint result;             // out
    GeoPoint position;           // in
    GraphAddress address;        // out
    int32_t resultLinkId = 0;    // out
    int16_t resultLevel = 0;     // out
    float radius = 0.0f;         // metres
    int32_t filter = -1;         // -1 any node, -2 any without limit, else a link id
    int16_t level = 0;
};

struct PassableQuery {
    GeoPoint a;
    GeoPoint b;
    int32_t linkId = -1;
    int32_t result = 0;
};

class RoutingNetwork : public RoadGraphLevels {
public:
    static constexpr int kMaxLevels = 4;
    static constexpr int kSlots = 8;

    RoutingNetwork();
    ~RoutingNetwork() override;
    RoutingNetwork(const RoutingNetwork&) = delete;
    RoutingNetwork& operator=(const RoutingNetwork&) = delete;

    // False with the error recorded on the calling thread (component 13, severity 2).
    [[nodiscard]] bool Load(const std::wstring& path, std::shared_ptr<StreetGeometryService> service);

    std::unique_ptr<NodeCursor> CreateNodeCursor(const NodeRef& ref) const;
    int SetCacheProfile(int profileType, bool flag);
    [[nodiscard]] bool FindNearestNode(NearestNodeQuery& query) const;
    std::unique_ptr<NodeCursor> CreateAreaCursor(const GeoRect& rect, int level) const;
    std::unique_ptr<NodeCursor> GetUpperLevelNode(const NodeCursor& node) const;
    // Where GetUpperLevelNode stands; false when it would give none.
    bool GetUpperLevelRef(const NodeCursor& node, NodeRef& out) const;
    GeoRect GetMapRect(int level) const;
    int GetLevelCount() const { return levelCount_; }
    int GetCrossingCount(int level) const;
    bool HasAdditionalStreetAttributes() const { return additionalAttributes_; }
    GeometryProviderPtr GetGeometryProvider() const { return provider_; }
    bool GetRegionFlag() const { return regionFlag_; }

    // Link marks.
    const uint8_t* GetLinkMark(const LinkCursor& link, int directionType) const;
    [[nodiscard]] bool MarkSegmentsAlongRoute(const SegmentList& list);
    [[nodiscard]] bool UnmarkSegments(const SegmentList& list);
    [[nodiscard]] bool CheckLinkPassable(PassableQuery& query) const;

    // Route expansion and junctions.
    [[nodiscard]] bool ExpandRoute(RouteElementList& route, RouteProgress* progress, int startPercent, bool limit,
                                   bool reuse, bool streetAttributes);
    [[nodiscard]] bool ExpandMergedLink(int32_t linkId, NodeRef& node, RouteElementList& list) const;
    [[nodiscard]] bool GetJunctionInfo(JunctionQuery& query, int vehicleType) const;
    [[nodiscard]] bool GetTurnInfo(int32_t linkId, GeoPoint position, TurnInfo& out) const;
    [[nodiscard]] bool FindSegmentNode(int32_t segmentId, int level, int32_t& out) const;

    bool IsSegmentOfLink(int32_t segmentId, int32_t linkId) const;
    int32_t LinkToSegment(int32_t linkId) const;
    void GetLinksOfSegment(std::vector<int32_t>& out, int32_t segmentId) const;

    RoadGraphStore* GetStore(int level) const override;
    int LevelOfLink(int32_t linkId) const;
    std::vector<LinkSegmentView> GetSegmentsOfLink(int32_t linkId) const;
    bool IsMergedLink(int32_t linkId) const;

    // The page-cache size last given to a level's store (KB), -1 when none was given.
    int CacheSize(int level) const;
    const RouteElementList& LastRoute() const { return last_; }
    // Marks held for a level (0 for a level without table). Inline: the search asks for
    // every link it prices.
    size_t MarkCount(int level) const { return level >= 0 && level < kMaxLevels ? markCounts_[level] : 0; }

    // Cache shares in KB of levels 0-3 for a budget; with four levels level 3 gets its file
    // size and the budget is reduced by it (not below 1536).
    static std::array<int, kMaxLevels> CacheShares(int levelCount, uint32_t budget, uint32_t level3Kb);
    // Radii that FindNearestNode tries for a search radius.
    static std::vector<int> SearchRadii(float radius);
    // The process-wide page-cache budget in KB.
    static uint32_t CacheBudget();

private:
    enum class O2sLayout { Full = 0, NoPosition = 1, Position = 2, None = 3 };

    [[nodiscard]] bool LoadLevels(const std::wstring& description, const std::wstring& folder, bool direct, int archiveMode);
    // Hands the records of a merged link's key in the link-to-segment file to visit(record)
    // in file order while it returns true; stops at the first short record.
    template <typename Visit>
    void VisitSegmentRecords(int32_t linkId, Visit&& visit) const;
    bool ReadC2kwa(int32_t segmentId, GraphAddress& first, GraphAddress& second) const;
    void SetStoreCache(int level, int kilobytes);

    // Marks.
    bool AddOrRemoveMark(bool add, const SegmentEntry& entry, const uint8_t* value, std::unique_ptr<NodeCursor>& node,
                         int type);
    bool LocateSegmentNode(std::unique_ptr<NodeCursor>& node, const SegmentEntry& entry, int level) const;
    bool MarkAll(const SegmentList& list, bool add);
    struct PassState {
        std::unique_ptr<NodeCursor> node;
        int32_t handled[2] = {-1, -1};
    };
    bool MarkEntry(const SegmentEntry& entry, int pass, bool add, const uint8_t* value, int type, PassState& state);
    bool FindInScratchList(int32_t linkId, GeoPoint& position, NodeRef& node) const;
    bool NodeFromPolyline(int32_t segmentId, int32_t filter, int level, NearestNodeQuery& query) const;
    int StreetClassOf(int32_t segmentId) const;

    // Expansion.
    NodeRef FollowLink(const NodeRef& node, int32_t linkId) const;
    int LinkLength(const NodeCursor& node, int32_t linkId) const;
    GeoPoint PositionOf(const NodeRef& node) const;
    void ApplyStreetAttributes(RouteElement& element) const;
    bool FindJunctionNode(int level, int32_t entryLink, GeoPoint position, GraphAddress& out) const;

    FsrFile s2o_;
    O2sLayout o2sLayout_ = O2sLayout::None;
    FsrFile o2s_;
    std::vector<std::unique_ptr<LinkMarkTable>> markTables_;
    std::array<size_t, kMaxLevels> markCounts_{};
    uint16_t levelCount_ = 0;
    std::array<std::unique_ptr<RoadGraphStore>, kSlots> stores_;
    std::array<int, kSlots> cacheSizes_;
    bool additionalAttributes_ = false;
    GeometryProviderPtr provider_;
    std::shared_ptr<StreetGeometryService> service_;
    RouteElementList last_;
    RouteElementList previous_;
    RouteElementList scratch_;
    std::unique_ptr<IMapFileStream> c2kwa_;
    SfsArchiveMount mount_;
    bool regionFlag_ = false;
};

// A loaded network for a ".rd"/".RD" description or a ".map" archive; null otherwise or when
// loading failed (the error is then in the thread's record).
std::shared_ptr<RoutingNetwork> OpenRoutingDatabase(const std::wstring& path,
                                                   std::shared_ptr<StreetGeometryService> service);
