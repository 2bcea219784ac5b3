#pragma once
// The names of candidate entries: stored as the 8-bit text of the map's name (the low byte
// of each character; the matcher folds it itself), widened byte by byte for street results
// and street assembly, compared under the name collation.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/addressdb/streetsearch/StreetCandidate.h"

std::string NarrowCandidateName(std::wstring_view name);
std::wstring WidenCandidateName(const std::string& key);
// Whether two keys are equal under the name collation.
bool SameCandidateName(const std::string& a, const std::string& b);
// The end of the run of main-map roads that directly follow start under start's name.
size_t SameNameRunEnd(const std::vector<StreetCandidate>& entries, size_t start);
