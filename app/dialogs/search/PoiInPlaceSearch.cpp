/*
 * Lists the POIs of one place or street by name, limited to the parent's category. RunQuery keeps
 * the place or street in area_ and the category in category_, and MakeResult hangs each POI below
 * copies of that category, which in turn hang below the area.
 */
#include "app/dialogs/search/PoiInPlaceSearch.h"

#include <new>
#include <utility>

#include "app/dialogs/search/SearchSource.h"
#include "search/address/AddressRecordLink.h"

PoiInPlaceSearch::PoiInPlaceSearch(GeoResultPtr parent, const wchar_t* text, int type)
    : PoiQuerySearch(std::move(parent), text, type) {}

std::unique_ptr<SearchBase> PoiInPlaceSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) PoiInPlaceSearch(*this));
}

bool PoiInPlaceSearch::CanStart() {
    return HasPlaceOrCountryStreet(GetParentResult());
}

void PoiInPlaceSearch::Reset() {
    PoiQuerySearch::Reset();
    area_ = nullptr;
}

bool PoiInPlaceSearch::RunQuery() {
    AddressRecordLink* link = OpenSourceOf(*this);
    const GeoResultPtr& parent = GetParentResult();
    if (link == nullptr || !link->HasAddressDatabase() || !parent) return false;
    const PoiScope scope = FindPoiScope(parent);
    area_ = scope.area;
    category_ = PoiCategoryOf(parent);
    // Has to precede the query, which gets its filter only through the link.
    link->SetPoiFilter(MakePoiFilter(category_, GetLevel(), link));
    // A place is preferred to a street, and a street is asked for only when its country id is
    // known too.
    if (scope.placePoiId != -1) {
        query_ = link->QueryPlacePois(scope.placePoiId, GetName(), StatusSet());
    } else if (scope.streetId != -1 && scope.countryId != 0) {
        query_ = link->QueryStreetPois(scope.streetId, scope.countryId, GetName(), StatusSet());
    }
    TakeQueryStatus();
    return true;
}

void PoiInPlaceSearch::MakeResult(GeoResultPtr& out) {
    out = nullptr;
    const PoiEntryPtr entry = AcceptedEntry(TakeEntryWithArea);
    if (!entry) return;
    GeoResultPtr result = MakePoiResult(entry, kPlaceOrigin, GetCoreLink());
    if (!result) return;
    result->SetParent(MakeCategoryChain(category_, area_, GetCoreLink()));
    CompletePoiResult(result);
    out = result;
}

// Gives area, category, subcategory from the top down. For a main category the chain ends at its
// copy; for a subcategory the main category above it is added first, then the subcategory. Copies
// are used so that the originals keep their own parents. Without a category the area itself is
// returned.
GeoResultPtr MakeCategoryChain(const GeoResultPtr& category, const GeoResultPtr& area,
                               const quor::IntfPtr<IRariDidCoreLink>& source) {
    if (!category) return area;
    GeoResultPtr head = area;
    if (GeoResultPtr main = DuplicateCategory(GeoResult::FindAncestor(category, kPoiCategoryKind), source)) {
        main->SetParent(head);
        head = main;
    }
    if (category->GetKind() == kPoiSubcategoryKind) {
        if (GeoResultPtr sub = DuplicateCategory(category, source)) {
            sub->SetParent(head);
            head = sub;
        }
    }
    return head;
}

SearchBasePtr MakePoiInPlaceSearch(GeoResultPtr parent, const wchar_t* text, int type) {
    return SearchBasePtr(new (std::nothrow) PoiInPlaceSearch(std::move(parent), text, type));
}
