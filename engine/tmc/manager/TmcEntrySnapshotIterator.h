/*
 * Walks forward through a list of entry references that it owns, so later changes to the manager's
 * list neither move nor invalidate it.
 */
#pragma once
// The entry iterator the traffic manager hands out: over a snapshot of entries, taken once.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/tmc/TmcManagerTypes.h"

class TmcEntrySnapshotIterator final : public TmcEntryIterator {
public:
    explicit TmcEntrySnapshotIterator(std::vector<TmcMessageRef> entries) : entries_(std::move(entries)) {}
    void Next() override {
        // Stops at the end, so further calls do no harm.
        if (index_ < entries_.size()) ++index_;
    }
    TmcMessageRef Current() const override { return IsValid() ? entries_[index_] : TmcMessageRef(); }
    bool IsValid() const override { return index_ < entries_.size(); }
    // Counts from 1, and gives 0 once past the last entry or when the list is empty.
    int GetPosition() const override { return IsValid() ? static_cast<int>(index_) + 1 : 0; }
    int GetCount() const override { return static_cast<int>(entries_.size()); }

private:
    std::vector<TmcMessageRef> entries_;
    size_t index_ = 0;
};
