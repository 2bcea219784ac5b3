/*
 * Walks a shape's points in order, with the first loaded on construction; a negative count means
 * no points, and a null point repeats the previous one.
 */
#include "engine/render/map/ElementPointIterator.h"

#include "engine/mapdb/overlay/IMapShape.h"

ElementPointIterator::ElementPointIterator(const IMapShape& element)
    : count_(element.GetPointCount() < 0 ? 0 : element.GetPointCount()), element_(element) {
    Fetch();
}

void ElementPointIterator::Next() {
    ++index_;
    Fetch();
}

void ElementPointIterator::Fetch() {
    if (index_ < count_)
        if (const GeoPointMicro* p = element_.GetPoint(index_)) current_ = *p;
}
