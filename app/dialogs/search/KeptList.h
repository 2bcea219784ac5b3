#pragma once
// The filter step of the list searches: every element whose name the filter accepts, with
// the positions it matched, ordered by match position and, for equal positions, in list
// order.
#include <algorithm>
#include <string>
#include <vector>

#include "app/dialogs/search/SearchSource.h"
#include "engine/mapdb/namematch/NameFilter.h"

template <class Element>
struct KeptElement {
    Element element;
    SearchBase::MatchInfo record{};
    unsigned position = 0;
};

// nameOf(element) gives the name to match (empty for none); next gathers the characters
// that may follow.
template <class Element, class NameOf>
std::vector<KeptElement<Element>> KeepMatching(const std::vector<Element>& list, const NameFilter& filter,
                                               NextLetterSet* next, NameOf nameOf) {
    std::vector<KeptElement<Element>> kept;
    const auto limit = static_cast<unsigned>(filter.GetStageCount());
    for (const Element& element : list) {
        KeptElement<Element> candidate{element, {}, 0};
        candidate.position = MatchPosition(filter, nameOf(element), candidate.record, next);
        if (candidate.position < limit) kept.push_back(std::move(candidate));
    }
    // An empty text ranks every name alike: nothing to move then.
    const auto byPosition = [](const KeptElement<Element>& a, const KeptElement<Element>& b) {
        return a.position < b.position;
    };
    if (!std::is_sorted(kept.begin(), kept.end(), byPosition)) std::stable_sort(kept.begin(), kept.end(), byPosition);
    return kept;
}
