#pragma once
// One fill of the street-search cache: the candidates of one query, sorted by name (equal
// names adjacent) and then by id. Cursors share it: a cache reset or a new query starts
// another set, and the cursors go on with the one they started on.
#include <memory>
#include <mutex>
#include <vector>

#include "engine/addressdb/streetsearch/StreetCandidate.h"
#include "engine/addressdb/streetsearch/StreetQuery.h"

struct StreetCandidateSet {
    StreetQuery query;
    std::vector<StreetCandidate> entries;
    // Held while a cursor marks the duplicates of one run of equal names.
    std::mutex runLock;
};

using StreetCandidateSetPtr = std::shared_ptr<StreetCandidateSet>;
