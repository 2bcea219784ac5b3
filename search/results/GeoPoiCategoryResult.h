#pragma once
// A POI category (kind 13) or subcategory (kind 14) of the category table; its key text
// names the category by number and source, and reading it back finds the category again.
#include <cstdint>
#include <memory>

#include "engine/mapdb/functionality/PoiResultInfo.h"
#include "engine/routing/nearby/GeoResult.h"
#include "search/categories/PoiCategoryRecord.h"

class GeoPoiCategoryResult : public GeoResult, public PoiResultInfo {
public:
    static constexpr int kCategoryKind = 13;
    static constexpr int kSubcategoryKind = 14;

    explicit GeoPoiCategoryResult(int kind = kCategoryKind) : GeoResult(kind) {}

    // Named after a category that names POI types, with its bitmap as attribute 8.
    void SetCategory(const PoiCategoryRecord& category);
    const PoiCategoryRecord& GetCategory() const { return category_; }

    int GetKind() const override { return GeoResult::GetKind(); }
    uint32_t GetCategoryOvermapKey() const override { return static_cast<uint32_t>(category_.GetKey().source); }
    uint32_t GetOvermapDataKey() const override { return 0; }

    // "|number,source" of the category's key.
    void GetKey(std::wstring& out) override;
    const wchar_t* ParseKey(const wchar_t* text) override;
    std::unique_ptr<IResultResolver> CreateResolver() override;

private:
    PoiCategoryRecord category_;
};
