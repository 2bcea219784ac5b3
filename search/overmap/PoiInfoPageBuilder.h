#pragma once
// The information pages of one POI in one language, from the current overmap documents.
#include <cstdint>
#include <string>
#include <vector>

#include "search/overmap/Forward.h"
#include "search/overmap/PoiOvermapPageSource.h"

class PoiInfoPageBuilder {
public:
    PoiInfoPageBuilder(PoiOvermapInfo& info, IPoiOvermapFiles& files)
        : info_(info), files_(files), pageSource_(info, files) {}
    virtual ~PoiInfoPageBuilder() = default;
    PoiInfoPageBuilder(const PoiInfoPageBuilder&) = delete;
    PoiInfoPageBuilder& operator=(const PoiInfoPageBuilder&) = delete;

    // Pages 1, 2, ... until the first page without blocks; pages is emptied first.
    bool BuildPages(int32_t poi, int32_t language, PoiInfoPageList& pages);
    // Empty when the page has no title in the language or the default language.
    std::wstring GetPageTitle(int32_t poi, int32_t page, int32_t language);
    // Appends the POI's route files in document order, leaving out those that would reach
    // outside the overmap's folder; false, the list unchanged, when none is left.
    [[nodiscard]] bool GetRouteFiles(int32_t poi, std::vector<std::wstring>& out);

private:
    // The string at the path (with the number pair and the language), else with the
    // default language; empty when neither exists.
    std::wstring TextInLanguage(const wchar_t* format, int32_t first, int32_t second, int32_t language);

    PoiOvermapInfo& info_;
    IPoiOvermapFiles& files_;
    // What the page blocks and the page sound read.
    PoiOvermapPageSource pageSource_;
};
