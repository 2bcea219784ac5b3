#include "search/resolvers/PoiResolvers.h"

#include <new>

#include "engine/routing/nearby/GeoResult.h"
#include "search/categories/PoiCategoryTableImpl.h"
#include "search/resolvers/AreaLevelResolver.h"
#include "search/resolvers/CityResolver.h"
#include "search/results/GeoCityResult.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "search/results/GeoPoiResult.h"

namespace {

// A subcategory's key number holds its category's number in its upper 16 bits.
constexpr int kCategoryNumberShift = 16;

}  // namespace

bool GeoPoiCategoryResolver::Next(GeoResultPtr& chain, bool complete) {
    if (!next_) {
        if (GeoResult::FindAncestor(chain, GeoCityResult::kKind)) next_ = std::make_unique<CityResolver>(Link());
        else next_ = MakeAreaLevelResolver(Link(), 1);
    }
    return complete ? next_->Complete(chain) : next_->Resolve(chain);
}

bool GeoPoiCategoryResolver::Run(GeoResultPtr& chain, bool complete) {
    if (!chain) return false;
    const GeoResultPtr category = GeoResult::FindAncestor(chain, GeoPoiCategoryResult::kCategoryKind);
    const GeoResultPtr subcategory = GeoResult::FindAncestor(chain, GeoPoiCategoryResult::kSubcategoryKind);
    if (category && subcategory) return Next(chain, complete);

    AddressRecordLink* link = OpenLink();
    PoiCategoryTableImpl* table = link != nullptr ? link->GetPoiCategories() : nullptr;
    if (table == nullptr) return false;
    const GeoResultPtr poi = GeoResult::FindAncestor(chain, GeoPoiResult::kKind);
    const int32_t code = poi ? poi->GetPoiTypeCode() : -1;

    CategoryKey key;
    if (auto* held = dynamic_cast<GeoPoiCategoryResult*>(category.Get())) {
        key = held->GetCategory().GetKey();
    } else {
        PoiCategoryRecord found;
        bool known = false;
        auto* sub = dynamic_cast<GeoPoiCategoryResult*>(subcategory.Get());
        if (code == -1 && sub != nullptr) {
            const CategoryKey& subKey = sub->GetCategory().GetKey();
            known = table->GetCategory(CategoryKey{-1, subKey.number >> kCategoryNumberShift, subKey.source}, found);
        } else if (code != -1) {
            known = table->FindCategoryOfType(code, found);
        }
        if (known) {
            GeoResultPtr added(new (std::nothrow) GeoPoiCategoryResult(GeoPoiCategoryResult::kCategoryKind));
            if (added) {
                added->SetSource(Link());
                static_cast<GeoPoiCategoryResult&>(*added).SetCategory(found);
                GeoResult::InsertAncestor(chain, added);
                key = found.GetKey();
            }
        }
    }

    if (!subcategory && key.number != 0 && code != -1) {
        PoiCategoryRecord child;
        if (table->FindChildOfType(key, code, child)) {
            GeoResultPtr added(new (std::nothrow) GeoPoiCategoryResult(GeoPoiCategoryResult::kSubcategoryKind));
            if (added) {
                added->SetSource(Link());
                static_cast<GeoPoiCategoryResult&>(*added).SetCategory(child);
                GeoResult::InsertAncestor(chain, added);
            }
        }
    }
    if (!chain->GetMapObject()) return true;
    return Next(chain, complete);
}
