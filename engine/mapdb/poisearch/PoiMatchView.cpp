/*
 * Matches POI results against the query's text and remembers each result's level in its state
 * word. Init must come first, since it builds the matcher and opens the window to all levels;
 * SetWindow then narrows the levels that Evaluate accepts. The query is kept by pointer and must
 * outlive its use here.
 */
#include "engine/mapdb/poisearch/PoiMatchView.h"

#include <algorithm>

#include "engine/mapdb/namematch/NameMatcher.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/poisearch/PoiQuery.h"

namespace {

// Codes whose results carry base-name marks that the query selects by.
constexpr uint16_t kMarkedCodesFirst = 1000;
constexpr uint16_t kMarkedCodesEnd = 2000;

}  // namespace

PoiMatchView::PoiMatchView() = default;
// Defined here, where NameMatcher is included, because the unique_ptr needs the complete type to
// delete it.
PoiMatchView::~PoiMatchView() = default;

void PoiMatchView::Init(const PoiQuery& query, NextLetterSet* nextLetters) {
    query_ = &query;
    nextLetters_ = nextLetters;
    if (nextLetters_ != nullptr) nextLetters_->Clear();
    matcher_ = std::make_unique<NameMatcher>(query.name, query.matchMode, query.matcherFlag == 0);
    SetWindow(0, matcher_->GetCount());
}

int PoiMatchView::LevelCount() const { return matcher_ ? matcher_->GetCount() : 0; }

void PoiMatchView::SetWindow(int first, int end) {
    if (!matcher_) return;
    matcher_->SetRange(first, end);
    // Read back from the matcher so that the window tested in Evaluate is the range the matcher
    // really uses.
    windowFirst_ = matcher_->GetRangeFirst();
    windowEnd_ = matcher_->GetRangeEnd();
}

void PoiMatchView::EvaluateAll(std::vector<PoiResult>& results) {
    if (nextLetters_ == nullptr || !matcher_) return;
    // The window stays fully open afterwards, so a caller that needs a narrower one must set it
    // again.
    SetWindow(0, matcher_->GetCount());
    for (PoiResult& r : results) static_cast<void>(Evaluate(r, nullptr));
}

int PoiMatchView::Evaluate(PoiResult& r, NextLetterSet* details) {
    if (!matcher_ || query_ == nullptr || (r.flags & PoiResult::kExcluded) != 0) return -1;
    const int level = static_cast<int>(r.state & PoiResult::kLevelMask);
    const bool computed = (r.state & PoiResult::kComputed) != 0;
    // A stored level that is not marked computed serves only as a lower bound: at or past the
    // window's end the result is rejected without matching, but below the window's start it must
    // still be matched.
    if (level >= windowEnd_ || (computed && level < windowFirst_)) return -1;
    // For these codes a query with baseNameCodes set takes only results marked kBaseOnce; without
    // it, such results are dropped unless they also carry kBaseSecond.
    if (r.code >= kMarkedCodesFirst && r.code < kMarkedCodesEnd) {
        const bool baseOnce = (r.flags & PoiResult::kBaseOnce) != 0;
        const bool baseSecond = (r.flags & PoiResult::kBaseSecond) != 0;
        if (query_->baseNameCodes != 0 && !baseOnce) return -1;
        if (query_->baseNameCodes == 0 && baseOnce && !baseSecond) return -1;
    }
    if ((r.flags & PoiResult::kAlternate) != 0 && query_->excludeAlternates != 0) return -1;
    const std::string_view name = r.name != nullptr ? std::string_view(r.name) : std::string_view();
    if (computed) {
        // The level is already known, so this match only fills the details; null is passed for the
        // next letters, which are not gathered again.
        if (details != nullptr) static_cast<void>(matcher_->Match(name, nullptr, details));
        return level;
    }
    const int m = matcher_->Match(name, nextLetters_, details);
    // The cell holds three bits: levels past 7 are kept as 7.
    const int stored = std::min(m < 0 ? matcher_->GetCount() : m, static_cast<int>(PoiResult::kLevelMask));
    // A failed match is stored as the level count: with 3 levels it keeps 3, so later calls reject
    // it by the window's end without matching. The low four bits are replaced and the rest of the
    // word is kept.
    r.state = (r.state & ~0xFu) | static_cast<uint32_t>(stored) | PoiResult::kComputed;
    // A level outside the window gives -1 here but stays stored, so a later window that includes
    // it can answer without a new match.
    return m >= 0 && m >= windowFirst_ && m < windowEnd_ ? m : -1;
}
