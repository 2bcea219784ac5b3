// libFuzzer entry for the address database end to end: the input is a file set
// (FuzzFileSet.h) of a small map folder with its address files (city and street name
// indexes with their prefix trees and street files, postal codes, global POIs, the street
// element file), opened as a map and as its address database. The address index then
// searches cities and streets under a few requests and follows the first results into
// their cities, crossings and house numbers; the address view resolves them; the street
// searches walk the map's streets with their crossings, house numbers and areas. Every
// walk is bounded.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/addressdb/housenumbers/HouseNumber.h"
#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/addressdb/index/SearchRequestInfo.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/results/IAddressResultList.h"
#include "engine/addressdb/streetquery/CrossingObject.h"
#include "engine/addressdb/streetresults/IStreet.h"
#include "engine/addressdb/streetresults/StreetHouseNumberRange.h"
#include "engine/addressdb/streetsearch/IStreetCursor.h"
#include "engine/addressdb/streetsearch/IStreetSearch.h"
#include "engine/addressdb/view/IAddressView.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzFileSet.h"

namespace {

// Built during static initialisation, so one object serves each input that the process runs.
SfsModuleInit s_addressDatabaseSfs;
// Caps each list at 8 entries. A street is then paired with at most 8 of its own cities plus 8
// found cities, so one request makes at most 8 * 16 = 128 street and place rounds.
constexpr int kMaxAddressEntries = 8;
constexpr int kMaxAddressStreets = 16;

// The first entries of a result list.
std::vector<AddressEntryPtr> FirstEntries(const AddressResultListPtr& list) {
    // A null list gives an empty vector, so callers can pass a search's result straight in without
    // testing it.
    std::vector<AddressEntryPtr> out;
    if (!list) return out;
    // The cap counts the entries kept, not the positions visited: a position whose Current() is
    // null is passed over.
    for (bool more = list->HasCurrent(); more && out.size() < kMaxAddressEntries; more = list->Next()) {
        if (AddressEntryPtr entry = list->Current()) out.push_back(entry);
    }
    return out;
}

// Runs once per search request. What the index returns for a street (its cities, crossing streets
// and house numbers) becomes the input of the paired index searches and of the view.
void FollowAddressEntries(IAddressIndex& index, IAddressView& view, const std::vector<AddressEntryPtr>& streets,
                          const std::vector<AddressEntryPtr>& cities) {
    NextLetterSet next;
    for (const AddressEntryPtr& street : streets) {
        // The ID is not copied here; the streets vector holds the entry for as long as the pointer
        // is in use.
        const uint32_t* id = street->Id();
        uint32_t count = 0;
        const std::vector<AddressEntryPtr> ofStreet = FirstEntries(index.FindCitiesOfStreet(id, L"", &count, &next));
        const std::vector<AddressEntryPtr> crossing = FirstEntries(index.FindCrossingStreets(id, L"", &next));
        const std::vector<AddressEntryPtr> numbers = FirstEntries(index.FindHouseNumbers(id, L"1", &next));
        for (const AddressEntryPtr& second : crossing) (void)index.FindCitiesOfCrossing(id, second->Id(), L"", &count, &next);
        for (const AddressEntryPtr& number : numbers) {
            (void)index.FindCitiesWithHouseNumber(id, number->Id(), L"", &count, &next);
        }
        // The street's own cities come first, then the cities of the general search, which need
        // not contain the street. The view is thus asked about unrelated pairs too. Duplicates are
        // kept.
        std::vector<AddressEntryPtr> places = ofStreet;
        places.insert(places.end(), cities.begin(), cities.end());
        for (const AddressEntryPtr& city : places) {
            (void)view.ResolvePlace(city);
            bool found = false;
            std::vector<int32_t> elements;
            (void)view.GetStreetInPlace(street, city, elements, found);
            std::vector<StreetPositionResultPtr> positions;
            (void)view.GetHouseNumberPositions(street, city, 1, positions, found);
            std::vector<CrossingObject> crossings;
            // Only the first crossing street is tried per place. The test is needed because
            // crossing[0] on an empty vector is undefined.
            if (!crossing.empty()) (void)view.GetCrossingsInPlace(street, crossing[0], city, crossings, found);
        }
        // The same crossing once more without a place, so once per street and into a fresh vector.
        std::vector<CrossingObject> crossings;
        bool found = false;
        if (!crossing.empty()) (void)view.GetCrossings(street, crossing[0], crossings, found);
    }
}

void SearchAddressIndex(AddressDatabaseImpl& adb) {
    // The index and the view are owned here and go away on return, while the caller's database is
    // still open.
    const std::unique_ptr<IAddressIndex> index = adb.CreateAddressIndex();
    const std::unique_ptr<IAddressView> view = adb.CreateAddressView();
    if (!index || !view) return;
    const SearchRequestInfo requests[] = {{1, 0x0102, 0, 2, 1, 1, 1}, {0, 0, 2, 1, 0, 1, 0}, {0x2C, 0x0203, 0, 2, 1, 1, 1}};
    for (const SearchRequestInfo& request : requests) {
        // One index serves all the requests, so each pass must set its request before the first
        // search.
        index->SetSearchRequest(request);
        NextLetterSet next;
        // Only the results for the empty text are followed further; those for the longer texts are
        // read through and dropped.
        const std::vector<AddressEntryPtr> cities = FirstEntries(index->FindCities(L"", &next));
        (void)FirstEntries(index->FindCities(L"B", &next));
        const std::vector<AddressEntryPtr> streets = FirstEntries(index->FindStreets(L"", &next));
        (void)FirstEntries(index->FindStreets(L"BER", &next));
        FollowAddressEntries(*index, *view, streets, cities);
    }
}

// The search is passed along with the street because the crossing and house number filters at the
// end belong to it.
void WalkAddressStreet(IStreetSearch& search, IStreet& street) {
    (void)street.GetName();
    (void)street.GetPostalCode();
    (void)street.GetTypeName();
    std::vector<int32_t> areas;
    street.GetAreaIds(areas, 0);
    std::vector<std::wstring> names;
    (void)street.GetAreaNames(0, names);
    (void)street.GetCrossings();
    for (const uint32_t variant : {0u, 1u}) {
        StreetHouseNumberRange range;
        (void)street.GetHouseNumberRange(range, variant);
        std::vector<std::wstring> numbers;
        (void)street.ListHouseNumbers(numbers, variant);
        std::vector<StreetPositionResultPtr> positions;
        HouseNumber number;
        number.number = 1;
        (void)street.LocateHouseNumber(positions, number, variant);
    }
    NextLetterSet next;
    (void)search.FilterCrossings(L"", &street, &next);
    (void)search.FilterHouseNumbers(L"1", &street, &next);
}

void WalkAddressStreets(IStreetSearch& search, const StreetCursorPtr& cursor) {
    if (!cursor) return;
    int n = 0;
    // Here n counts cursor steps, so a position without a street uses up one of the 16 as well.
    for (bool valid = cursor->IsValid(); valid && n < kMaxAddressStreets; valid = cursor->Next(), ++n) {
        if (StreetPtr street = cursor->Current()) WalkAddressStreet(search, *street);
    }
}

void SearchAddressStreets(AddressDatabaseImpl& adb, MapDatabase& db) {
    IStreetSearch& search = adb.GetStreetSearch();
    NextLetterSet next;
    // The rectangle comes from the opened map, so the searched region follows the input.
    const GeoRect bounds = db.GetBounds();
    WalkAddressStreets(search, search.FindStreetsInRect(bounds, L"", &next));
    WalkAddressStreets(search, search.FindStreetsInRect(bounds, L"HAUPT", &next));
    // The centre is the midpoint of the bounds: x0 = 10 and x1 = 30 give 20.
    WalkAddressStreets(search, search.FindStreetsAround(GeoPoint{(bounds.x0 + bounds.x1) / 2, (bounds.y0 + bounds.y1) / 2},
                                                 5000, L"", &next));
    for (const int32_t area : {7, 5, -1}) WalkAddressStreets(search, search.FindStreetsInArea(area, L"", &next));
    WalkAddressStreets(search, search.FindStreetsInPostalArea(1, L"60311", -1, L"", &next));
    WalkAddressStreets(search, search.FindGlobalPois(L"", 0, &next));
    // These IDs are fixed rather than taken from a search, so a map may lack them; a null result
    // is skipped.
    for (const uint32_t id : {1u, 2u, 3u, 128u}) {
        if (StreetPtr street = search.GetStreetById(id, 0, -1)) WalkAddressStreet(search, *street);
    }
    (void)search.GetElementPlace(128, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzzinput::UnpackFileSet("adb", data, size);
    MapDatabase db(FileCache::Create(64));
    // The folder in this path is the name given to UnpackFileSet, so the two must change together.
    // The unpack result is ignored, and an unusable set ends the run here.
    if (!db.Open(L"\\adb\\europe.lvl", 0)) return 0;
    {
        // The address database keeps to an inner scope because it was given a pointer to db: it is
        // destroyed before db.Close() runs.
        AddressDatabaseImpl adb(&db);
        if (adb.Open(L"\\adb\\europe.lvl")) {
            SearchAddressIndex(adb);
            SearchAddressStreets(adb, db);
        }
    }
    db.Close();
    // Input that fails to open also returns 0, which libFuzzer takes as a normal run; problems
    // show up as crashes or sanitizer reports instead.
    return 0;
}
