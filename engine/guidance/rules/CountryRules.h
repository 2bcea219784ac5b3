#pragma once
// The per-country answers guidance needs about one route element (country key, driving
// side, road letter, street and intersection name) and the holder of the general
// properties that the analyser and the generator tune themselves with. Copies are
// independent: each holds its own map handle and properties.
#include <cstdint>
#include <string>

#include "engine/guidance/Forward.h"
#include "engine/guidance/rules/GuidanceMap.h"
#include "foundation/strings/BoundedText.h"

class CountryRules {
public:
    static constexpr uint16_t kHighwayType = 1010;
    static constexpr int kFirstIntersectionType = 920;
    static constexpr int kLastIntersectionType = 923;
    static constexpr uint32_t kPartOfIntersectionBit = 1u << 25;

    CountryRules() = default;
    CountryRules(const CountryRules& other);
    CountryRules& operator=(const CountryRules& other);
    virtual ~CountryRules() = default;

    void SetMapDatabase(const GuidanceMapPtr& map);
    void SetProperties(const GuidanceTextMap& properties) { properties_ = properties; }
    GuidanceMapPtr GetMapDatabase() const { return map_ ? map_->Clone() : nullptr; }
    const GuidanceTextMap& Properties() const { return properties_; }

    // "Germany" for every code outside the known table.
    static const wchar_t* CountryKey(uint16_t code);
    static bool IsMajorRoadType(int type) { return type == 1020 || type == 1030 || type == 1040 || type == 1050; }

    // False (out untouched) when the map lacks the element; GetRoadLetter empties out first.
    [[nodiscard]] bool GetCountryName(int32_t element, std::wstring& out) const;
    [[nodiscard]] bool GetRoadLetter(int32_t element, std::wstring& out) const;
    [[nodiscard]] bool GetDrivingSide(int32_t element, std::wstring& out) const;
    [[nodiscard]] bool GetStreetName(int32_t element, std::wstring& out) const;
    // A longer name is cut to the buffer.
    [[nodiscard]] bool GetIntersectionName(int32_t element, BoundedText<65>& out) const;

private:
    GuidanceElementPtr Fetch(int32_t element) const;
    // The text of the first name id of the kind; false when there is none.
    bool FirstNameOfKind(IGuidanceElement& element, int kind, std::wstring& out) const;
    bool MatchesRoadB(const std::wstring& country, const std::vector<std::wstring>& names) const;

    GuidanceMapPtr map_;
    GuidanceTextMap properties_;
};
