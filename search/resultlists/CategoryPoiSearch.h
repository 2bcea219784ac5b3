#pragma once
// D: the POIs of the parent's category (or subcategory) inside its country, best match
// first and in name order among equal scores; each hangs under copies of its category
// (and subcategory) under the country.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/mapdb/overlay/Forward.h"
#include "engine/routing/nearby/NamedSearch.h"

class CategoryPoiSearch final : public NamedSearch, public NameFilter {
public:
    static constexpr int kKind = 15;
    // Both ends of a category's type range carry this bit, or it names no POIs of the map.
    static constexpr int32_t kPoiTypeBit = 0x800;
    static constexpr const wchar_t* kSkippedText = L"ATTENTION: Skipped Result %s, CountryCode: %d\n";

    CategoryPoiSearch(GeoResultPtr parent, const wchar_t* name, int level);
    // A new name filter over the name and level; no candidates.
    CategoryPoiSearch(const CategoryPoiSearch& other);
    CategoryPoiSearch& operator=(const CategoryPoiSearch&) = delete;
    ~CategoryPoiSearch() override;

    void First(GeoResultPtr& out) override;
    void Next(GeoResultPtr& out) override;
    // The parent has a POI subcategory or category.
    bool CanStart() override;
    void Reset() override;
    std::unique_ptr<SearchBase> Clone() const override;
    void MakeCurrentResult(GeoResultPtr& out);

    size_t GetCandidateCount() const { return candidates_.size(); }

private:
    struct Candidate {
        IMapElementPtr poi;
        MatchInfo position{};
        uint32_t score = 0;
    };
    void Collect();
    GeoResultPtr MakeCategoryChain();

    GeoResultPtr country_;
    GeoResultPtr category_;
    int32_t countryCode_ = 0;
    std::vector<Candidate> candidates_;
    size_t position_ = 0;
};
