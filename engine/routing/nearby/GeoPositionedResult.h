#pragma once
// The base of the result kinds that carry a position (attribute 4): (x, y) = (longitude,
// latitude) in degrees, written into the key text after the base fields.
#include "engine/routing/nearby/GeoResult.h"
#include "foundation/geo/GeoPoint.h"

class GeoPositionedResult : public GeoResult {
public:
    explicit GeoPositionedResult(int kind = kCountry, int32_t reserved = 0) : GeoResult(kind, reserved) {}

    // Appends "|x|y" with five decimals, at most 24 characters.
    void GetKey(std::wstring& out) override;
    // Reads "|x|y" after the base fields; the position is set only when both are non-zero.
    // Returns the bar after y, or null.
    const wchar_t* ParseKey(const wchar_t* text) override;

    // Attribute 4, or (0, 0) when absent.
    virtual GeoPoint GetPosition();
    // Stored only when both coordinates are non-zero, else attribute 4 is removed.
    virtual void SetPosition(float x, float y);
    // Attaches the element and takes its first shape point as the position ((0, 0) without).
    virtual void AttachMapObject(const IMapElementPtr& element);
};
