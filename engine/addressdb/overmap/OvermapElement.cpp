/*
 * Presents an overmap's element under tagged ids and codes, while area, country, state and postal
 * code are looked up through the drawer at the element's first point. Area and postal code are
 * kept after the first request; country and state are looked up on each call.
 */
#include "engine/addressdb/overmap/OvermapElement.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/addressdb/overmap/OvermapDrawer.h"
#include "engine/addressdb/overmap/OvermapIds.h"
#include "engine/addressdb/streetquery/StreetPositionResult.h"
#include "engine/mapdb/database/MapDatabase.h"

OvermapElement::OvermapElement(IMapElementPtr element, OvermapDrawer* drawer, int index)
    : element_(std::move(element)), drawer_(drawer), index_(index) {}

int32_t OvermapElement::GetId() const { return overmap::TagId(element_->GetId(), index_); }

uint16_t OvermapElement::GetTypeCode() const {
    return static_cast<uint16_t>(overmap::TagCode(element_->GetTypeCode(), index_));
}

// An element without points falls back to a default point, so the lookups still run.
GeoPoint OvermapElement::FirstPoint() const {
    return element_->GetPointCount() > 0 ? element_->GetPoint(0) : GeoPoint{};
}

int32_t OvermapElement::GetAreaId() {
    // A result of -1 is kept as well, so a point outside all areas is not searched again.
    if (areaId_ == 0) areaId_ = drawer_->GetMainAreaAt(FirstPoint());
    return areaId_;
}

uint16_t OvermapElement::GetCountryCode() { return drawer_->GetMainValueAt(FirstPoint()); }

uint16_t OvermapElement::GetStateNumber() { return drawer_->GetMainAreaValueAt(FirstPoint()); }

std::vector<int32_t> OvermapElement::GetAreas(int areaType) {
    const int32_t area = GetAreaId();
    // Type -1 asks for the element's own area, and the list then holds -1 if there is none.
    if (areaType == -1) return {area};
    if (area == -1) return {};
    std::vector<int32_t> list = drawer_->GetMainList(area, areaType);
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

const wchar_t* OvermapElement::GetPostalCode() {
    // A flag is needed because an empty code is a valid result.
    if (!postalCodeRead_) {
        postalCodeRead_ = true;
        postalCode_.clear();
        if (!drawer_->GetMainPostalCodeAt(FirstPoint(), postalCode_)) postalCode_.clear();
    }
    return postalCode_.c_str();
}

const wchar_t* OvermapElement::GetTypeName() {
    MapDatabase* main = drawer_->GetMainEngine();
    // The main map names the plain code. The returned pointer lasts until the next call.
    typeName_ = main != nullptr ? main->GetTypeName(element_->GetTypeCode() & overmap::kCodeMask) : std::wstring();
    return typeName_.c_str();
}

const std::vector<int32_t>& OvermapElement::GetElementIds() {
    // as_const picks the signed const GetId over the street's unsigned one.
    ids_.assign(1, std::as_const(*this).GetId());
    return ids_;
}

std::vector<StreetPositionResultPtr>& OvermapElement::LocateHouseNumber(std::vector<StreetPositionResultPtr>& out,
                                                                        const HouseNumber&, uint32_t) {
    const wchar_t* name = GetName();
    out.push_back(StreetPositionResultPtr(new (std::nothrow) StreetPositionResult(
        name != nullptr ? name : L"", FirstPoint(), std::as_const(*this).GetId(), StreetPositionResult::kStreetCentre)));
    return out;
}
