/*
 * Walks a fixed list of targets and stops at those whose name passes a filter. The methods share
 * position_: SkipToMatch moves it forward to the next match or to the end, and Rewind, Next and
 * SortByName call it after setting the position. The constructor does not, so Rewind or SortByName
 * must run before the first read. Filtering and sorting both take names from GetEntryName, so a
 * provider's names govern both.
 */
#include "engine/routing/targets/TargetIterator.h"

#include <algorithm>

#include "engine/mapdb/namematch/NameCollation.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/ITargetNameProvider.h"

namespace {
const ITargetPtr kNoTarget;
}

TargetIterator::TargetIterator(const wchar_t* filter, int level, ITargetNameProvider* provider,
                               std::vector<Entry> entries)
    : filter_(filter, SearchLevelMask(level)), provider_(provider), entries_(std::move(entries)) {}

std::wstring* TargetIterator::GetEntryName(std::wstring* out, const ITargetPtr& entry) {
    if (out == nullptr) return out;
    out->clear();
    // A provider replaces the target's own name altogether; if it writes nothing, the name stays
    // empty.
    if (provider_ != nullptr) {
        provider_->GetName(out, entry);
    } else if (entry && entry->GetName() != nullptr) {
        *out = entry->GetName();
    }
    return out;
}

void TargetIterator::SkipToMatch() {
    std::wstring name;
    for (; position_ < entries_.size(); ++position_) {
        // Cleared before each test so that nothing from a rejected entry mixes into the match
        // found.
        matchInfo_.Clear();
        GetEntryName(&name, entries_[position_].target);
        if (filter_.Matches(name.c_str(), &matchInfo_)) return;
    }
}

void TargetIterator::Rewind() {
    RecursiveLockGuard guard(lock_);
    position_ = 0;
    SkipToMatch();
}

// With matches at 1 and 3 of five entries, Rewind stops at 1, Next at 3, and the following Next
// runs to 5 and returns false. Further calls stay there.
bool TargetIterator::Next() {
    RecursiveLockGuard guard(lock_);
    if (position_ < entries_.size()) {
        ++position_;
        SkipToMatch();
    }
    return position_ < entries_.size();
}

bool TargetIterator::IsValid() {
    RecursiveLockGuard guard(lock_);
    return position_ < entries_.size();
}

// Not null even past the end, where it points to an empty target. A pointer to an entry does not
// survive SortByName, which replaces the list.
const ITargetPtr* TargetIterator::GetCurrent() {
    RecursiveLockGuard guard(lock_);
    return position_ < entries_.size() ? &entries_[position_].target : &kNoTarget;
}

int TargetIterator::GetIndex() {
    RecursiveLockGuard guard(lock_);
    return position_ < entries_.size() ? entries_[position_].index : -1;
}

const uint32_t* TargetIterator::GetMatchInfo() {
    RecursiveLockGuard guard(lock_);
    return matchInfo_.Words().data();
}

void TargetIterator::SortByName() {
    RecursiveLockGuard guard(lock_);
    std::vector<std::wstring> names(entries_.size());
    // Names are fetched once, up front, so the comparison does not call the provider. For "b", ""
    // and "a" the order becomes 1, 2, 0.
    for (size_t i = 0; i < entries_.size(); ++i) GetEntryName(&names[i], entries_[i].target);
    std::vector<size_t> order(entries_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&names](size_t a, size_t b) {
        // Two empty names must compare as equal, or the sort would lack a strict order.
        if (names[a].empty() || names[b].empty()) return names[a].empty() && !names[b].empty();
        return CompareNames(names[a].c_str(), names[b].c_str()) < 0;
    });
    std::vector<Entry> sorted;
    sorted.reserve(entries_.size());
    for (size_t i : order) sorted.push_back(std::move(entries_[i]));
    entries_ = std::move(sorted);
    position_ = 0;
    SkipToMatch();
}
