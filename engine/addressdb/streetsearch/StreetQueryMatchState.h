#pragma once
// The name matching of one cursor: the matcher of the query's typed text, the level range
// of the current pass, and the record filter that decides which candidates pass it. An
// entry's level is matched over all levels once and kept in the entry; a pass only compares.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/addressdb/streetsearch/StreetCandidate.h"
#include "engine/mapdb/namematch/NameMatcher.h"

class NextLetterSet;
struct StreetQuery;

class StreetQueryMatchState {
public:
    static constexpr int kCounterCount = 8;

    // counters (kCounterCount of them, may be null) are set to 0 and count the matches per level.
    StreetQueryMatchState(const StreetQuery& query, uint32_t* counters);

    // The number of match levels.
    int GetLevelCount() const { return matcher_.GetCount(); }
    void SetRange(int from, int to);
    int GetFrom() const { return from_; }
    int GetTo() const { return to_; }

    // The entry's level when it passes the current range, else -1.
    int Filter(StreetCandidate& entry);
    // Once over all entries with the whole range, counting into the counters.
    void CountAll(std::vector<StreetCandidate>& entries);
    // Adds the characters that may follow the typed text in the names of entries that pass
    // the selection rules.
    void CollectNextChars(const std::vector<StreetCandidate>& entries, NextLetterSet& out);

private:
    // The rules that do not depend on the name.
    bool Selected(const StreetCandidate& entry) const;

    const StreetQuery& query_;
    uint32_t* counters_;
    NameMatcher matcher_;
    int from_ = 0;
    int to_ = 0;
};
