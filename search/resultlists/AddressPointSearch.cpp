/*
 * Lists the address points of one house number, gathered in a single pass and then handed out one
 * by one. Prepare triggers the collecting, which asks the address view first and falls back to the
 * street record when that brings nothing. Points that share a name and an area are merged while
 * they are collected. Next builds a result for the entry at the current position and adds an area
 * level when several entries remain.
 */
#include "search/resultlists/AddressPointSearch.h"

#include <cwctype>
#include <new>

#include "engine/addressdb/housenumbers/HouseNumber.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/streetquery/StreetPositionResult.h"
#include "engine/addressdb/view/IAddressView.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/location/IServerObject.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "search/address/AddressRecordLink.h"
#include "search/address/CoreAddressRecords.h"
#include "search/results/GeoAddressPointResult.h"
#include "search/results/GeoAreaResult.h"
#include "search/results/GeoHouseNumberResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/GeoStreetElementResult.h"
#include "search/results/GeoStreetResult.h"

namespace {

// Compares character by character, so the lengths must agree: "Straße" with 6 characters never
// equals "STRASSE" with 7.
bool EqualNoCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::towupper(static_cast<wint_t>(a[i])) != std::towupper(static_cast<wint_t>(b[i]))) return false;
    }
    return true;
}

}  // namespace

AddressPointSearch::AddressPointSearch(GeoResultPtr parent) : NamedSearch(std::move(parent), L"", 0) {}

// The copy takes the entries along with the collected flag, so it doesn't collect again; its
// position alone goes back to 0. Null when memory fails.
std::unique_ptr<SearchBase> AddressPointSearch::Clone() const {
    auto copy = std::unique_ptr<AddressPointSearch>(new (std::nothrow) AddressPointSearch(*this));
    if (copy) copy->position_ = 0;
    return copy;
}

bool AddressPointSearch::CanStart() {
    const GeoResultPtr& parent = GetParentResult();
    return GeoResult::FindAncestor(parent, kHouseNumberKind) &&
           (GeoResult::FindAncestor(parent, GeoResult::kStreet) ||
            GeoResult::FindAncestor(parent, GeoResult::kStreetElement));
}

// Entries and the collected flag survive a reset, so the next Prepare doesn't repeat the queries.
void AddressPointSearch::Reset() {
    NamedSearch::Reset();
    position_ = 0;
}

bool AddressPointSearch::Prepare() {
    const bool was = NamedSearch::Prepare();
    if (!collected_) {
        // Set before collecting, so an attempt that fails isn't repeated and the list stays empty.
        // The answer of Prepare is the base's and doesn't tell whether points were found.
        collected_ = true;
        (void)Collect();
    }
    return was;
}

// The count isn't used and the position doesn't move; the call collects if needed and answers with
// the total.
unsigned AddressPointSearch::Skip(unsigned /*count*/) {
    (void)Prepare();
    return static_cast<unsigned>(entries_.size());
}

void AddressPointSearch::First(GeoResultPtr& out) {
    Reset();
    (void)Prepare();
    Next(out);
}

bool AddressPointSearch::Collect() {
    entries_.clear();
    position_ = 0;
    // Kept in a member because Next makes it the parent of each result.
    houseNumber_ = GeoResult::FindAncestor(GetParentResult(), kHouseNumberKind);
    auto* number = dynamic_cast<GeoHouseNumberResult*>(houseNumber_.Get());
    if (number == nullptr || number->Name().empty()) return false;
    const quor::IntfPtr<IRariDidCoreLink>& link = GetCoreLink();
    if (!link || !link->IsCoreOpen()) return false;

    std::vector<StreetPositionResultPtr> records;
    GeoResultPtr streetHolder = GeoResult::FindAncestor(GetParentResult(), GeoResult::kStreet);
    auto* street = dynamic_cast<GeoStreetResult*>(streetHolder.Get());
    auto* service = dynamic_cast<IRariDidServiceLink*>(link.Get());
    quor::RefCntPtr<IAddressView> view = service != nullptr ? service->GetAddressView() : nullptr;
    // The view is asked by the house number's id, so this way needs a street, a view and a house
    // number record that has an id.
    if (street != nullptr && view && number->GetRecord() && number->GetRecord()->Id() != nullptr) {
        GeoResultPtr placeHolder = GeoResult::FindAncestor(GetParentResult(), kPlaceKind);
        auto* place = dynamic_cast<GeoPlaceResult*>(placeHolder.Get());
        AddressEntryPtr city = place != nullptr && place->GetAreaRecord() ? place->GetAreaRecord()->entry : nullptr;
        bool found = false;
        if (!view->GetHouseNumberPositions(street->GetNameRecord(), city, number->GetRecord()->Id()[0], records,
                                           found) ||
            !found) {
            // Drops whatever a failed or empty answer left behind, so the fallback below starts
            // from an empty list.
            records.clear();
        }
    }
    if (records.empty()) {
        // The fallback searches by the parsed number text instead of the id, and works for a
        // street element as well as for a street.
        const HouseNumber wanted = HouseNumber::Parse(number->Name().c_str());
        StreetRecordPtr streetRecord;
        if (street != nullptr) {
            streetRecord = street->GetStreetRecord();
        } else if (auto* element = dynamic_cast<GeoStreetElementResult*>(
                       GeoResult::FindAncestor(GetParentResult(), GeoResult::kStreetElement).Get())) {
            streetRecord = element->GetRecord();
        }
        if (!streetRecord) return false;
        records = streetRecord->GetAddressRecords(wanted, kMaxAddressRecords);
    }
    for (const StreetPositionResultPtr& record : records) {
        if (!record) continue;
        const int32_t area = AreaOf(*record);
        bool duplicate = false;
        for (const Entry& kept : entries_) {
            // The first of equal points stays. "12a" and "12A" in area 5 give one entry; the same
            // pair in areas 5 and 7 gives two, unless both areas have the same name.
            if (EqualNoCase(kept.record->GetName(), record->GetName()) && SameArea(kept.areaId, area)) {
                duplicate = true;
                break;
            }
        }
        if (!duplicate) entries_.push_back({record, area});
    }
    return true;
}

int32_t AddressPointSearch::AreaOf(const StreetPositionResult& record) {
    IMapElementPtr element;
    if (auto* records = AddressRecordsOf(GetCoreLink().Get())) {
        element = records->GetMapObject(record.GetElementId());
    } else if (auto* service = dynamic_cast<IRariDidServiceLink*>(GetCoreLink().Get())) {
        std::unique_ptr<IServerObject> server = service->GetServerObject();
        if (server) element = server->GetElement(record.GetElementId());
    }
    // -1 stands for an unknown area, when no element is found for the record.
    return element ? element->GetAreaId() : -1;
}

bool AddressPointSearch::SameArea(int32_t a, int32_t b) {
    // Two unknown areas count as the same here, so equal names without an area are merged; an
    // unknown and a known area differ.
    if (a == b) return true;
    auto* records = AddressRecordsOf(GetCoreLink().Get());
    if (records == nullptr || a == -1 || b == -1) return false;
    const std::wstring nameA = records->GetAreaName(a);
    const std::wstring nameB = records->GetAreaName(b);
    // Different ids still match when their names do. Empty names prove nothing and count as
    // different.
    return !nameA.empty() && !nameB.empty() && EqualNoCase(nameA, nameB);
}

void AddressPointSearch::Next(GeoResultPtr& out) {
    out = nullptr;
    if (position_ >= entries_.size()) return;
    // The position moves on before the result is made, so a failed allocation leaves out null and
    // the following call goes on with the next entry.
    const Entry& entry = entries_[position_++];
    auto* made = new (std::nothrow) GeoAddressPointResult();
    if (made == nullptr) return;
    GeoResultPtr result(made);
    made->SetSource(GetCoreLink());
    made->SetRecord(entry.record);
    made->SetParent(houseNumber_);
    // Set early, so that each return below still hands out the plain address point.
    out = result;
    // A single entry needs no area to tell it apart, and an unknown area has no name to show.
    if (entries_.size() < 2 || entry.areaId == -1) return;
    // Equal addresses in different areas are told apart by the area, in a chain of their own.
    auto* area = new (std::nothrow) GeoAreaLevel1Result();
    if (area == nullptr) return;
    GeoResultPtr areaHolder(area);
    area->SetSource(GetCoreLink());
    auto* records = AddressRecordsOf(GetCoreLink().Get());
    if (records != nullptr) area->SetName(records->GetAreaName(entry.areaId).c_str());
    // The house number above is shared by all results of this search. The area goes into a
    // duplicated chain, as inserting it into the shared one would show it on the other points too.
    GeoResultPtr copy = GeoResult::DuplicateChain(result, GeoResult::kStreetElement);
    if (!copy) return;
    GeoResult::InsertAncestor(copy, areaHolder);
    out = copy;
}
