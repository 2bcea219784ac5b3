/*
 * Converts names between wide and 8-bit text and finds runs of equally named roads in a sorted
 * candidate list.
 */
#include "engine/addressdb/streetsearch/StreetCandidateNames.h"

#include "engine/mapdb/namematch/NameCollation.h"

std::string NarrowCandidateName(std::wstring_view name) {
    std::string out;
    out.reserve(name.size());
    for (const wchar_t c : name) out.push_back(static_cast<char>(static_cast<uint32_t>(c) & 0xFFu));
    return out;
}

std::wstring WidenCandidateName(const std::string& key) {
    std::wstring out;
    out.reserve(key.size());
    // Going through unsigned char keeps byte 0xE9 at 233; a signed char would widen to a negative
    // value.
    for (const char c : key) out.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return out;
}

bool SameCandidateName(const std::string& a, const std::string& b) {
    if (a == b) return true;
    return CompareNames(WidenCandidateName(a).c_str(), WidenCandidateName(b).c_str()) == 0;
}

size_t SameNameRunEnd(const std::vector<StreetCandidate>& entries, size_t start) {
    // The run always contains start itself, whose own type is not tested.
    size_t end = start + 1;
    while (end < entries.size() && entries[end].IsMainRoad() && SameCandidateName(entries[start].Name(), entries[end].Name())) {
        ++end;
    }
    return end;
}
