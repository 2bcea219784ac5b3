// The query side of the name search index: settings, Search (attribute and n-gram bitmaps,
// the two matchers, the next-character set) and the walk that produces the results.
#include <algorithm>
#include <bit>
#include <new>

#include "engine/addressdb/nameindex/NameGroupRecord.h"
#include "engine/addressdb/nameindex/NameIndexErrors.h"
#include "engine/addressdb/nameindex/NameSearchCursorImpl.h"
#include "engine/addressdb/nameindex/NameSearchIndex.h"
#include "engine/addressdb/nameindex/PrefixTreeSection.h"
#include "engine/mapdb/namematch/NameKey8.h"

namespace {

constexpr int kQueryNoRoom = 17;
constexpr int kQueryFileAccess = 18;
// In the query bitmaps a 1 bit excludes a bucket, so a word of all ones rules out 32 buckets and
// conditions are combined with a plain OR.
constexpr uint32_t kAllBuckets = 0xFFFFFFFFu;
constexpr size_t kAttributeBitmap = 0;
constexpr size_t kWorkBitmap = 1;
constexpr size_t kFirstNgramBitmap = 2;
constexpr uint8_t kQueryBlank = 32;

// A full set puts no restriction on its attribute, which lets BuildAttributeBitmap skip that
// attribute's columns altogether.
bool IsFullSet(const NextLetterSet& set) {
    for (uint32_t w : set.Words()) {
        if (w != 0xFFFFFFFFu) return false;
    }
    return true;
}

bool SameSets(const NameSearchSettings& a, const NameSearchSettings& b) {
    for (size_t i = 0; i < a.sets.size(); ++i) {
        if (a.sets[i].Words() != b.sets[i].Words()) return false;
    }
    return true;
}

// Looks for a blank after the first non-blank character: " NEW YORK" gives true, while " NEW" and
// a key of blanks alone give false.
bool BlankAfterWord(const std::string& key) {
    const size_t word = key.find_first_not_of(static_cast<char>(kQueryBlank));
    return word != std::string::npos && key.find(static_cast<char>(kQueryBlank), word) != std::string::npos;
}

}  // namespace

template <size_t Capacity>
bool NameFeatureList<Capacity>::Contains(uint16_t f) const {
    return std::binary_search(items.begin(), items.begin() + count, f);
}

// Keeps the items sorted, as the binary search in Contains requires: 5 put into 3, 9 gives 3, 5,
// 9. The capacity test has to come before the shift, which writes one element past the current
// end.
template <size_t Capacity>
bool NameFeatureList<Capacity>::Insert(uint16_t f) {
    auto end = items.begin() + count;
    auto at = std::lower_bound(items.begin(), end, f);
    if ((at != end && *at == f) || count == Capacity) return false;
    std::copy_backward(at, end, end + 1);
    *at = f;
    ++count;
    return true;
}

size_t NameSearchState::AttributeEntries() const {
    size_t total = 0;
    for (const auto& list : attributeLists) total += list.count + 1;  // each ended by 0xFFFF
    return total;
}

bool NameSearchIndex::SetFilters(const NextLetterSet& first, const NextLetterSet& second, const NextLetterSet& third,
                                 bool includeNone) {
    if (!open_) return false;
    search_.settings.sets = {first, second, third};
    search_.settings.includeNone = includeNone;
    return true;
}

bool NameSearchIndex::SetMatchModes(uint32_t maskA, uint32_t maskB, bool flag) {
    if (!open_) return false;
    search_.settings.maskA = maskA;
    search_.settings.maskB = maskB;
    search_.settings.flag = flag;
    return true;
}

// An empty list is still a list: the next search then walks no record at all, whereas
// ClearCandidateList sends it back to the bitmaps. Search takes its own copy, so a walk in
// progress keeps the list it began with.
bool NameSearchIndex::SetCandidateList(const std::vector<uint32_t>& records) {
    if (!open_) return false;
    try {
        search_.settings.candidates = records;
    } catch (const std::bad_alloc&) {
        // A failed assignment may leave the vector with unspecified contents, so the list is
        // switched off instead of being used half filled.
        search_.settings.hasCandidates = false;
        return nameindex::Fail(kQueryNoRoom);
    }
    search_.settings.hasCandidates = true;
    return true;
}

bool NameSearchIndex::ClearCandidateList() {
    if (!open_) return false;
    search_.settings.candidates.clear();
    search_.settings.hasCandidates = false;
    return true;
}

// Merges one feature column of the selected block into an exclusion bitmap. With admit, buckets
// that have the feature are released, which ORs alternatives; without it, buckets that lack the
// feature are excluded, which ANDs requirements. For column bits 0101, admit turns 0111 into 0010,
// and the other mode turns 0001 into 1011.
bool NameSearchIndex::ReadColumnInto(uint32_t column, std::vector<uint32_t>& target, bool admit) {
    const NameIndexBlock& block = blocks_[selected_];
    uint32_t done = 0;
    // A column can be cut into slices with their own page addresses. The counter done runs on
    // across them and also ends the copy inside a slice that is longer than the block's bitmap.
    for (uint32_t slice = 0; done < block.bitmapWords; ++slice) {
        ColumnPosition at;
        if (!ColumnAddress(selected_, slice, column, at) || at.word + at.words > layout_.pageWords ||
            !ReadPage(at.page, false)) {
            return nameindex::Fail(kQueryFileAccess);
        }
        const uint32_t* words = PageWords() + at.word;
        for (uint32_t i = 0; i < at.words && done < block.bitmapWords; ++i, ++done) {
            // A 1 bit in the column means the bucket has the feature.
            if (admit) {
                target[done] &= ~words[i];
            } else {
                target[done] |= ~words[i];
            }
        }
    }
    ++search_.columnsRead;
    return true;
}

// A bucket passes when it has at least one accepted value for each restricted attribute: columns
// are ORed within an attribute and the attributes are ANDed. The result stays in bitmap 0, where
// Search reuses it as long as block and filters are unchanged.
bool NameSearchIndex::BuildAttributeBitmap(const NameSearchSettings& s, uint32_t bitmapWords) {
    std::vector<uint32_t>& excluded = WorkingBitmap(kAttributeBitmap);
    std::vector<uint32_t>& work = WorkingBitmap(kWorkBitmap);
    for (auto& list : search_.attributeLists) list.Clear();
    // Works on columns, not values, because two values may map to the same column; the second then
    // returns false and the column is not read again for that attribute. A full table also returns
    // false.
    auto listValue = [&](NameAttribute which, uint32_t column) {
        auto& list = search_.attributeLists[static_cast<int>(which)];
        if (list.Contains(static_cast<uint16_t>(column))) return false;
        if (search_.AttributeEntries() + 1 > NameSearchState::kAttributeCapacity) return false;
        return list.Insert(static_cast<uint16_t>(column));
    };
    const NextLetterSet& third = s.sets[2];
    if (IsFullSet(third)) {
        std::fill_n(excluded.begin(), bitmapWords, 0u);
        // Excludes the bits behind the last bucket: with 70 buckets lastWordMask is 0x3F, so the
        // third word becomes 0xFFFFFFC0.
        if (bitmapWords != 0) excluded[bitmapWords - 1] = ~search_.lastWordMask;
    } else {
        // The column of feature 0 has to be merged before the accepted values. It excludes the
        // buckets without that feature, and the loop below then releases those with an accepted
        // value; in the reverse order it would exclude them again.
        if (s.includeNone) {
            std::fill_n(excluded.begin(), bitmapWords, 0u);
            const uint32_t none = features_.RemapFeature(0);
            if (none == kNoFeature) {
                std::fill_n(excluded.begin(), bitmapWords, kAllBuckets);
            } else {
                if (!ReadColumnInto(none, excluded, false)) return false;
                listValue(NameAttribute::kThird, none);
            }
        } else {
            std::fill_n(excluded.begin(), bitmapWords, kAllBuckets);
        }
        for (uint32_t v = 0; v < 256; ++v) {
            if (!third.Contains(v)) continue;
            const uint32_t f = features_.AttributeFeature(NameAttribute::kThird, static_cast<uint8_t>(v));
            const uint32_t column = f == kNoFeature ? kNoFeature : features_.RemapFeature(f);
            if (column == kNoFeature || !listValue(NameAttribute::kThird, column)) continue;
            if (!ReadColumnInto(column, excluded, true)) return false;
        }
    }
    const struct {
        NameAttribute which;
        const NextLetterSet& set;
    } others[] = {{NameAttribute::kFirst, s.sets[0]}, {NameAttribute::kSecond, s.sets[1]}};
    for (const auto& o : others) {
        if (IsFullSet(o.set)) continue;
        // Starts with everything excluded, so an attribute whose set is empty, or whose values
        // have no column, rules out the whole block once it is ORed in below.
        std::fill_n(work.begin(), bitmapWords, kAllBuckets);
        for (uint32_t v = 0; v < 256; ++v) {
            if (!o.set.Contains(v)) continue;
            const uint32_t f = features_.AttributeFeature(o.which, static_cast<uint8_t>(v));
            const uint32_t column = f == kNoFeature ? kNoFeature : features_.RemapFeature(f);
            if (column == kNoFeature || !listValue(o.which, column)) continue;
            if (!ReadColumnInto(column, work, true)) return false;
        }
        for (uint32_t i = 0; i < bitmapWords; ++i) excluded[i] |= work[i];
    }
    return true;
}

// Turns the key into column requests, once for each kind the main matcher uses, since entries of
// one kind share their bitmaps. When the key extends the previous one, the lists still hold the
// earlier n-grams, so going from MUN to MUNI requests only what is not merged yet.
void NameSearchIndex::CollectNgrams(const std::string& key) {
    const NameMatcher& main = *search_.mainMatcher;
    const uint32_t bitmapWords = blocks_[selected_].bitmapWords;
    std::array<bool, kKeyKinds> seen{};
    for (int stage = 0; stage < main.GetCount(); ++stage) {
        const int kind = main.GetEntryLevel(stage);
        if (kind < 0 || kind >= kKeyKinds || seen[kind]) continue;
        seen[kind] = true;
        const int level = FeatureLevelOfKind(kind, search_.used.flag);
        ForEachKeyNgram(KeyAtFeatureLevel(key, level), [&](const KeyNgram& g) {
            uint32_t f = kNoFeature;
            if (g.length == 1) f = features_.UnigramFeature(g.c[0], level);
            if (g.length == 2) f = features_.BigramFeature(g.c[0], g.c[1], level);
            if (g.length == 3) f = features_.TrigramFeature(g.c[0], g.c[1], g.c[2]);
            const auto bitmap = static_cast<uint8_t>(kind * kNgramClasses + g.ngramClass);
            if (f == kNoFeature) {
                // No name has this unigram or bigram: nothing can pass the class.
                if (g.length < 3) std::fill_n(WorkingBitmap(kFirstNgramBitmap + bitmap).begin(), bitmapWords, kAllBuckets);
                // A trigram without a feature leaves the bitmap as it is; its class then filters
                // by its other n-grams alone.
                return;
            }
            auto& list = search_.ngramLists[kind][g.ngramClass];
            const auto column = static_cast<uint16_t>(f);
            // Past the fixed capacities a feature is dropped: the prefilter only gets weaker.
            if (list.Contains(column) || search_.pending.size() >= NameSearchState::kPendingCapacity) return;
            if (list.Insert(column)) search_.pending.push_back({column, bitmap});
        });
    }
}

bool NameSearchIndex::FetchPending() {
    auto& pending = search_.pending;
    // Sorting by column brings requests for the same column from different bitmaps next to each
    // other, which matters because only one index page is buffered.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const NameSearchState::Pending& a, const NameSearchState::Pending& b) { return a.column < b.column; });
    for (const auto& p : pending) {
        search_.fetchLog.push_back(p.column);
        if (!ReadColumnInto(p.column, WorkingBitmap(kFirstNgramBitmap + p.bitmap), false)) return false;
    }
    pending.clear();
    return true;
}

// Prepares bitmaps and matchers and leaves the walk standing before the first result; Next
// produces the results through RunStages. Bitmaps are reused only if the previous search is still
// active and was made on the same block.
bool NameSearchIndex::Search(const std::wstring& name, NextLetterSet* next) {
    if (!open_) return false;
    NameSearchState& st = search_;
    const bool sameBlock = st.active && st.usedBlock == selected_;
    // Each early return below leaves the search inactive, so the next call finds sameBlock false
    // and rebuilds bitmaps that may be only partly changed.
    st.active = false;
    const NameIndexBlock& block = blocks_[selected_];
    const uint32_t bitmapWords = block.bitmapWords;
    if (!sameBlock) {
        const uint64_t buckets = (uint64_t{block.endRecord - block.firstRecord} + layout_.bucketSize - 1) / layout_.bucketSize;
        const uint32_t b = static_cast<uint32_t>(buckets % 32);
        // A remainder of 0 means the last word is full: without the special case 64 buckets would
        // give mask 0 and exclude the whole last word.
        st.lastWordMask = b == 0 ? kAllBuckets : (1u << b) - 1;
    }
    std::string key;
    try {
        key = MakeSearchKey8(name).Key();
        st.used.candidates.clear();
        st.fetchLog.clear();
        // CollectNgrams stops at this capacity and FetchPending logs one entry per request, so
        // neither vector has to grow later, outside this try block.
        st.pending.reserve(NameSearchState::kPendingCapacity);
        st.fetchLog.reserve(NameSearchState::kPendingCapacity);
    } catch (const std::bad_alloc&) {
        return nameindex::Fail(kQueryNoRoom);
    }
    if (const size_t end = key.find('\0'); end != std::string::npos) key.resize(end);
    const NameSearchSettings& s = st.settings;

    const bool sameAttributes = sameBlock && s.includeNone == st.used.includeNone && SameSets(s, st.used);
    if (!sameAttributes && !BuildAttributeBitmap(s, bitmapWords)) return false;

    // A longer key only adds exclusions, so the bitmaps of its prefix remain a valid start. maskA
    // is not compared because the n-grams are collected for the main matcher, which is built from
    // maskB and flag.
    const bool extend = sameBlock && s.maskB == st.used.maskB && s.flag == st.used.flag && key.starts_with(st.lastKey);
    st.pending.clear();
    if (!extend) {
        for (size_t i = 0; i < kKeyKinds * kNgramClasses; ++i) {
            std::fill_n(WorkingBitmap(kFirstNgramBitmap + i).begin(), bitmapWords, 0u);
        }
        for (auto& kind : st.ngramLists) {
            for (auto& list : kind) list.Clear();
        }
    }
    st.used.sets = s.sets;
    st.used.includeNone = s.includeNone;
    st.used.maskA = s.maskA;
    st.used.maskB = s.maskB;
    st.used.flag = s.flag;
    st.used.hasCandidates = s.hasCandidates;
    st.lastKey.clear();

    // Masking with maskB keeps the priority modes a subset of the main ones, for which
    // CollectNgrams fills the bitmaps.
    st.priorityMatcher.reset(new (std::nothrow) NameMatcher(std::wstring_view(name), static_cast<int>(s.maskA & s.maskB), s.flag));
    st.mainMatcher.reset(new (std::nothrow) NameMatcher(std::wstring_view(name), static_cast<int>(s.maskB), s.flag));
    if (!st.priorityMatcher || !st.mainMatcher) return nameindex::Fail(kQueryNoRoom);

    CollectNgrams(key);
    if (!FetchPending()) return false;

    try {
        st.used.candidates = s.candidates;
        st.lastKey = key;
    } catch (const std::bad_alloc&) {
        return nameindex::Fail(kQueryNoRoom);
    }
    st.usedBlock = selected_;
    st.readSlot = st.writeSlot = st.lastReadSlot = 0;
    st.candidatesChecked = st.groupsRead = 0;
    st.scanCandidatesChecked = st.scanGroupsRead = st.scanDataPagesChanged = 0;
    st.prefixTreeAnswered = false;
    ResetDataPageChanges();
    st.active = true;
    for (uint32_t i = block.firstPriority; i < block.endPriority && i < priorityReported_.size(); ++i) {
        priorityReported_[i] = 0;
    }

    // The scan uses the same walk position and matcher ranges as the result walk, so it has to run
    // before they are set to the start below.
    if (next != nullptr && st.mainMatcher->GetCount() > 0 && !CollectNextCharacters(key, *next)) {
        EndSearch();
        return false;
    }
    st.nextSet = nullptr;
    st.priorityPass = layout_.priorityCount != 0 && st.priorityMatcher->GetCount() > 0;
    st.stage = 0;
    st.listPosition = 0;
    st.scanRecord = 0;
    st.group = NameSearchState::kNoGroup;
    st.mask = 0;
    // Each range covers the single entry of stage 0; AdvanceStage moves stage and range on
    // together.
    st.priorityMatcher->SetRange(0, 1);
    st.mainMatcher->SetRange(0, 1);
    return true;
}

// Fills the set from the prefix tree where that can answer, and otherwise walks the block with the
// bitmaps of the last stage.
bool NameSearchIndex::CollectNextCharacters(const std::string& key, NextLetterSet& next) {
    NameSearchState& st = search_;
    NameMatcher& main = *st.mainMatcher;
    const int last = main.GetCount() - 1;
    const int strictness = main.GetEntryGroup(last);
    const int kind = main.GetEntryLevel(last);
    // The tree is asked only without a candidate list, which it is not given, and up to strictness
    // 2; at exactly 2 the key must also have no blank after its first word.
    const bool treeFits = HasPrefixTree() && !st.used.hasCandidates && strictness <= 2 &&
                          (strictness < 2 || !BlankAfterWord(key));
    if (treeFits) {
        // Strictness 0 passes the key with its leading blanks, the others without. For an empty or
        // all-blank key the find returns npos, and min turns that into the key size, so substr
        // yields an empty string instead of throwing.
        const size_t from = strictness == 0 ? 0 : std::min(key.size(), key.find_first_not_of(static_cast<char>(kQueryBlank)));
        if (prefixSection_->CollectNextCharacters(key.substr(from), st.used.sets[0], st.used.sets[1], st.used.sets[2],
                                                  st.used.includeNone, FeatureLevelOfKind(kind, st.used.flag),
                                                  strictness == 0, next)) {
            if (strictness == 2) next.Add(kQueryBlank);
            st.prefixTreeAnswered = true;
            return true;
        }
    }
    // Every candidate of the last stage only adds the characters it allows next.
    st.priorityPass = false;
    // The matcher may use all its entries here, although stage points at the last one. When that
    // stage is finished AdvanceStage steps past the end, so RunStages stops after one pass.
    main.SetRange(0, main.GetCount());
    st.stage = last;
    st.listPosition = 0;
    st.scanRecord = 0;
    st.group = NameSearchState::kNoGroup;
    st.mask = 0;
    st.nextSet = &next;
    const bool ok = RunStages();
    st.nextSet = nullptr;
    // Kept apart so that the getters report the scan alone and not the result walk that follows.
    // When the tree answers they stay 0.
    st.scanCandidatesChecked = st.candidatesChecked;
    st.scanGroupsRead = st.groupsRead;
    st.scanDataPagesChanged = DataPageChanges();
    return ok;
}

// Resets the walk and moves to the next matcher entry. With two priority and three main entries
// the order is priority 0, 1, then main 0, 1, 2.
void NameSearchIndex::AdvanceStage() {
    NameSearchState& st = search_;
    ++st.stage;
    st.listPosition = 0;
    st.scanRecord = 0;
    st.group = NameSearchState::kNoGroup;
    st.mask = 0;
    if (st.priorityPass && st.stage >= st.priorityMatcher->GetCount()) {
        st.priorityPass = false;
        st.stage = 0;
    }
    NameMatcher* m = st.Current();
    if (m != nullptr && st.stage < m->GetCount()) m->SetRange(st.stage, st.stage + 1);
}

// Runs only while the ring is empty, so results are produced on demand. An unfinished walk keeps
// its position in the state and resumes at the same stage on the next call.
bool NameSearchIndex::RunStages() {
    NameSearchState& st = search_;
    while (st.readSlot == st.writeSlot && st.Current() != nullptr && st.stage < st.Current()->GetCount()) {
        const NameMatcher& m = *st.Current();
        const int kind = std::clamp(m.GetEntryLevel(st.stage), 0, kKeyKinds - 1);
        const uint32_t classes = ClassesOfStrictness(m.GetEntryGroup(st.stage));
        std::array<const uint32_t*, 1 + kNgramClasses> bitmaps{};
        size_t count = 0;
        bitmaps[count++] = WorkingBitmap(kAttributeBitmap).data();
        for (int c = 0; c < kNgramClasses; ++c) {
            if ((classes & (1u << c)) != 0) bitmaps[count++] = WorkingBitmap(kFirstNgramBitmap + kind * kNgramClasses + c).data();
        }
        bool finished = false;
        const bool ok = st.used.hasCandidates ? WalkList(bitmaps.data(), count, finished)
                                              : WalkBitmaps(bitmaps.data(), count, finished);
        if (!ok) {
            EndSearch();
            return false;
        }
        if (finished) AdvanceStage();
    }
    return true;
}

// Gathers the candidates of one group in a bit mask so that they are verified together: with 16
// records per group, 35 and 37 become group 2 with mask 0x28. The mask has 32 bits, so groupSize
// must not exceed 32.
bool NameSearchIndex::AddRecord(uint32_t record, bool& stop) {
    NameSearchState& st = search_;
    const uint32_t group = record / layout_.groupSize;
    // A candidate list may repeat a record or go backwards; verifying the mask first keeps the
    // list's order and its duplicates. The very first record passes kNoGroup with an empty mask to
    // VerifyGroup.
    if (group != st.group || (st.mask != 0 && record <= st.previousRecord)) {
        if (!VerifyGroup(st.group, st.mask)) return false;
        st.group = group;
        st.mask = 0;
        // On stop the current record is not in the mask yet, so the caller has to offer it again.
        // Its group is already set, and the repeated call simply adds it.
        if (st.readSlot != st.writeSlot) {
            stop = true;
            return true;
        }
    }
    st.mask |= 1u << (record - group * layout_.groupSize);
    st.previousRecord = record;
    return true;
}

// Walks the candidates in the order given, skipping numbers past the last record and records in
// excluded buckets. On stop listPosition is not advanced, so the same record comes first next
// time.
bool NameSearchIndex::WalkList(const uint32_t* const* bitmaps, size_t bitmapCount, bool& finished) {
    NameSearchState& st = search_;
    const uint32_t records = GetRecordCount();
    const std::vector<uint32_t>& list = st.used.candidates;
    for (; st.listPosition < list.size(); ++st.listPosition) {
        const uint32_t record = list[st.listPosition];
        if (record >= records) continue;
        const uint32_t bucket = record / layout_.bucketSize;
        bool excluded = false;
        for (size_t i = 0; i < bitmapCount && !excluded; ++i) excluded = (bitmaps[i][bucket / 32] >> (bucket % 32)) & 1u;
        if (excluded) continue;
        bool stop = false;
        if (!AddRecord(record, stop)) return false;
        if (stop) return true;
    }
    if (!VerifyGroup(st.group, st.mask)) return false;
    finished = true;
    return true;
}

// Visits the records of the admitted buckets in ascending order, starting at scanRecord. The
// arithmetic is 64-bit so that rounding up and the end of the last bucket cannot overflow.
bool NameSearchIndex::WalkBitmaps(const uint32_t* const* bitmaps, size_t bitmapCount, bool& finished) {
    NameSearchState& st = search_;
    const uint64_t records = GetRecordCount();
    const uint64_t size = layout_.bucketSize;
    const uint64_t buckets = (records + size - 1) / size;
    uint64_t bucket = st.scanRecord / size;
    while (bucket < buckets) {
        const uint64_t word = bucket / 32;
        uint32_t excluded = 0;
        for (size_t i = 0; i < bitmapCount; ++i) excluded |= bitmaps[i][word];
        // Drops the buckets before the current one: bucket 37 lies in word 1, and the shift by 5
        // clears buckets 32 to 36. If nothing is left, the walk jumps to bucket 64.
        const uint32_t admitted = ~excluded & (kAllBuckets << (bucket % 32));
        if (admitted == 0) {
            bucket = (word + 1) * 32;
            continue;
        }
        bucket = word * 32 + static_cast<uint64_t>(std::countr_zero(admitted));
        // The last word can have clear bits behind the final bucket, which must not be taken for
        // admitted ones.
        if (bucket >= buckets) break;
        const uint64_t from = std::max<uint64_t>(bucket * size, st.scanRecord);
        const uint64_t to = std::min(records, (bucket + 1) * size);
        for (uint64_t r = from; r < to; ++r) {
            bool stop = false;
            if (!AddRecord(static_cast<uint32_t>(r), stop)) return false;
            if (stop) {
                // Resumes at the start of the group not yet verified, which may lie inside a
                // bucket. With 64-record buckets and 16-record groups, a stop at record 80 resumes
                // in bucket 1 at 80, not at 64.
                st.scanRecord = st.group * layout_.groupSize;
                return true;
            }
        }
        st.scanRecord = static_cast<uint32_t>(to);
        ++bucket;
    }
    // The last group has no following record to trigger its check, so it is verified here before
    // the stage counts as finished.
    if (!VerifyGroup(st.group, st.mask)) return false;
    finished = true;
    return true;
}

// Hands out a copy, so the ring slot can be reused while the caller holds the result. The end of
// the results and an inactive search both give true with a null result; failures end the search.
bool NameSearchIndex::Next(NameSearchResultPtr& result) {
    result = nullptr;
    NameSearchState& st = search_;
    if (!open_ || !st.active) return true;
    if (!RunStages()) return false;
    if (st.readSlot == st.writeSlot) return true;
    NameSearchResult* copy = nullptr;
    try {
        copy = new NameSearchResult(st.ring[st.readSlot]);
    } catch (const std::bad_alloc&) {
        copy = nullptr;
    }
    result = NameSearchResultPtr(copy);
    if (!result) {
        EndSearch();
        return nameindex::Fail(kQueryNoRoom);
    }
    st.lastReadSlot = st.readSlot;
    // After slot 48 the position returns to 16, not 0, so slots 0 to 15 are read at most once per
    // search.
    st.readSlot = NameSearchState::NextSlot(st.readSlot);
    return true;
}

// Continues the current search and moves the new cursor once, so the caller need not call Next
// before the first result.
NameSearchCursorPtr NameSearchIndex::OpenCursor() {
    if (!open_) return nullptr;
    NameSearchCursorPtr cursor(new (std::nothrow) NameSearchCursorImpl(*this));
    if (!cursor) {
        nameindex::Fail(kQueryNoRoom);
        return nullptr;
    }
    if (!cursor->Next()) return nullptr;
    return cursor;
}

bool NameSearchIndex::PrefixTreeAnswered() const { return search_.active && search_.prefixTreeAnswered; }
uint32_t NameSearchIndex::GetCandidatesChecked() const { return search_.active ? search_.scanCandidatesChecked : 0; }
uint32_t NameSearchIndex::GetGroupsRead() const { return search_.active ? search_.scanGroupsRead : 0; }
uint32_t NameSearchIndex::GetDataPagesChanged() const { return search_.active ? search_.scanDataPagesChanged : 0; }
