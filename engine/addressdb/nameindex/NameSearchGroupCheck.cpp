// The check of one group of a name search: priority records, the exact attribute and n-gram
// tests of the group's header, then the matcher on each remaining name.
#include <algorithm>

#include "engine/addressdb/nameindex/NameGroupRecord.h"
#include "engine/addressdb/nameindex/NameIndexErrors.h"
#include "engine/addressdb/nameindex/NameSearchIndex.h"

namespace {

constexpr int kGroupNoRoom = 17;

// A column past the group's words reads as 0: as a required n-gram it removes all records, in an
// attribute list it adds none.
uint32_t FeatureWord(const NameGroup& group, uint32_t column) {
    return column < group.featureWords.size() ? group.featureWords[column] : 0;
}

// The smallest value whose feature word marks the record, 0 when none does.
uint8_t SmallestMarkedValue(const NameFeatureMaps& features, const NameGroup& group, NameAttribute which, uint32_t bit) {
    // The ascending loop makes the lowest marked value win. A result of 0 can mean value 0 or no
    // marked value.
    for (uint32_t v = 0; v < 256; ++v) {
        const uint32_t f = features.AttributeFeature(which, static_cast<uint8_t>(v));
        if (f == kNoFeature) continue;
        if ((FeatureWord(group, features.RemapFeature(f)) & bit) != 0) return static_cast<uint8_t>(v);
    }
    return 0;
}

// The name as a wide string, each 8-bit character widened.
void Widen(const std::string& name, std::wstring& out) {
    out.resize(name.size());
    for (size_t i = 0; i < name.size(); ++i) out[i] = static_cast<wchar_t>(static_cast<uint8_t>(name[i]));
}

// The matcher scores a name by the first of its stages that accepts it, -1 for none.
int FirstAcceptingStage(const NameMatcher& matcher, std::string_view name, NextLetterSet* next,
                        NextLetterSet* highlight) {
    const int score = matcher.Match(name, next, highlight);
    return score >= 0 && score < matcher.GetCount() ? score : -1;
}

}  // namespace

// Bit k of mask stands for record k of the group, and group counts from the start of the selected
// block. Hits are written to the search ring. True means no error, even without a hit; false
// follows a failed read, decode or allocation.
bool NameSearchIndex::VerifyGroup(uint32_t group, uint32_t mask) {
    if (mask == 0 || group == NameSearchState::kNoGroup) return true;
    NameSearchState& st = search_;
    const NameIndexBlock& block = blocks_[selected_];
    const uint32_t g = layout_.groupSize;
    const uint32_t firstInBlock = group * g;
    const uint32_t firstRecord = block.firstRecord + firstInBlock;
    // The last group of a block may be short: with 100 records and G 32, group 3 starts at 96 and
    // holds 4, so the mask is cut to its low 4 bits.
    const uint32_t records = std::min(g, block.endRecord - block.firstRecord - firstInBlock);
    // The test for 32 is needed because shifting a 32-bit value by 32 is undefined.
    if (records < 32) mask &= (1u << records) - 1;

    // Priority records of the group; those reported already are not examined again.
    uint32_t priority = 0;
    std::array<uint32_t, 32> priorityEntry{};
    const auto begin = priorityRecords_.begin() + block.firstPriority;
    const auto end = priorityRecords_.begin() + block.endPriority;
    // The binary search relies on ascending record numbers within the block's priority range.
    for (auto it = std::lower_bound(begin, end, firstRecord); it != end && *it < firstRecord + records; ++it) {
        const uint32_t k = *it - firstRecord;
        const auto entry = static_cast<uint32_t>(it - priorityRecords_.begin());
        if (priorityReported_[entry] != 0) {
            mask &= ~(1u << k);
        } else {
            priority |= 1u << k;
            priorityEntry[k] = entry;
        }
    }
    // Filtering before the read spares the file access for a group without unreported priority
    // records.
    if (st.priorityPass) mask &= priority;
    if (mask == 0) return true;

    // ReadGroup counts groups across the whole index. The division is exact because LoadBlocks
    // accepts a block only if it starts on a multiple of G.
    if (!ReadGroup(block.firstRecord / g + group)) return false;
    ++st.groupsRead;
    NameGroup decoded;
    if (!DecodeGroup(decoded)) return false;
    if (decoded.records.size() < 32) mask &= (1u << decoded.records.size()) - 1;

    const NameMatcher& matcher = *st.Current();
    // With a bucket size of 1 the group's attribute and n-gram tests are skipped and the matcher
    // alone decides.
    const bool exact = layout_.bucketSize == 1;
    if (!exact && layout_.featureWordHeader) {
        // Within one list any value is enough (or), but every non-empty list has to be met (and).
        // An empty list restricts nothing.
        for (const auto& list : st.attributeLists) {
            if (list.count == 0) continue;
            uint32_t any = 0;
            for (size_t i = 0; i < list.count; ++i) any |= FeatureWord(decoded, list.items[i]);
            mask &= any;
        }
        const int kind = std::clamp(matcher.GetEntryLevel(st.stage), 0, kKeyKinds - 1);
        const uint32_t classes = ClassesOfStrictness(matcher.GetEntryGroup(st.stage));
        for (int c = 0; c < kNgramClasses; ++c) {
            if ((classes & (1u << c)) == 0) continue;
            const auto& list = st.ngramLists[kind][c];
            // Unlike attribute values, n-grams are all required, so each word is and-ed into the
            // mask.
            for (size_t i = 0; i < list.count; ++i) mask &= FeatureWord(decoded, list.items[i]);
        }
    } else if (!exact) {
        const auto& sets = st.used.sets;
        for (uint32_t k = 0; k < decoded.records.size(); ++k) {
            const NameGroupRecord& r = decoded.records[k];
            // The record stores the third attribute first: attributes[0] is tested with set 2, [1]
            // with set 0 and [2] with set 1.
            const bool third = sets[2].Contains(r.attributes[0]) || (r.noThirdAttribute && st.used.includeNone);
            if (!third || !sets[0].Contains(r.attributes[1]) || !sets[1].Contains(r.attributes[2])) mask &= ~(1u << k);
        }
    }

    const uint32_t noneColumn = features_.RemapFeature(0);
    for (uint32_t k = 0; k < decoded.records.size() && mask != 0; ++k) {
        const uint32_t bit = 1u << k;
        if ((mask & bit) == 0) continue;
        ++st.candidatesChecked;
        const NameGroupRecord& r = decoded.records[k];
        NextLetterSet highlight;
        // A name that an earlier stage accepts scores that stage's number and is dropped here, so
        // it isn't reported again by a later one. The matcher call has to stay left of the ||:
        // when next letters are collected it must still run to receive nextSet, although no result
        // is written.
        if (FirstAcceptingStage(matcher, r.name, st.nextSet, &highlight) != st.stage || st.nextSet != nullptr) {
            mask &= ~bit;
            continue;
        }
        // The slot is filled in place and writeSlot moves on after the last field, so a failed
        // Widen leaves the slot unpublished.
        NameSearchResult& slot = st.ring[st.writeSlot];
        try {
            Widen(r.name, slot.name);
        } catch (const std::bad_alloc&) {
            EndSearch();
            return nameindex::Fail(kGroupNoRoom);
        }
        std::copy(highlight.Words().begin(), highlight.Words().end(), slot.matchValues);
        slot.recordValue = r.value;
        if (layout_.featureWordHeader) {
            slot.firstAttribute = SmallestMarkedValue(features_, decoded, NameAttribute::kFirst, bit);
            slot.secondAttribute = SmallestMarkedValue(features_, decoded, NameAttribute::kSecond, bit);
            slot.thirdAttribute = SmallestMarkedValue(features_, decoded, NameAttribute::kThird, bit);
            slot.noneFlag = (FeatureWord(decoded, noneColumn) & bit) != 0 ? 1 : 0;
        } else {
            slot.thirdAttribute = r.attributes[0];
            slot.firstAttribute = r.attributes[1];
            slot.secondAttribute = r.attributes[2];
            slot.noneFlag = r.noThirdAttribute ? 1 : 0;
        }
        slot.priorityFlag = (priority & bit) != 0 ? 1 : 0;
        // This mark makes later checks of the group pass over the record, for instance after the
        // priority pass.
        if ((priority & bit) != 0) priorityReported_[priorityEntry[k]] = 1;
        // For a block starting at record 64 with G 32, group 1 and k 3 give 35 in the block and 99
        // in the index.
        slot.recordInBlock = firstInBlock + k;
        slot.recordInIndex = firstRecord + k;
        slot.stage = st.stage;
        slot.candidatesChecked = st.candidatesChecked;
        slot.groupsRead = st.groupsRead;
        st.writeSlot = NameSearchState::NextSlot(st.writeSlot);
    }
    return true;
}
