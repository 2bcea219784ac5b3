#pragma once
// The point cursor a polyline element is drawn with: its count is taken once, a fetch
// beyond it keeps the point it had.
#include <cstdint>

#include "foundation/geo/GeoPointMicro.h"

class IMapShape;

class ElementPointIterator {
public:
    explicit ElementPointIterator(const IMapShape& element);
    virtual ~ElementPointIterator() = default;
    bool HasMore() const { return index_ < count_; }
    GeoPointMicro Current() const { return current_; }
    void Next();
    int32_t Count() const { return count_; }

private:
    void Fetch();

    int32_t count_;
    int32_t index_ = 0;
    GeoPointMicro current_;
    const IMapShape& element_;
};
