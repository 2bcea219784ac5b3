#pragma once
// What the destination dialogs' searches read of their source and of the map-data object
// that the address search gives every search it starts, and how they match a name.
#include <string>

#include "engine/routing/nearby/SearchBase.h"

class AddressRecordLink;
class NameFilter;
class NextLetterSet;

// The record link of the search's source while it is open; null otherwise.
AddressRecordLink* OpenSourceOf(const SearchBase& search);

// The map-data object's properties (feature bytes 2, 1 and 3 of the address database): the
// street data is usable, the second street query is offered, and which of the two
// street-detail queries applies. Without a map-data object the data counts as usable and
// the first detail query applies.
bool IsMapDataUsable(const SearchBase& search);
// Feature byte 0: the map's place query knows the version mode 1.
bool HasPlaceQueryProperty(const SearchBase& search);
bool OffersSecondStreetQuery(const SearchBase& search);
int StreetDetailQuery(const SearchBase& search);

// The street a result lies on: its nearest street (kind 9), else street element (kind 8).
GeoResultPtr StreetAncestorOf(const GeoResultPtr& result);

// A street known to the address index (its index position set) outside any place or city:
// the framework's searches around its key serve its crossings and house numbers.
bool UsesIndexStreetSearch(const GeoResultPtr& parent);

// The matcher's position for the name in its Windows-1252 form (the form the matcher's
// character tables are written for); record receives the matched positions, next (when
// given) the characters that may follow. The name matches when the position is below
// filter.GetStageCount().
unsigned MatchPosition(const NameFilter& filter, const std::wstring& name, SearchBase::MatchInfo& record,
                       NextLetterSet* next);
bool MatchesName(const NameFilter& filter, const std::wstring& name, SearchBase::MatchInfo& record);

// The eight words of a character set, and their union into a search's words.
void CopyWords(const NextLetterSet& set, SearchBase::MatchInfo& out);
void UniteWords(const NextLetterSet& set, SearchBase::MatchInfo& out);

inline constexpr const wchar_t* kSkippedResultTrace = L"ATTENTION: Skipped Result %s\n";
inline constexpr const wchar_t* kInvalidResultName = L"INVALID";
