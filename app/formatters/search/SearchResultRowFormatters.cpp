#include "app/formatters/search/SearchResultRowFormatters.h"

#include <memory>
#include <string>

#include "app/formatters/search/SearchRowTexts.h"
#include "app/formatters/target/PoiIcon.h"
#include "app/formatters/text/DistanceTexts.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "search/results/GeoResultProxy.h"

namespace {

constexpr const wchar_t* kRowNoIconSuffix = L"";
constexpr const wchar_t* kCategoryIconSuffix = L"_B";

CGUIString LocalisedRowText(int32_t id) {
    const CGUILocalisationHandler* texts = CGUILocalisationHandler::GetInstance();
    return texts != nullptr && texts->HasTexts() ? texts->GetText(id) : CGUIString();
}

bool RowCodeAfterPlace(const GeoResultPtr& result) {
    int32_t country = 0;
    return search_rows::CountryIdOf(result, country) && country == search_rows::kCodeAfterPlaceCountry;
}

// The POI's distance as "2.3km"; false without one.
bool SetDistanceLine(CGUIString& line, const GeoResultPtr& poi) {
    ResultAttributes* attributes = poi->GetAttributes();
    int32_t metres = 0;
    if (attributes == nullptr || !attributes->GetInt(ResultAttributes::kDistance, metres)) return false;
    const DistanceTexts texts = MakeDistanceTexts(static_cast<float>(metres));
    if (texts.valueText.empty() && texts.unitText.empty()) return false;
    search_rows::SetRowText(line, texts.valueText.c_str(), texts.unitText.c_str());
    return true;
}

}  // namespace

CResultRowFormatter::~CResultRowFormatter() = default;

GeoResultPtr CResultRowFormatter::FindRowResult(int32_t id) {
    if (!proxy_) proxy_ = GeoResultProxy::GetInstance();
    GeoResultPtr result;
    if (!proxy_ || !proxy_->GetResult(static_cast<uint32_t>(id), result) || !result) return nullptr;
    return result->GetKind() == -1 ? nullptr : result;
}

bool CPoiCategoryFormatter::GetData(FormatterRecord& record) {
    auto* row = dynamic_cast<SearchListRow*>(&record);
    if (row == nullptr) return false;
    return FetchRequestRow(*row, [this](SearchListRow& out) {
        const GeoResultPtr category = GeoResult::FindAncestor(FindRowResult(out.id), search_rows::kPoiCategory);
        if (!category) return false;
        search_rows::SetRowText(out.firstLine, category->GetName());
        out.iconId = static_cast<uint32_t>(GetPoiIconID(search_rows::kPoiCategory, category, kRowNoIconSuffix));
        return true;
    });
}

bool CPoiResultFormatter::GetData(FormatterRecord& record) {
    auto* row = dynamic_cast<SearchListRow*>(&record);
    if (row == nullptr) return false;
    return FetchRequestRow(*row, [this](SearchListRow& out) {
        if (out.id == kSearchFurtherId) {
            out.firstLine = LocalisedRowText(kSearchFurtherText);
            out.secondLine = LocalisedRowText(kSearchFurtherSecondText);
            return true;
        }
        const GeoResultPtr poi = GeoResult::FindAncestor(FindRowResult(out.id), search_rows::kPoi);
        if (!poi) return false;
        search_rows::SetRowText(out.firstLine, poi->GetName());
        if (!SetDistanceLine(out.secondLine, poi)) {
            std::wstring second = search_rows::PlaceLine(search_rows::PlaceName(poi), search_rows::FirstPostalCode(poi),
                                                         RowCodeAfterPlace(poi));
            if (second.empty()) second = search_rows::NameOf(GeoResult::FindAncestor(poi, search_rows::kCountryLevel));
            search_rows::SetRowText(out.secondLine, second.c_str());
        }
        out.iconId = static_cast<uint32_t>(GetPoiIconID(search_rows::kPoi, poi, kRowNoIconSuffix));
        return true;
    });
}

bool CAddressResultFormatter::GetData(FormatterRecord& record) {
    auto* row = dynamic_cast<SearchListRow*>(&record);
    if (row == nullptr) return false;
    return FetchRequestRow(*row, [this](SearchListRow& out) {
        const GeoResultPtr result = FindRowResult(out.id);
        GeoResultPtr shown;
        for (int level : {GeoResult::kStreetElement, GeoResult::kStreet, GeoResult::kPoi}) {
            if ((shown = GeoResult::FindAncestor(result, level))) break;
        }
        if (!shown) return false;
        search_rows::SetRowText(out.firstLine, shown->GetName());
        const std::wstring place = search_rows::PlaceName(shown);
        const std::wstring code = search_rows::FirstPostalCode(shown);
        int32_t country = 0;
        const bool hasCountry = search_rows::CountryIdOf(shown, country);
        std::wstring second =
            search_rows::PlaceLine(place, code, hasCountry && country == search_rows::kCodeAfterPlaceCountry);
        if (!code.empty() && hasCountry && country == kCodeAloneCountry) {
            const GeoResultPtr placeLevel = GeoResult::FindAncestor(shown, search_rows::kPlaceLevel);
            const wchar_t* placeCode = placeLevel ? placeLevel->GetPostalCode() : nullptr;
            if (placeCode != nullptr && std::wstring_view(placeCode) == kCodeAlonePostalCode) second = code;
        }
        search_rows::SetRowText(out.secondLine, second.c_str());
        if (shown->GetKind() == search_rows::kPoi) {
            out.iconId = static_cast<uint32_t>(GetPoiIconID(search_rows::kPoiCategory, shown, kCategoryIconSuffix));
        }
        return true;
    });
}
