// Block sets and link attributes of the router service.
#include <cstdint>
#include <cstring>
#include <iterator>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/service/RouterService.h"

namespace {

// The low 28 bits are the link id and the top two the end; bits 28 and 29 are ignored. 0x80000005
// is link 5, blocked at its first point.
constexpr uint32_t kIdMask = 0x0FFFFFFFu;
// Top two bits of a code: 10 and 01 block at the link's first point, 00 and 11 at its last.
constexpr uint32_t kFirstEnd = 2;
constexpr uint32_t kFirstEndToo = 1;
// Bits of a link's attribute word that the road graph's dynamic record overrides.
constexpr uint32_t kDynamicBits = 0x1Fu | (0x7u << 6) | (0x7u << 28);

// Agrees with BlockRecord::SameAs: the further values stay out, and both zeros hash alike.
uint64_t HashBlockRecords(const std::vector<BlockRecord>& records, int32_t mixedEnds) {
    const auto bitsOf = [](float value) {
        uint32_t bits = 0;
        // Negative zero compares equal to zero, so both leave bits at 0.
        if (value != 0.0f) std::memcpy(&bits, &value, sizeof bits);
        return bits;
    };
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(mixedEnds);
    // The multiplication carries changes only towards higher bits; the shift brings them back
    // down. Words are mixed in sequence, so the same records in another order hash differently.
    const auto mix = [&hash](uint32_t word) {
        hash = (hash ^ word) * 0x100000001B3ull;
        hash ^= hash >> 29;
    };
    for (const BlockRecord& record : records) {
        mix(static_cast<uint32_t>(record.linkId));
        mix(bitsOf(record.x));
        mix(bitsOf(record.y));
    }
    return hash;
}

// Records built for a lookup; kept per thread, so that adding again and removing allocate nothing.
std::vector<BlockRecord>& ScratchRecords() {
    // The next call on this thread returns the same vector, so the contents must be copied before
    // they are stored.
    thread_local std::vector<BlockRecord> records;
    return records;
}

}  // namespace

IMapElementPtr RouterService::GetMapElement(int32_t id) {
    return engine_ ? engine_->GetElement(id) : IMapElementPtr();
}

// Turns codes into records with the coordinates of the blocked end. Codes without a map element or
// without points are skipped and do not affect mixedEnds; false means no record was left. Order
// and duplicates are kept.
bool RouterService::BuildBlockRecords(const std::vector<BlockCode>* codes, std::vector<BlockRecord>& records,
                                      int32_t& mixedEnds) {
    records.clear();
    mixedEnds = 0;
    if (codes == nullptr) return false;
    records.reserve(codes->size());
    for (const BlockCode& code : *codes) {
        const auto raw = static_cast<uint32_t>(code.code);
        const auto linkId = static_cast<int32_t>(raw & kIdMask);
        const IMapElementPtr element = GetMapElement(linkId);
        if (!element || element->GetPointCount() < 1) continue;
        const uint32_t end = raw >> 30;
        const bool first = end == kFirstEnd || end == kFirstEndToo;
        const GeoPoint point = element->GetPoint(first ? 0 : element->GetPointCount() - 1);
        // Set by any code whose top bits are not 10, which includes 01 although that also takes
        // the first point.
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
    std::vector<BlockRecord>& records = ScratchRecords();
    int32_t mixedEnds = 0;
    if (!BuildBlockRecords(codes, records, mixedEnds)) return false;
    // Bit 0 of value is dropped, the next seven become bits 0 to 6, and bit 7 marks a permanent
    // set: value 6 gives 0x03, or 0x83 when permanent.
    const auto flags =
        static_cast<uint8_t>(((static_cast<uint32_t>(value) >> 1) & 0x7Fu) | (permanent ? 0x80u : 0u));
    const uint64_t hash = HashBlockRecords(records, mixedEnds);
    RecursiveLockGuard guard(lock_);
    const auto found = FindBlockSet(records, mixedEnds, hash);
    // Adding a known set again only rewrites its flags and leaves one entry, so a single removal
    // is enough. It can also turn a permanent set into an ordinary one.
    if (found != blockIndex_.end()) {
        // The road graph's marks read this byte: changing it changes the block.
        *found->second->flags = flags;
        return true;
    }
    BlockSet set;
    // Copied, not moved, so the scratch vector keeps its memory for the next lookup.
    set.records.assign(records.begin(), records.end());
    set.flags = std::make_shared<uint8_t>(flags);
    set.mixedEnds = mixedEnds;
    blockSets_.push_back(std::move(set));
    // List iterators stay valid while other entries come and go, which is what lets the index
    // store them.
    blockIndex_.emplace(hash, std::prev(blockSets_.end()));
    return roadGraph_->AddBlockSet(blockSets_.back());
}

bool RouterService::RemoveBlockSet(const std::vector<BlockCode>* codes) {
    if (!roadGraph_) return false;
    std::vector<BlockRecord>& records = ScratchRecords();
    int32_t mixedEnds = 0;
    if (!BuildBlockRecords(codes, records, mixedEnds)) return false;
    const uint64_t hash = HashBlockRecords(records, mixedEnds);
    RecursiveLockGuard guard(lock_);
    const auto found = FindBlockSet(records, mixedEnds, hash);
    if (found == blockIndex_.end()) return false;
    // The road graph is given the list entry itself, so it must be called before the entry is
    // erased. The entry goes even when the graph returns false.
    const bool lifted = roadGraph_->RemoveBlockSet(*found->second);
    blockSets_.erase(found->second);
    blockIndex_.erase(found);
    return lifted;
}

RouterService::BlockIndex::iterator RouterService::FindBlockSet(const std::vector<BlockRecord>& records,
                                                                int32_t mixedEnds, uint64_t hash) {
    const auto range = blockIndex_.equal_range(hash);
    for (auto entry = range.first; entry != range.second; ++entry) {
        // Different sets can share a hash, so the records decide.
        if (entry->second->SameAs(records, mixedEnds)) return entry;
    }
    return blockIndex_.end();
}

// Yields 0 when the element does not exist. Otherwise it gives the map's own attributes, partly
// overlaid with the road graph's current state.
int32_t& RouterService::GetLinkAttributes(int32_t& out, int32_t linkId) {
    out = 0;
    const IMapElementPtr element = GetMapElement(linkId);
    if (!element) return out;
    uint32_t word = element->GetAttributes();
    // Only elements of shape class 1 with a point are looked up; the first point goes along with
    // the id. If the lookup fails, the map's word stands.
    if (roadGraph_ && element->GetShapeClass() == 1 && element->GetPointCount() > 0) {
        uint32_t dynamic = 0;
        if (roadGraph_->GetDynamicLinkInfo(linkId, element->GetPoint(0), dynamic)) {
            // Bits 0 to 4, 6 to 8 and 28 to 30 come from dynamic, the rest from the map: word
            // 0x225 with dynamic 0xC3 keeps 0x220 and gives 0x2E3.
            word = (word & ~kDynamicBits) | (dynamic & kDynamicBits);
        }
    }
    out = static_cast<int32_t>(word);
    return out;
}
