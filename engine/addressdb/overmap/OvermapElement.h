#pragma once
// An element of an overmap as a map element and as a street: its id and type code carry
// the overmap index; its areas and postal code are the main map's at its first point.
// One object is owned either as an element or as a street, never both.
#include <string>
#include <utility>
#include <vector>

#include "engine/addressdb/streetresults/IStreet.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/mapdb/overlay/Forward.h"

class OvermapDrawer;

class OvermapElement : public IMapElement, public IStreet {
public:
    // drawer must outlive the element.
    OvermapElement(IMapElementPtr element, OvermapDrawer* drawer, int index);

    int GetIndex() const { return index_; }
    const IMapElementPtr& GetWrapped() const { return element_; }

    int32_t GetId() const override;
    uint8_t GetTypeByte() const override { return element_->GetTypeByte(); }
    int GetShapeClass() const override { return element_->GetShapeClass(); }
    GeoRect GetBounds() const override { return element_->GetBounds(); }
    int GetPointCount() const override { return element_->GetPointCount(); }
    GeoPoint GetPoint(int i) const override { return element_->GetPoint(i); }
    uint16_t GetTypeCode() const override;
    // Overmaps carry no attribute word of their own.
    uint32_t GetAttributes() const override { return 0; }
    const wchar_t* GetName() override { return element_->GetName(); }
    std::vector<int32_t> GetAreas(int areaType) override;
    const wchar_t* GetPostalCode() override;
    [[nodiscard]] bool GetDisplayNames(std::vector<std::wstring>& out) override {
        return element_->GetDisplayNames(out);
    }
    // Overmap names are shown whole: no road numbers.
    [[nodiscard]] bool GetRoadNumbers(std::vector<std::wstring>&) override { return false; }
    [[nodiscard]] bool GetAllNames(std::vector<std::wstring>& out) override { return element_->GetAllNames(out); }
    [[nodiscard]] bool GetPoints(std::vector<GeoPoint>& out) override { return element_->GetPoints(out); }
    double GetLength() override { return element_->GetLength(); }
    AdasInfoPtr GetAdasInfo() override { return nullptr; }
    // Overmaps carry no country or state of their own: the main map's at the first point.
    uint16_t GetCountryCode() override;
    uint16_t GetStateNumber() override;
    [[nodiscard]] bool GetAreaNames(int areaType, std::vector<std::wstring>& out) override {
        return element_->GetAreaNames(areaType, out);
    }
    int32_t GetAreaId() override;

    // The street side.
    uint32_t GetId() override { return static_cast<uint32_t>(std::as_const(*this).GetId()); }
    const wchar_t* GetFirstName() override { return GetName(); }
    // Overmap names carry no kind of their own.
    uint16_t GetNameKind() override { return 0; }
    const wchar_t* GetTypeName() override;
    uint16_t GetTypeCode() override { return std::as_const(*this).GetTypeCode(); }
    void GetAreaIds(std::vector<int32_t>& out, int level) override { out = GetAreas(level); }
    bool IsListedStreet() override { return false; }
    const std::vector<int32_t>& GetElementIds() override;
    std::vector<CrossingObjectPtr> GetCrossings() override { return {}; }
    bool HasHouseNumbers(uint32_t) override { return false; }
    bool HasHouseNumber(const HouseNumber&, uint32_t) override { return false; }
    bool GetHouseNumberRange(StreetHouseNumberRange&, uint32_t) override { return false; }
    bool ListHouseNumbers(std::vector<std::wstring>&, uint32_t) override { return false; }
    // One position: the element's first point under its name.
    std::vector<StreetPositionResultPtr>& LocateHouseNumber(std::vector<StreetPositionResultPtr>& out,
                                                            const HouseNumber& number, uint32_t variant) override;

private:
    GeoPoint FirstPoint() const;

    IMapElementPtr element_;
    OvermapDrawer* drawer_;
    int index_;
    // 0: not computed yet.
    int32_t areaId_ = 0;
    bool postalCodeRead_ = false;
    std::wstring postalCode_;
    std::vector<int32_t> ids_;
    std::wstring typeName_;
};
