#pragma once
// The attribute store of a search result, as far as the routing side reads it.
#include <cstdint>

#include "foundation/geo/GeoPoint.h"

class ResultAttributes {
public:
    // The key of the result's position.
    static constexpr int32_t kPosition = 4;

    virtual ~ResultAttributes() = default;
    // (0, 0) and false when the key is absent.
    virtual bool GetPoint(int32_t key, GeoPoint& out) = 0;
    // 0 and false when the key is absent.
    virtual bool GetInt(int32_t /*key*/, int32_t& out) {
        out = 0;
        return false;
    }
};
