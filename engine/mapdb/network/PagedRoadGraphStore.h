#pragma once
// A map level read page by page through bounded page caches (graph file, position file).
#include <memory>

#include "engine/mapdb/network/GraphPageCache.h"
#include "engine/mapdb/network/RoadGraphStore.h"
#include "platform/threads/Sync.h"

class PagedRoadGraphStore : public RoadGraphStore {
public:
    PagedRoadGraphStore();
    ~PagedRoadGraphStore() override;

    [[nodiscard]] bool Open(const GraphLevelFiles& files) override;
    NodeRecord GetRecord(GraphAddress address) override;
    // Two thirds for the graph cache when there is a position cache; at least one page each,
    // none at all for 0.
    void SetCacheSize(int kilobytes) override;
    const uint8_t* GetNodeExtra(const NodeRecord& record) override;

    GraphPageCache* GraphCache() const { return graphCache_.get(); }
    GraphPageCache* PositionCache() const { return positionCache_.get(); }

protected:
    const uint8_t* PositionAt(GraphAddress address) override;

private:
    void CloseCaches();

    // Records fetched lately, while no page was read or freed since: a search asks for the
    // node it settles through several cursors in a row.
    struct RecentRecord {
        GraphAddress address;
        uint32_t generation = 0;
        NodeRecord record;
    };
    static constexpr size_t kRecentRecords = 64;
    static size_t RecentSlot(GraphAddress a) { return (a.page * 0x9E37u ^ a.offset >> 2) & (kRecentRecords - 1); }

    RecentRecord recent_[kRecentRecords];
    int nesting_ = 0;
    platform::CriticalSection lock_;
    std::unique_ptr<GraphPageCache> graphCache_;
    std::unique_ptr<GraphPageCache> positionCache_;
};
