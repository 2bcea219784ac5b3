/*
 * Keeps an id and a type code and gives neutral answers to the remaining IMapElement questions, so
 * a fake map can hand out elements that are told apart by id alone. The class is left open for
 * derivation, so a fake can override just the answers it needs.
 */
#pragma once
// A map element that only knows its id and type code: for fakes of maps and overlays.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mapdb/overlay/IMapElement.h"

namespace testsupport {

class StubMapElement : public IMapElement {
public:
    explicit StubMapElement(int32_t id, uint16_t typeCode = 0x801) : id_(id), typeCode_(typeCode) {}
    int32_t GetId() const override { return id_; }
    uint8_t GetTypeByte() const override { return 0; }
    int GetShapeClass() const override { return 1; }
    GeoRect GetBounds() const override { return {}; }
    int GetPointCount() const override { return 0; }
    // Ignores the index and gives a default point, in keeping with a point count of 0.
    GeoPoint GetPoint(int) const override { return {}; }
    uint16_t GetTypeCode() const override { return typeCode_; }
    uint32_t GetAttributes() const override { return 0; }
    const wchar_t* GetName() override { return L""; }
    std::vector<int32_t> GetAreas(int) override { return {}; }
    const wchar_t* GetPostalCode() override { return L""; }
    // The list getters report false without touching the caller's vector, so entries from an
    // earlier call remain in it.
    bool GetDisplayNames(std::vector<std::wstring>&) override { return false; }
    bool GetRoadNumbers(std::vector<std::wstring>&) override { return false; }
    bool GetAllNames(std::vector<std::wstring>&) override { return false; }
    bool GetPoints(std::vector<GeoPoint>&) override { return false; }
    double GetLength() override { return 0.0; }
    uint16_t GetCountryCode() override { return 0; }
    uint16_t GetStateNumber() override { return 0; }
    bool GetAreaNames(int, std::vector<std::wstring>&) override { return false; }
    int32_t GetAreaId() override { return 0; }

private:
    int32_t id_;
    uint16_t typeCode_;
};

}  // namespace testsupport
