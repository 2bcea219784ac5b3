#pragma once
// Where a house number (or, failing that, the street) lies: handed out counted.
#include <cstdint>
#include <string>
#include <utility>

#include "foundation/geo/GeoPoint.h"

class StreetPositionResult {
public:
    // Found on side 0 or 1 of the element, or a representative point of the street.
    static constexpr int32_t kSide0 = 0;
    static constexpr int32_t kSide1 = 1;
    static constexpr int32_t kStreetCentre = 3;

    StreetPositionResult(std::wstring name, const GeoPoint& position, int32_t elementId, int32_t kind)
        : name_(std::move(name)), position_(position), elementId_(elementId), kind_(kind) {}
    virtual ~StreetPositionResult() = default;

    const std::wstring& GetName() const { return name_; }
    void GetPosition(float& x, float& y) const {
        x = position_.x;
        y = position_.y;
    }
    const GeoPoint& GetPosition() const { return position_; }
    int32_t GetElementId() const { return elementId_; }
    int32_t GetKind() const { return kind_; }

private:
    std::wstring name_;
    GeoPoint position_;
    int32_t elementId_;
    int32_t kind_;
};
