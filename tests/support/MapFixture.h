#pragma once
// A small fake map for guidance tests: elements with type, country, names, name ids by
// kind, language names, attributes, box, shape and signposts; name texts by id; junction-view
// entries by element; rectangle queries by box overlap and type.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/guidance/rules/GuidanceMap.h"

struct FakeGuidanceElement {
    int32_t id = 0;
    uint16_t type = 0;
    uint16_t country = 17;
    uint32_t attributes = 0;
    GeoRect box{0.0f, 0.0f, 1.0f, 1.0f};
    double length = 100.0;  // metres
    std::vector<std::wstring> names;
    std::vector<std::wstring> streetNames;
    std::map<int, std::vector<int32_t>> nameIds;  // kind to ids
    std::wstring displayName;
    std::vector<GuidanceLanguageName> languageNames;
    std::vector<GeoPoint> shape;
    std::list<SignpostEntry> signposts;
};

class MapFixture {
public:
    static constexpr uint16_t kGermany = 17;
    static constexpr uint16_t kEngland = 48;
    static constexpr uint16_t kUsa = 49;

    MapFixture();
    FakeGuidanceElement& Add(int32_t id, uint16_t type, uint16_t country = kGermany);
    void SetNameText(int32_t nameId, const std::wstring& text);
    void SetJunctionViews(int32_t elementId, std::vector<JunctionViewEntry> entries);
    // Every id asked of the map, in order.
    const std::vector<int32_t>& Requests() const { return content_->requests; }
    // The handle the code under test gets.
    GuidanceMapPtr Map() const { return map_; }

private:
    struct Content {
        std::map<int32_t, FakeGuidanceElement> elements;
        std::map<int32_t, std::wstring> nameTexts;
        std::map<int32_t, std::vector<JunctionViewEntry>> junctionViews;
        std::vector<int32_t> requests;
    };
    std::shared_ptr<Content> content_;
    GuidanceMapPtr map_;

    friend class FakeGuidanceMap;
};
