/*
 * Gives the searches their view of the source link and of the map's feature bytes, and the name
 * comparison they share. The comparison converts a name to Windows-1252, scores it against a
 * NameFilter and copies the matched words into the search's record. The small predicates differ in
 * what a missing map-data object means, so they cannot be swapped for one another.
 */
#include "app/dialogs/search/SearchSource.h"

#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "platform/text/TextConvert.h"
#include "search/address/CoreAddressRecords.h"
#include "search/results/GeoStreetResult.h"
#include "search/address/AddressRecordLink.h"

AddressRecordLink* OpenSourceOf(const SearchBase& search) {
    auto* link = AddressRecordsOf(search.GetCoreLink().Get());
    return link != nullptr && link->IsCoreOpen() ? link : nullptr;
}

bool IsMapDataUsable(const SearchBase& search) {
    const SearchDatabaseInfoPtr& info = search.GetDatabaseInfo();
    // A missing object counts as usable here, whereas the other feature checks take it as a no.
    return !info || info->GetFeatureByte2() != 0;
}

bool OffersSecondStreetQuery(const SearchBase& search) {
    const SearchDatabaseInfoPtr& info = search.GetDatabaseInfo();
    return info && info->GetFeatureByte1() != 0;
}

bool HasPlaceQueryProperty(const SearchBase& search) {
    const SearchDatabaseInfoPtr& info = search.GetDatabaseInfo();
    return info && info->GetFeatureByte0() != 0;
}

GeoResultPtr StreetAncestorOf(const GeoResultPtr& result) {
    GeoResultPtr street = GeoResult::FindAncestor(result, GeoResult::kStreet);
    return street ? street : GeoResult::FindAncestor(result, GeoResult::kStreetElement);
}

bool UsesIndexStreetSearch(const GeoResultPtr& parent) {
    constexpr int kPlaceKind = 6;
    constexpr int kCityKind = 5;
    // A place or city above the parent rules the index search out, even when a street with an
    // index position is there too.
    if (GeoResult::FindAncestor(parent, kPlaceKind) || GeoResult::FindAncestor(parent, kCityKind)) return false;
    auto* street = dynamic_cast<GeoStreetResult*>(GeoResult::FindAncestor(parent, GeoResult::kStreet).Get());
    return street != nullptr && street->GetNamePosition().second != -1;
}

int StreetDetailQuery(const SearchBase& search) {
    const SearchDatabaseInfoPtr& info = search.GetDatabaseInfo();
    return info && info->GetFeatureByte3() != 0 ? 1 : 0;
}

unsigned MatchPosition(const NameFilter& filter, const std::wstring& name, SearchBase::MatchInfo& record,
                       NextLetterSet* next) {
    const std::string bytes = platform::WideToCp1252(name);
    NextLetterSet matched;
    const int position = filter.ScoreBytes(bytes, next, &matched);
    // Written whether or not the name matched, so the record describes the last name tried.
    CopyWords(matched, record);
    // Unsigned, so that the matcher's no-match value lies beyond every limit.
    return static_cast<unsigned>(position);
}

bool MatchesName(const NameFilter& filter, const std::wstring& name, SearchBase::MatchInfo& record) {
    // With a stage count of 3, position 2 matches and 3 does not; a position of -1 has become
    // 4294967295 and fails as well.
    return MatchPosition(filter, name, record, nullptr) < static_cast<unsigned>(filter.GetStageCount());
}

void CopyWords(const NextLetterSet& set, SearchBase::MatchInfo& out) {
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int32_t>(set.Words()[i]);
}

void UniteWords(const NextLetterSet& set, SearchBase::MatchInfo& out) {
    // Bits already set are kept: 5 united with 3 gives 7.
    for (size_t i = 0; i < out.size(); ++i) out[i] |= static_cast<int32_t>(set.Words()[i]);
}
