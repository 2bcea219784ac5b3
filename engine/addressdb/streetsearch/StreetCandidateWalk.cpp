/*
 * Turns the shared candidates of one query into an ordered walk, level after level. The
 * constructor fetches the set and does the counting, and Seek then filters from position_ onwards.
 * Seek stays on an entry that passes, so the caller must move the position on before seeking
 * again.
 */
#include "engine/addressdb/streetsearch/StreetCandidateWalk.h"

#include <algorithm>

#include "engine/addressdb/streetsearch/StreetCandidateLookup.h"

StreetCandidateWalk::StreetCandidateWalk(AddressDatabaseImpl& database, const StreetQuery& query, uint32_t* counters,
                                         NextLetterSet* nextChars)
    : set_(StreetCandidateLookup::Run(database, query)), match_(query, counters) {
    const int levels = match_.GetLevelCount();
    if (set_ != nullptr) {
        if (counters != nullptr) match_.CountAll(set_->entries);
        if (nextChars != nullptr) match_.CollectNextChars(set_->entries, *nextChars);
    }
    const bool onePass = query.settings.flagA != 0 &&
                         (query.kind == StreetQuery::kAround || query.kind == StreetQuery::kCorridor);
    // Starting on the last level makes the first end of the entries the end of the walk, while the
    // range still lets every level pass.
    if (onePass) {
        match_.SetRange(0, levels);
        level_ = levels - 1;
    } else {
        match_.SetRange(0, 1);
        level_ = 0;
    }
}

bool StreetCandidateWalk::Seek() {
    if (set_ == nullptr) return false;
    const int levels = match_.GetLevelCount();
    std::vector<StreetCandidate>& entries = set_->entries;
    while (level_ < levels) {
        if (position_ >= entries.size()) {
            ++level_;
            if (level_ >= levels) break;
            match_.SetRange(level_, level_ + 1);
            position_ = 0;
            if (!laterKnown_) NoteLaterLevels(levels);
        }
        if (laterKnown_) {
            // The caller may have set position_ between two noted ones, so the search starts at
            // the first noted position not before it.
            auto it = std::lower_bound(later_.begin(), later_.end(), position_);
            while (it != later_.end() && match_.Filter(entries[*it]) < 0) ++it;
            position_ = it != later_.end() ? *it : entries.size();
        } else {
            while (position_ < entries.size() && match_.Filter(entries[position_]) < 0) ++position_;
        }
        if (position_ < entries.size()) return true;
    }
    return false;
}

void StreetCandidateWalk::NoteLaterLevels(int levels) {
    // A level once known stays (the set's name does not change under a walk), so an entry
    // known at level 0 or as no match fails every later pass.
    later_.clear();
    const std::vector<StreetCandidate>& entries = set_->entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int cached = entries[i].CachedLevel();
        // A negative level means not matched yet. With 4 levels, entries at 1 to 3 or below 0
        // stay, while 0 and 4, the mark for no match, are left out.
        if (cached < 0 || (cached >= 1 && cached < levels)) later_.push_back(i);
    }
    laterKnown_ = true;
}
