#pragma once
// What the street cursors share while the query stays the same: the candidate set of the
// last query and 4096-byte blocks of scratch memory. Reset gives all of it back; cursors
// still running keep the set they started on.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/addressdb/streetsearch/StreetCandidateSet.h"

class StreetSearchCache {
public:
    static constexpr size_t kBlockSize = 4096;
    using Fill = std::function<void(const StreetQuery& query, std::vector<StreetCandidate>& out)>;

    // A new zeroed block of the current block size; null when memory runs out.
    uint8_t* AddBlock();
    void Reset();

    // The candidates of the query: the cached set when every parameter and the name are
    // the same; its entries with forgotten match levels when only the name differs (a copy
    // while any cursor still holds the set, else the set itself); otherwise a new set that
    // fill looks up. Null when memory runs out.
    StreetCandidateSetPtr Acquire(const StreetQuery& query, const Fill& fill);
    // Makes entries the cached set of the query, as if looked up.
    void Install(const StreetQuery& query, std::vector<StreetCandidate> entries);
    // The set of the last query; null after a reset.
    StreetCandidateSetPtr Current() const;
    // How many sets were looked up (not reused) since construction.
    uint32_t GetLookupCount() const { return lookups_; }

    size_t GetBlockCount() const { return blocks_.size(); }
    size_t GetBlockSize() const { return blockSize_; }

private:
    mutable std::mutex lock_;
    std::list<std::unique_ptr<uint8_t[]>> blocks_;
    size_t blockSize_ = kBlockSize;
    StreetCandidateSetPtr current_;
    uint32_t lookups_ = 0;
};
