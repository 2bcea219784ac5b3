#pragma once
// What a name search keeps between its calls: the query settings, the n-gram feature lists
// behind the bitmaps, the two matchers and where the walk over the block stands, and the
// ring of results found but not yet handed out.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/Forward.h"
#include "engine/addressdb/nameindex/NameSearchFeatures.h"
#include "engine/addressdb/results/NameSearchResult.h"
#include "engine/mapdb/namematch/NameMatcher.h"
#include "engine/mapdb/namematch/NextLetterSet.h"

// A sorted feature list of fixed capacity; what does not fit is dropped.
template <size_t Capacity>
struct NameFeatureList {
    std::array<uint16_t, Capacity> items{};
    size_t count = 0;

    bool Contains(uint16_t f) const;
    // False when f is listed already or the list is full.
    bool Insert(uint16_t f);
    void Clear() { count = 0; }
};

struct NameSearchSettings {
    std::array<NextLetterSet, 3> sets;  // first, second, third attribute
    bool includeNone = false;
    uint32_t maskA = 0;
    uint32_t maskB = 0;
    bool flag = false;
    bool hasCandidates = false;
    std::vector<uint32_t> candidates;
};

struct NameSearchState {
    static constexpr size_t kClassListCapacity = 31;
    static constexpr size_t kPendingCapacity = 96;
    static constexpr size_t kAttributeCapacity = 773;
    static constexpr size_t kRingSlots = 49;
    static constexpr size_t kRingReuseFrom = 16;
    static constexpr uint32_t kNoGroup = 0xFFFFFFFFu;

    NameSearchSettings settings;  // as set by the caller
    NameSearchSettings used;      // as used by the last search
    uint32_t usedBlock = 0;
    std::string lastKey;
    bool active = false;
    uint32_t lastWordMask = 0xFFFFFFFFu;

    // Attribute features (columns): third, first, second, within one table of fixed size.
    std::array<NameFeatureList<257>, 3> attributeLists;
    size_t AttributeEntries() const;
    // [kind][class] feature lists (columns) and whether the class excludes everything.
    std::array<std::array<NameFeatureList<kClassListCapacity>, kNgramClasses>, kKeyKinds> ngramLists;
    struct Pending {
        uint16_t column;
        uint8_t bitmap;  // n-gram bitmap: kind * 4 + class
    };
    std::vector<Pending> pending;
    std::vector<uint16_t> fetchLog;  // n-gram columns fetched by the last Search, in order
    uint32_t columnsRead = 0;

    std::unique_ptr<NameMatcher> priorityMatcher;
    std::unique_ptr<NameMatcher> mainMatcher;
    bool priorityPass = false;
    int stage = 0;
    size_t listPosition = 0;
    uint32_t scanRecord = 0;
    uint32_t group = kNoGroup;
    uint32_t mask = 0;
    uint32_t previousRecord = 0;
    NextLetterSet* nextSet = nullptr;  // only while Search scans

    std::array<NameSearchResult, kRingSlots> ring;
    size_t readSlot = 0;
    size_t writeSlot = 0;
    size_t lastReadSlot = 0;

    uint32_t candidatesChecked = 0;
    uint32_t groupsRead = 0;
    bool prefixTreeAnswered = false;
    uint32_t scanCandidatesChecked = 0;
    uint32_t scanGroupsRead = 0;
    uint32_t scanDataPagesChanged = 0;

    NameMatcher* Current() const { return priorityPass ? priorityMatcher.get() : mainMatcher.get(); }
    static size_t NextSlot(size_t slot) { return slot + 1 < kRingSlots ? slot + 1 : kRingReuseFrom; }
};
