#pragma once
// A map level read whole into memory at Open (graph file unpacked, position file).
#include <cstdint>
#include <memory>

#include "engine/mapdb/network/RoadGraphStore.h"

class LoadedRoadGraphStore : public RoadGraphStore {
public:
    LoadedRoadGraphStore();
    ~LoadedRoadGraphStore() override;

    // False also when a file came back shorter than the description says (the store is
    // open then, with zeros for what was missing).
    [[nodiscard]] bool Open(const GraphLevelFiles& files) override;
    NodeRecord GetRecord(GraphAddress address) override;
    const uint8_t* GetNodeExtra(const NodeRecord& record) override;

protected:
    const uint8_t* PositionAt(GraphAddress address) override;

private:
    std::unique_ptr<uint8_t[]> graph_;
    uint64_t graphSize_ = 0;
    std::unique_ptr<uint8_t[]> positions_;
    uint64_t positionsSize_ = 0;
};
