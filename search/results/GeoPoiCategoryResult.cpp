/*
 * Wraps one record of the category table as a search result and carries it through key text.
 * GetKey writes the category's number and source after the base key, and ParseKey looks that pair
 * up in the table, so reading a key back needs an open link with a category table.
 */
#include "search/results/GeoPoiCategoryResult.h"

#include <cwchar>

#include "engine/routing/nearby/KeyText.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "search/categories/PoiCategoryTableImpl.h"
#include "search/resolvers/PoiResolvers.h"
#include "search/results/OpenRecordLink.h"
#include "search/results/ResultKeyFields.h"

namespace {

constexpr wchar_t kCategoryBar = L'|';

}  // namespace

void GeoPoiCategoryResult::SetCategory(const PoiCategoryRecord& category) {
    category_ = category;
    // A category without types leaves the result's name untouched and only loses the bitmap.
    if (category_.HasTypes()) {
        SetName(category_.GetName().c_str());
        GeoResult::GetAttributes()->SetText(ResultAttributes::kBitmapName, category_.GetBitmap());
    } else {
        GeoResult::GetAttributes()->Remove(ResultAttributes::kBitmapName);
    }
}

void GeoPoiCategoryResult::GetKey(std::wstring& out) {
    GeoResult::GetKey(out);
    out += kCategoryBar;
    // Number 12 with source 3 is written as "|12,3".
    out += std::to_wstring(category_.GetKey().number);
    out += L',';
    out += std::to_wstring(category_.GetKey().source);
}

const wchar_t* GeoPoiCategoryResult::ParseKey(const wchar_t* text) {
    const wchar_t* at = GeoResult::ParseKey(text);
    if (at == nullptr) return nullptr;
    std::wstring field;
    const wchar_t* end = ExtractDelimited(at, field, kCategoryBar, kCategoryBar);
    int32_t number = 0;
    int32_t source = 0;
    ReadNumberPair(field, number, source);
    AddressRecordLink* link = OpenRecordLink(*this);
    PoiCategoryTableImpl* table = link != nullptr ? link->GetPoiCategories() : nullptr;
    PoiCategoryRecord found;
    // A category that the table does not hold leaves the current one in place, and the end of the
    // field is still returned, so the caller can read on.
    if (table != nullptr && table->GetCategory(CategoryKey{-1, number, source}, found)) SetCategory(found);
    return end;
}

std::unique_ptr<IResultResolver> GeoPoiCategoryResult::CreateResolver() {
    return std::make_unique<GeoPoiCategoryResolver>(GetSource());
}
