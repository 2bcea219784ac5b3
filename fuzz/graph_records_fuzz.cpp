// libFuzzer entry for the road-graph readers: the input is a graph file (packed or not,
// chosen by its first byte) and at the same time its ".sep" position file. Both stores open
// it; every record reached by the walks is taken apart by the node and link cursors, with
// every vehicle type and both directions, and searched by area and by link id.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/network/AreaWalker.h"
#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/LoadedRoadGraphStore.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/PagedRoadGraphStore.h"
#include "engine/mapdb/network/PathSource.h"
#include "engine/mapdb/network/RoadGraphLevels.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_graphRecordsSfs;

// Padded to whole pages: a short last page would make the paged store wait out its read
// retries (seconds of real time per input).
void WriteFile(const std::string& name, const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    bytes.resize((size + 255) / 256 * 256, 0);
    fuzzinput::WriteDeviceFile(name, bytes.data(), bytes.size());
}

class OneLevel : public RoadGraphLevels {
public:
    explicit OneLevel(RoadGraphStore* store) : store_(store) {}
    RoadGraphStore* GetStore(int level) const override { return level == 0 ? store_ : nullptr; }

private:
    RoadGraphStore* store_;
};

class FixedPath : public PathSource {
public:
    void Advance() override { ++at_; }
    bool IsValid() const override { return at_ < 4; }
    void Reset() override { at_ = 0; }
    uint16_t CurrentLinkIndex() const override { return static_cast<uint16_t>(at_); }
    RestrictionMap& GetRestrictionMap() override { return map_; }

private:
    int at_ = 0;
    RestrictionMap map_;
};

void Probe(RoadGraphStore& store) {
    OneLevel levels(&store);
    FixedPath path;
    NodeCursor node(&levels, NodeRef{{0, 0}, -1, 0});
    for (int steps = 0; node.IsValid() && steps < 64; node.Next(), ++steps) {
        (void)node.GetPosition();
        (void)node.GetExtraValue();
        (void)node.IsTurnProhibited(1, 2);
        const AttributeBlock block = node.GetAttributeBlock();
        for (PathEntryIterator it = block.MandatoryTurns(); it.IsValid(); it.Next()) (void)it.Index(3);
        for (ConditionIterator it = block.VehicleDirections(); it.IsValid(); it.Next()) (void)it.Value();
        for (int vehicle : {0, 1, 2, 3, 5, 9, 12}) {
            for (bool forward : {true, false}) {
                LinkCursor link;
                link.ResetRestricted(node, forward, steps % 3, vehicle, &path);
                for (int n = 0; link.IsValid() && n < 16; link.Next(), ++n) {
                    (void)link.GetClassAndFlags();
                    (void)link.GetAttributeBits();
                    (void)link.GetTargetNodeNumber();
                    (void)link.GetAccessValue();
                }
            }
        }
    }
    GraphAddress out;
    GeoPoint p{0.5f, 0.5f};
    (void)store.FindNearestNode(out, p, 100000, -1);
    p = GeoPoint{0.5f, 0.5f};
    (void)store.FindNearestNode(out, p, 100000, 7);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t flags = data[0];
    WriteFile("graph.dat", data + 1, size - 1);
    WriteFile("graph.sep", data + 1, size - 1);
    GraphLevelFiles files;
    files.graphPath = L"\\graph.dat";
    files.pageSize = (flags & 1) ? 64 : 256;
    files.packed = flags & 2;
    files.separated = flags & 4;
    files.skipIndex = true;
    files.rect = GeoRect{0.0f, 0.0f, 1.0f, 1.0f};
    const size_t pages = (size - 1 + 255) / 256 * 256 / files.pageSize;
    files.lastPage = static_cast<uint16_t>(pages > 0 ? pages - 1 : 0);
    files.lastOffset = static_cast<uint16_t>(flags >> 3) * 8;
    LoadedRoadGraphStore loaded;
    if (loaded.Open(files) || loaded.IsOpen()) Probe(loaded);
    PagedRoadGraphStore paged;
    if (paged.Open(files)) {
        paged.SetCacheSize(flags & 8 ? 0 : 1);
        Probe(paged);
    }
    return 0;
}
