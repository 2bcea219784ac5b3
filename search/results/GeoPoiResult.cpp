/*
 * Builds a point of interest from its record and fills in costlier details when they are asked
 * for. SetPoi loads texts, map object, code, contact text and position; GetAttributes retries a
 * missing contact text, and PrepareAttribute searches for the street. The code decides whether the
 * POI belongs to an additional data set, and DataKey finds that set's key through the parent
 * category or the category table. GetKey and ParseKey shorten and rebuild the code with that key.
 */
#include "search/results/GeoPoiResult.h"

#include <cwchar>
#include <string>

#include "engine/mapdb/functionality/PoiOvermapEntry.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/ElementNames.h"
#include "engine/routing/nearby/FindElementNear.h"
#include "engine/routing/nearby/KeyText.h"
#include "search/categories/PoiCategoryTableImpl.h"
#include "search/resolvers/PoiResolvers.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "search/results/LinkElementSearchMap.h"
#include "search/results/MapObjectLookup.h"
#include "search/results/OpenRecordLink.h"
#include "search/results/ResultKeyFields.h"

namespace {

constexpr wchar_t kPoiBar = L'|';
// The low 12 bits include the data set flag 0x800, so a shortened code still shows that it belongs
// to a data set.
constexpr int32_t kLowCodeBits = 0xFFF;
// The street at a POI: a street element within this many degrees.
constexpr float kStreetMargin = 0.0001f;
constexpr int32_t kFirstStreetType = 1001;
constexpr int32_t kEndStreetType = 1101;
constexpr int32_t kRouteOrigin = 2;

}  // namespace

GeoPoiResult::GeoPoiResult(int32_t origin) : GeoStreetElementResult(kKind) {
    GeoResult::GetAttributes()->SetInt(ResultAttributes::kPoiOrigin, origin);
}

GeoPoiResult::GeoPoiResult(Distance distance) : GeoStreetElementResult(kKind) {
    GeoResult::GetAttributes()->SetInt(ResultAttributes::kPoiOrigin, kRouteOrigin);
    GeoResult::GetAttributes()->SetInt(ResultAttributes::kDistance, distance.value);
}

void GeoPoiResult::SetPoi(PoiRecordPtr record) {
    // What belonged to the previous POI is removed before the null check, so a null record ends
    // with code -1 and without contact text or street.
    SetRecord(nullptr);
    poi_ = std::move(record);
    poiCode_ = -1;
    ResultAttributes& attributes = *GeoResult::GetAttributes();
    attributes.Remove(ResultAttributes::kContactText);
    attributes.Remove(ResultAttributes::kPoiStreet);
    if (!poi_) return;
    SetInfoText(poi_->info.c_str());
    SetName(poi_->name.c_str());
    if (AddressRecordLink* link = OpenRecordLink(*this)) SetMapObject(LookUpMapObject(*link, poi_->elementId));
    // The old position is reset once the new map object is in place; GetPosition at the end can
    // then take the point of the new element.
    SetPosition(0.0f, 0.0f);
    poiCode_ = poi_->typeCode;
    // This must follow SetMapObject, because the text is looked up by the id of the map object.
    FillContactText();
    (void)GetPosition();
}

void GeoPoiResult::SetDistance(int32_t distance) {
    GeoResult::GetAttributes()->SetInt(ResultAttributes::kDistance, distance);
}

void GeoPoiResult::SetSide(bool nonZeroSide) {
    GeoResult::GetAttributes()->SetInt(ResultAttributes::kRouteSide, nonZeroSide ? 1 : 0);
}

void GeoPoiResult::SetOrigin(int32_t origin) { GeoResult::GetAttributes()->SetInt(ResultAttributes::kPoiOrigin, origin); }

void GeoPoiResult::FillContactText() {
    AddressRecordLink* link = OpenRecordLink(*this);
    const IMapElementPtr element = GeoResult::GetMapObject();
    if (link == nullptr || !element) return;
    // The text is stored through the base GetAttributes. The override calls this method while the
    // text is missing, so using it here would recurse without end.
    const std::wstring text = link->GetContactText(element->GetId());
    // An element without description has no extra information.
    if (!text.empty()) GeoResult::GetAttributes()->SetText(ResultAttributes::kContactText, text);
}

GeoPoint GeoPoiResult::GetPosition() {
    // A stored position wins over the element's point. Asking the base attributes also avoids a
    // contact text lookup just to read a position.
    if (!GeoResult::GetAttributes()->Has(ResultAttributes::kPosition)) {
        const IMapElementPtr element = GeoResult::GetMapObject();
        if (element && element->GetPointCount() > 0) {
            const GeoPoint p = element->GetPoint(0);
            SetPosition(p.x, p.y);
        }
    }
    return StoredPosition(*this);
}

ResultAttributes* GeoPoiResult::GetAttributes() {
    // An element without contact text stores nothing, so it is asked again at each call.
    if (!GeoResult::GetAttributes()->Has(ResultAttributes::kContactText)) FillContactText();
    return GeoResult::GetAttributes();
}

void GeoPoiResult::PrepareAttribute(int32_t key) {
    // Other keys need no preparation, and a street already stored, even an empty one, ends the
    // work here.
    if (key != ResultAttributes::kPoiStreet || GeoResult::GetAttributes()->Has(ResultAttributes::kPoiStreet)) return;
    std::wstring street;
    const GeoPoint p = GetPosition();
    AddressRecordLink* link = OpenRecordLink(*this);
    // A zero in either coordinate counts as no position, and the street is then stored as empty.
    if (link != nullptr && p.x != 0.0f && p.y != 0.0f) {
        // The box starts as a single point and grows by the margin: around x 8.4000 it reaches
        // from 8.3999 to 8.4001.
        GeoRect box{p.x, p.y, p.x, p.y};
        box.Inflate(kStreetMargin, kStreetMargin);
        LinkElementSearchMap map(*link);
        IMapElementPtr element;
        FindElementNear(element, &map, box, std::wstring(), kFirstStreetType, kEndStreetType, 1, false);
        if (element) (void)GetFirstNameOf(*element, street);
    }
    // Stored also when empty, so the search runs at most once.
    GeoResult::GetAttributes()->SetText(ResultAttributes::kPoiStreet, street);
}

uint32_t GeoPoiResult::DataKey() {
    if ((poiCode_ & kDataSetFlag) == 0) return 0;
    const GeoResultPtr parent = GetParent();
    // Below a category or subcategory the source number of its key is the data key, which saves
    // the search by type in the table.
    if (parent && (parent->GetKind() == GeoPoiCategoryResult::kCategoryKind ||
                   parent->GetKind() == GeoPoiCategoryResult::kSubcategoryKind)) {
        if (auto* category = dynamic_cast<GeoPoiCategoryResult*>(parent.Get())) {
            return static_cast<uint32_t>(category->GetCategory().GetKey().source);
        }
    }
    AddressRecordLink* link = OpenRecordLink(*this);
    PoiCategoryTableImpl* table = link != nullptr ? link->GetPoiCategories() : nullptr;
    const PoiOvermapEntryPtr entry = table != nullptr ? table->GetEntryOfType(poiCode_) : nullptr;
    // Without a link, a table or a matching entry the key is 0, the same value as for a POI of the
    // map itself.
    return entry ? entry->GetDataKey() : 0;
}

// The interface method is const and DataKey is not, hence the cast; DataKey itself assigns no
// member.
uint32_t GeoPoiResult::GetOvermapDataKey() const { return const_cast<GeoPoiResult*>(this)->DataKey(); }

void GeoPoiResult::GetKey(std::wstring& out) {
    GeoStreetElementResult::GetKey(out);
    const bool dataSet = (poiCode_ & kDataSetFlag) != 0;
    // The data set identifier from bit 12 on is left out, since the data key written next to the
    // code stands for it. Code 0x5805 has identifier 5 and is written as 0x805, which is 2053.
    const int32_t code = dataSet ? (poiCode_ & kLowCodeBits) : poiCode_;
    int32_t origin = -1;
    // A missing origin is written as -1, which ParseKey ignores.
    if (!GeoResult::GetAttributes()->GetInt(ResultAttributes::kPoiOrigin, origin)) origin = -1;
    out += kPoiBar;
    out += std::to_wstring(code);
    out += L',';
    out += std::to_wstring(DataKey());
    out += kPoiBar;
    out += std::to_wstring(origin);
}

const wchar_t* GeoPoiResult::ParseKey(const wchar_t* text) {
    const wchar_t* at = GeoPositionedResult::ParseKey(text);
    if (at == nullptr) return nullptr;
    std::wstring field;
    const wchar_t* originAt = ExtractDelimited(at, field, kPoiBar, kPoiBar);
    if (originAt == nullptr) return nullptr;
    int32_t code = 0;
    int32_t dataKey = 0;
    ReadNumberPair(field, code, dataKey);
    if ((code & kDataSetFlag) != 0) {
        AddressRecordLink* link = OpenRecordLink(*this);
        PoiCategoryTableImpl* table = link != nullptr ? link->GetPoiCategories() : nullptr;
        // The entry found by the data key supplies the identifier again: 0x805 with entry id 5
        // becomes 0x5805, or 22533. Without an entry the code stays as it was read.
        if (const PoiOvermapEntryPtr entry = table != nullptr ? table->GetEntry(static_cast<uint32_t>(dataKey)) : nullptr) {
            const int32_t identifier = entry->GetId() & 0xFFFF;
            code = (code & 0xFFFF) | kDataSetFlag | (identifier << kDataSetShift);
        }
    }
    poiCode_ = code;
    std::wstring originText;
    const wchar_t* end = ExtractDelimited(originAt, originText, kPoiBar, kPoiBar);
    // The origin field is required, so a key that ends after the code is rejected.
    if (originText.empty()) return nullptr;
    const int32_t origin = ReadKeyNumber(originText.c_str());
    // Values outside 0 to 2 are skipped without failing the parse, so the origin set by the
    // constructor or SetOrigin remains.
    if (origin >= 0 && origin <= kLastOrigin) GeoResult::GetAttributes()->SetInt(ResultAttributes::kPoiOrigin, origin);
    return end;
}

std::unique_ptr<IResultResolver> GeoPoiResult::CreateResolver() {
    return std::make_unique<GeoPoiResolver>(GetSource());
}

PoiResultInfoPtr AsPoiResultInfo(const GeoResultPtr& result) {
    // The cast also covers a null result, because dynamic_cast of a null pointer gives null.
    PoiResultInfo* info = dynamic_cast<PoiResultInfo*>(result.Get());
    if (info == nullptr) return nullptr;
    GeoResultPtr keep = result;
    // The handle points at the PoiResultInfo part of the result but does not delete it. The
    // deleter holds a counted handle to the whole result and lets go of it when the last shared
    // handle is released.
    return PoiResultInfoPtr(info, [keep](PoiResultInfo*) mutable { keep = nullptr; });
}
