/*
 * Ranks names by their leading word and sorts a list by rank, then by length.
 */
#include "foundation/paths/NameRanking.h"

#include <algorithm>

namespace {
constexpr int kOtherRank = 10;
}

int NameRankByLeadingWord(const std::wstring& name, const std::wstring& first, const std::wstring& second) {
    size_t end = name.find_first_of(L" -_");
    // Digits count only without a separator: "Zone2 East" has the word "Zone2", but "Zone2" has
    // "Zone".
    if (end == std::wstring::npos) end = name.find_first_of(L"0123456789");
    if (end == std::wstring::npos || end == 0) return kOtherRank;
    const std::wstring word = name.substr(0, end);
    if (word == first) return 0;
    if (word == second) return 1;
    return kOtherRank;
}

void SortNamesByLeadingWord(std::vector<std::wstring>& names, const std::wstring& first, const std::wstring& second) {
    std::vector<std::pair<int, std::wstring>> ranked;
    ranked.reserve(names.size());
    // std::move is only a cast here; the string is moved inside emplace_back, after the rank was
    // computed.
    for (auto& n : names) ranked.emplace_back(NameRankByLeadingWord(n, first, second), std::move(n));
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second.size() < b.second.size();
    });
    for (size_t i = 0; i < names.size(); ++i) names[i] = std::move(ranked[i].second);
}
