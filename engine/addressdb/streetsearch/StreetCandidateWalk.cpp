#include "engine/addressdb/streetsearch/StreetCandidateWalk.h"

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
        }
        while (position_ < entries.size() && match_.Filter(entries[position_]) < 0) ++position_;
        if (position_ < entries.size()) return true;
    }
    return false;
}
