// Block sets and link attributes of the router service.
#include <cstdint>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/service/RouterService.h"

namespace {

constexpr uint32_t kIdMask = 0x0FFFFFFFu;
// Top two bits of a code: 10 and 01 block at the link's first point, 00 and 11 at its last.
constexpr uint32_t kFirstEnd = 2;
constexpr uint32_t kFirstEndToo = 1;
// Bits of a link's attribute word that the road graph's dynamic record overrides.
constexpr uint32_t kDynamicBits = 0x1Fu | (0x7u << 6) | (0x7u << 28);

}  // namespace

IMapElementPtr RouterService::GetMapElement(int32_t id) {
    return engine_ ? engine_->GetElement(id) : IMapElementPtr();
}

bool RouterService::BuildBlockRecords(const std::vector<BlockCode>* codes, std::vector<BlockRecord>& records,
                                      int32_t& mixedEnds) {
    records.clear();
    mixedEnds = 0;
    if (codes == nullptr) return false;
    for (const BlockCode& code : *codes) {
        const auto raw = static_cast<uint32_t>(code.code);
        const auto linkId = static_cast<int32_t>(raw & kIdMask);
        const IMapElementPtr element = GetMapElement(linkId);
        if (!element || element->GetPointCount() < 1) continue;
        const uint32_t end = raw >> 30;
        const bool first = end == kFirstEnd || end == kFirstEndToo;
        const GeoPoint point = element->GetPoint(first ? 0 : element->GetPointCount() - 1);
        if (end != kFirstEnd) mixedEnds = 1;
        BlockRecord record;
        record.linkId = linkId;
        record.x = point.x;
        record.y = point.y;
        for (int i = 0; i < 3; ++i) record.values[i] = code.values[i];
        records.push_back(record);
    }
    return !records.empty();
}

bool RouterService::AddPermanentBlockSet(const std::vector<BlockCode>* codes, int value) {
    return AddBlockSet(codes, value, true);
}

bool RouterService::AddBlockSet(const std::vector<BlockCode>* codes, int value) {
    return AddBlockSet(codes, value, false);
}

bool RouterService::AddBlockSet(const std::vector<BlockCode>* codes, int value, bool permanent) {
    if (!roadGraph_) return false;
    std::vector<BlockRecord> records;
    int32_t mixedEnds = 0;
    if (!BuildBlockRecords(codes, records, mixedEnds)) return false;
    const auto flags =
        static_cast<uint8_t>(((static_cast<uint32_t>(value) >> 1) & 0x7Fu) | (permanent ? 0x80u : 0u));
    RecursiveLockGuard guard(lock_);
    for (BlockSet& set : blockSets_) {
        if (set.SameAs(records, mixedEnds)) {
            // The road graph's marks read this byte: changing it changes the block.
            *set.flags = flags;
            return true;
        }
    }
    BlockSet set;
    set.records = std::move(records);
    set.flags = std::make_shared<uint8_t>(flags);
    set.mixedEnds = mixedEnds;
    blockSets_.push_back(std::move(set));
    return roadGraph_->AddBlockSet(blockSets_.back());
}

bool RouterService::RemoveBlockSet(const std::vector<BlockCode>* codes) {
    if (!roadGraph_) return false;
    std::vector<BlockRecord> records;
    int32_t mixedEnds = 0;
    if (!BuildBlockRecords(codes, records, mixedEnds)) return false;
    RecursiveLockGuard guard(lock_);
    for (auto it = blockSets_.begin(); it != blockSets_.end(); ++it) {
        if (!it->SameAs(records, mixedEnds)) continue;
        const bool lifted = roadGraph_->RemoveBlockSet(*it);
        blockSets_.erase(it);
        return lifted;
    }
    return false;
}

int32_t& RouterService::GetLinkAttributes(int32_t& out, int32_t linkId) {
    out = 0;
    const IMapElementPtr element = GetMapElement(linkId);
    if (!element) return out;
    uint32_t word = element->GetAttributes();
    if (roadGraph_ && element->GetShapeClass() == 1 && element->GetPointCount() > 0) {
        uint32_t dynamic = 0;
        if (roadGraph_->GetDynamicLinkInfo(linkId, element->GetPoint(0), dynamic)) {
            word = (word & ~kDynamicBits) | (dynamic & kDynamicBits);
        }
    }
    out = static_cast<int32_t>(word);
    return out;
}
