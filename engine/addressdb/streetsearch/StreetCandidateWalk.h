#pragma once
// The walk of a street or group cursor over the shared candidates: all entries of match
// level 0 in vector order, then those of level 1, and so on (or, with flag A around a point
// or along a corridor, one pass over all levels).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/addressdb/streetsearch/StreetCandidateSet.h"
#include "engine/addressdb/streetsearch/StreetQueryMatchState.h"

class AddressDatabaseImpl;
class NextLetterSet;

class StreetCandidateWalk {
public:
    // Takes the candidates of the query from the database's cache (looking them up when the
    // cache holds another query); counters as for the match state; nextChars, when given,
    // receives the characters that may follow the typed text.
    StreetCandidateWalk(AddressDatabaseImpl& database, const StreetQuery& query, uint32_t* counters,
                        NextLetterSet* nextChars);

    // Moves to the next entry that passes; false at the end.
    bool Seek();
    bool AtEnd() const { return set_ == nullptr || position_ >= set_->entries.size(); }
    StreetCandidate& Entry() { return set_->entries[position_]; }
    size_t GetPosition() const { return position_; }
    void SetPosition(size_t position) { position_ = position; }
    StreetCandidateSet* GetSet() { return set_.get(); }
    int GetLevel() const { return level_; }

private:
    // After the first pass: the positions that may still pass at a later level.
    void NoteLaterLevels(int levels);

    StreetCandidateSetPtr set_;
    size_t position_ = 0;
    StreetQueryMatchState match_;
    int level_ = 0;
    // The later passes look at these positions only.
    std::vector<size_t> later_;
    bool laterKnown_ = false;
};
