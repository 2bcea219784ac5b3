#pragma once
// The names of candidate entries: stored as 8-bit search keys, widened byte by byte for
// street results, compared under the name collation.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/addressdb/streetsearch/StreetCandidate.h"

std::wstring WidenCandidateName(const std::string& key);
// Whether two keys are equal under the name collation.
bool SameCandidateName(const std::string& a, const std::string& b);
// The end of the run of main-map roads that directly follow start under start's name.
size_t SameNameRunEnd(const std::vector<StreetCandidate>& entries, size_t start);
