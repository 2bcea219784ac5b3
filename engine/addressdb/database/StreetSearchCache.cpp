/*
 * Keeps one candidate set for the latest street query and a list of scratch blocks, both guarded
 * by lock_. Acquire hands out shared pointers to the set, and the use count tells it whether a
 * cursor still reads the set or it may be changed in place. A repeated query, or one that differs
 * only in name, costs no new lookup.
 */
#include "engine/addressdb/database/StreetSearchCache.h"

#include <new>

uint8_t* StreetSearchCache::AddBlock() {
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[blockSize_]());
    if (!block) return nullptr;
    std::lock_guard<std::mutex> guard(lock_);
    try {
        blocks_.push_back(std::move(block));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    // The list keeps ownership: the pointer is valid until Reset and must not be freed by the
    // caller.
    return blocks_.back().get();
}

void StreetSearchCache::Reset() {
    std::lock_guard<std::mutex> guard(lock_);
    blocks_.clear();
    blockSize_ = kBlockSize;
    current_.reset();
}

StreetCandidateSetPtr StreetSearchCache::Current() const {
    std::lock_guard<std::mutex> guard(lock_);
    return current_;
}

StreetCandidateSetPtr StreetSearchCache::Acquire(const StreetQuery& query, const Fill& fill) {
    std::lock_guard<std::mutex> guard(lock_);
    try {
        if (current_ && current_->query.SameParameters(query)) {
            if (current_->query.name == query.name) return current_;
            // No cursor holds the set (only the cache, under whose lock more holders are
            // made): its levels are forgotten in place.
            if (current_.use_count() == 1) {
                current_->query = query;
                for (StreetCandidate& e : current_->entries) e.ForgetLevel();
                return current_;
            }
            // Running cursors still read the levels of the old name: copy, never clear in place.
            auto renamed = std::make_shared<StreetCandidateSet>();
            renamed->query = query;
            renamed->entries = current_->entries;
            for (StreetCandidate& e : renamed->entries) e.ForgetLevel();
            current_ = std::move(renamed);
            return current_;
        }
        auto fresh = std::make_shared<StreetCandidateSet>();
        fresh->query = query;
        // fill runs while lock_ is held, so it must not call back into this cache: the mutex is
        // not recursive. If it runs out of memory, current_ still holds the previous set.
        fill(query, fresh->entries);
        ++lookups_;
        current_ = std::move(fresh);
        return current_;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The set is built before the lock is taken, and lookups_ does not count it. Unlike in Acquire,
// std::bad_alloc passes on to the caller.
void StreetSearchCache::Install(const StreetQuery& query, std::vector<StreetCandidate> entries) {
    auto set = std::make_shared<StreetCandidateSet>();
    set->query = query;
    set->entries = std::move(entries);
    std::lock_guard<std::mutex> guard(lock_);
    current_ = std::move(set);
}
