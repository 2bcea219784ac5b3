#pragma once
// One name of one element that a street query may deliver, with what the cursors learn
// about it: its match level (once per cache fill) and the duplicate marks. Cursors of one
// query share the entries on several threads, so the learnt fields are atomic.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class OvermapEntry;

struct StreetCandidate {
    // flags: bits 0-3 the name index, then the lookup's selection marks and the cursors' marks.
    static constexpr uint16_t kNameIndexMask = 0x0F;
    static constexpr uint16_t kRepresentative = 0x10;
    static constexpr uint16_t kRepresentativeName = 0x20;
    static constexpr uint16_t kRouteName = 0x40;
    static constexpr uint16_t kDuplicate = 0x100;
    static constexpr uint16_t kDone = 0x200;
    // matchCache: the level in the low bits (a matcher has up to 12 levels), and a bit
    // set when it is known.
    static constexpr uint32_t kLevelMask = 0x1F;
    static constexpr uint32_t kLevelKnown = 0x80;
    // Street type codes; bit 11 tags those of overmaps.
    static constexpr uint16_t kFirstStreetCode = 1000;
    static constexpr uint16_t kEndStreetCode = 2000;
    static constexpr uint16_t kOvermapCode = 0x800;

    StreetCandidate() = default;
    StreetCandidate(std::string text, int32_t elementId, OvermapEntry* entry, uint16_t code, uint16_t marks)
        : name(std::make_shared<const std::string>(std::move(text))),
          id(elementId),
          overmap(entry),
          typeCode(code),
          flags(marks) {}
    StreetCandidate(const StreetCandidate& other)
        : name(other.name),
          id(other.id),
          overmap(other.overmap),
          typeCode(other.typeCode),
          flags(other.flags.load(std::memory_order_relaxed)),
          matchCache(other.matchCache.load(std::memory_order_relaxed)) {}
    StreetCandidate& operator=(const StreetCandidate& other) {
        name = other.name;
        id = other.id;
        overmap = other.overmap;
        typeCode = other.typeCode;
        flags.store(other.flags.load(std::memory_order_relaxed), std::memory_order_relaxed);
        matchCache.store(other.matchCache.load(std::memory_order_relaxed), std::memory_order_relaxed);
        return *this;
    }

    const std::string& Name() const { return *name; }
    uint16_t Flags() const { return flags.load(std::memory_order_relaxed); }
    bool Has(uint16_t mark) const { return (Flags() & mark) != 0; }
    void Mark(uint16_t marks) { flags.fetch_or(marks, std::memory_order_relaxed); }
    uint32_t NameIndex() const { return Flags() & kNameIndexMask; }
    bool IsStreet() const { return typeCode >= kFirstStreetCode && typeCode < kEndStreetCode; }
    // Main-map streets and roads: the entries that duplicate removal and group merging join.
    bool IsMainRoad() const { return typeCode >= kFirstStreetCode && (typeCode & kOvermapCode) == 0; }
    // -1 while unknown.
    int CachedLevel() const {
        const uint32_t c = matchCache.load(std::memory_order_relaxed);
        return (c & kLevelKnown) != 0 ? static_cast<int>(c & kLevelMask) : -1;
    }
    void CacheLevel(int level) {
        matchCache.store(kLevelKnown | (static_cast<uint32_t>(level) & kLevelMask), std::memory_order_relaxed);
    }
    void ForgetLevel() { matchCache.store(0, std::memory_order_relaxed); }

    // The name's 8-bit text, shared by the copies a new typed text makes of a set.
    std::shared_ptr<const std::string> name;
    int32_t id = 0;
    // Null for the main map.
    OvermapEntry* overmap = nullptr;
    uint16_t typeCode = 0;
    std::atomic<uint16_t> flags{0};
    std::atomic<uint32_t> matchCache{0};
};
