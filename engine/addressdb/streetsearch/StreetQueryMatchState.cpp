/*
 * Decides which candidates a cursor sees and at which match level. Filter applies the flag rules
 * and then the name match, whose result is stored in the entry and so serves later passes and
 * other cursors on the set. The matcher keeps the full range throughout; SetRange changes only the
 * limits that Filter compares with. The query is held by reference and must outlive this object.
 */
#include "engine/addressdb/streetsearch/StreetQueryMatchState.h"

#include "engine/addressdb/streetsearch/StreetQuery.h"
#include "engine/mapdb/namematch/NextLetterSet.h"

StreetQueryMatchState::StreetQueryMatchState(const StreetQuery& query, uint32_t* counters)
    : query_(query),
      counters_(counters),
      matcher_(std::wstring_view(query.name), query.settings.matchMode, query.settings.MatcherFlag()) {
    if (counters_ != nullptr) {
        for (int i = 0; i < kCounterCount; ++i) counters_[i] = 0;
    }
    // The matcher always looks at every level: an entry's level is computed once and then
    // serves every pass.
    matcher_.SetRange(0, GetLevelCount());
    SetRange(0, GetLevelCount());
}

void StreetQueryMatchState::SetRange(int from, int to) {
    from_ = from;
    to_ = to;
}

bool StreetQueryMatchState::Selected(const StreetCandidate& entry) const {
    const uint16_t flags = entry.Flags();
    if ((flags & StreetCandidate::kDuplicate) != 0) return false;
    if (entry.IsStreet()) {
        const bool representativeName = (flags & StreetCandidate::kRepresentativeName) != 0;
        // Extended queries take only streets with kRepresentativeName; other queries drop such an
        // entry unless kRepresentative is set too.
        if (query_.extended != 0) {
            if (!representativeName) return false;
        } else if (representativeName && (flags & StreetCandidate::kRepresentative) == 0) {
            return false;
        }
    }
    return query_.settings.flagC == 0 || (flags & StreetCandidate::kRouteName) == 0;
}

int StreetQueryMatchState::Filter(StreetCandidate& entry) {
    const int cached = entry.CachedLevel();
    if (cached >= 0 && (cached < from_ || cached >= to_)) return -1;
    if (!Selected(entry)) return -1;
    if (cached >= 0) return cached;
    const int matched = matcher_.Match(entry.Name(), nullptr, nullptr);
    // No match is stored as the level count: with 4 levels it becomes 4, which lies outside every
    // pass, while a negative level still means not matched yet.
    const int level = matched >= 0 && matched < GetLevelCount() ? matched : GetLevelCount();
    entry.CacheLevel(level);
    if (level < from_ || level >= to_) return -1;
    // Reached only when the level has just been found, so later passes do not count an entry
    // twice.
    if (counters_ != nullptr && level < kCounterCount) ++counters_[level];
    return level;
}

void StreetQueryMatchState::CountAll(std::vector<StreetCandidate>& entries) {
    if (counters_ == nullptr) return;
    const int from = from_;
    const int to = to_;
    // Filter counts only levels inside the range, so the range is widened here and put back at the
    // end.
    SetRange(0, GetLevelCount());
    for (StreetCandidate& e : entries) {
        const int cached = e.CachedLevel();
        // Entries known already count here too: the count is of the whole vector.
        if (cached >= 0) {
            if (cached < GetLevelCount() && Selected(e) && cached < kCounterCount) ++counters_[cached];
            continue;
        }
        static_cast<void>(Filter(e));
    }
    SetRange(from, to);
}

void StreetQueryMatchState::CollectNextChars(const std::vector<StreetCandidate>& entries, NextLetterSet& out) {
    for (const StreetCandidate& e : entries) {
        if (Selected(e)) static_cast<void>(matcher_.Match(e.Name(), &out, nullptr));
    }
}
