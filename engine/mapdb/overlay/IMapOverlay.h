#pragma once
// The address database's overlay of additional maps, through which a map database merges
// their elements and type codes into its own answers. Element ids with bit 27 set belong
// to the overlay's maps, as do type codes with bit 0x800.
#include <cstdint>

#include "engine/mapdb/areas/AreaId.h"
#include "engine/mapdb/overlay/Forward.h"
#include "foundation/geo/GeoRect.h"

class IMapOverlay {
public:
    static constexpr uint32_t kOverlayElementBit = 1u << 27;
    static constexpr int32_t kOverlayTypeCodeBit = 0x800;

    virtual ~IMapOverlay() = default;
    // True while it holds at least one additional map.
    virtual bool IsActive() const = 0;
    virtual bool OwnsElement(int32_t elementId) const = 0;
    virtual IMapElementPtr GetElement(int32_t elementId) = 0;
    // The base iterator's elements (base may be null), then those of the additional maps.
    virtual IElementIteratorPtr WrapElements(const IElementIteratorPtr& base, const GeoRect& rect, int32_t codeFrom,
                                             int32_t codeTo) = 0;
    virtual IShapeIteratorPtr WrapShapes(const IShapeIteratorPtr& base, const GeoRect& rect, int32_t codeFrom,
                                         int32_t codeTo) = 0;
    // area -1: every type code of the additional maps.
    virtual void AddTypeCodes(IntKeyMap& set, AreaId area) = 0;
    virtual void AddTypeCodesInRect(IntKeyMap& set, const GeoRect& rect) = 0;
    virtual void AddTypeCodesByPostalCode(IntKeyMap& set, const GeoRect& rect, const wchar_t* postalCode) = 0;

    // id is not -1 and has bit 27 set.
    static bool IsOverlayElementId(int32_t elementId) {
        return elementId != -1 && (static_cast<uint32_t>(elementId) & kOverlayElementBit) != 0;
    }
};
