#pragma once
// Ranking of names by their leading word, for lists that put preferred names first.
#include <string>
#include <vector>

// The leading word is the part before the first of " -_" or, without any, before the
// first digit; a name with neither has none. Rank 0 when it equals the first preferred
// word, 1 when it equals the second (exact comparison), else 10.
int NameRankByLeadingWord(const std::wstring& name, const std::wstring& first, const std::wstring& second);

// Stable sort: lower rank first, then the shorter name.
void SortNamesByLeadingWord(std::vector<std::wstring>& names, const std::wstring& first, const std::wstring& second);
