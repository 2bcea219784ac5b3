/*
 * Copies a route out of another iterator and then walks the copy. Create drives the source to its
 * end, taking each element with its polyline, junction links and their polylines; after that the
 * list is const and held by a shared pointer. CreateIterator and Clone share that list and differ
 * only in the index they start from, so neither copies an element.
 */
#include "engine/routing/result/StoredRouteIterator.h"

#include <new>

#include "engine/routing/result/RouteItemIterator.h"

namespace {

// The link alone isn't enough, as two elements may lie on the same link with different points.
// Coordinates are compared exactly, so a key has to be taken from the stored entry's own position.
bool Represents(const GeoPoint& position, int32_t linkId, const RouteShapeKey& key) {
    return linkId == key.linkId && position.x == key.point.x && position.y == key.point.y;
}

}  // namespace

RouteIteratorPtr StoredRouteIterator::Create(RouteIteratorPtr source) {
    std::shared_ptr<Items> items;
    if (source) {
        items = std::make_shared<Items>();
        // Count may be -1, which would turn into a huge size in the cast.
        if (source->Count() > 0) items->reserve(static_cast<size_t>(source->Count()));
        std::list<SideRoadEntry> allowed;
        std::list<SideRoadEntry> forbidden;
        for (; source->IsValid(); source->Next()) {
            StoredItem stored;
            stored.item = *source->Current();
            const RouteShapeKey key{stored.item.position, stored.item.linkId};
            // An element without a polyline is still stored, with an empty shape, so that the
            // elements keep their order and number.
            if (!source->GetShape(key, stored.shape)) stored.shape.clear();
            allowed.clear();
            forbidden.clear();
            // Has to come before copyLinks: a RouteItemIterator finds the polylines of junction
            // links only once this call has loaded them.
            source->GetJunctionLinks(allowed, forbidden);
            auto copyLinks = [&source](const std::list<SideRoadEntry>& from, std::vector<StoredLink>& to) {
                for (const SideRoadEntry& link : from) {
                    StoredLink copy{link, {}};
                    if (!source->GetShape(RouteShapeKey{link.position, link.linkId}, copy.shape)) copy.shape.clear();
                    to.push_back(std::move(copy));
                }
            };
            copyLinks(allowed, stored.allowed);
            copyLinks(forbidden, stored.forbidden);
            items->push_back(std::move(stored));
        }
    }
    return RouteIteratorPtr(new (std::nothrow) StoredRouteIterator(std::move(items), 0));
}

bool StoredRouteIterator::Next() {
    ++index_;
    return IsValid();
}

bool StoredRouteIterator::Previous() {
    --index_;
    return IsValid();
}

bool StoredRouteIterator::IsValid() const {
    return items_ && index_ >= 0 && static_cast<size_t>(index_) < items_->size();
}

const RouteElement* StoredRouteIterator::Current() {
    return IsValid() ? &(*items_)[static_cast<size_t>(index_)].item : &RouteItemIterator::NullItem();
}

const RouteElement* StoredRouteIterator::PeekNext() {
    // Just before the first element, at index -1, this returns the first element.
    if (!items_ || index_ + 1 < 0 || static_cast<size_t>(index_ + 1) >= items_->size()) {
        return &RouteItemIterator::NullItem();
    }
    return &(*items_)[static_cast<size_t>(index_ + 1)].item;
}

// -1 tells an iterator made from a null source from one whose source had no elements, which gives
// 0.
int StoredRouteIterator::Count() const { return items_ ? static_cast<int>(items_->size()) : -1; }

void StoredRouteIterator::GetJunctionLinks(std::list<SideRoadEntry>& allowed, std::list<SideRoadEntry>& forbidden) {
    allowed.clear();
    forbidden.clear();
    if (!IsValid()) return;
    const StoredItem& item = (*items_)[static_cast<size_t>(index_)];
    for (const StoredLink& link : item.allowed) allowed.push_back(link.link);
    for (const StoredLink& link : item.forbidden) forbidden.push_back(link.link);
}

// The result points into the shared list and is valid only while that list is held. The element
// itself is tried before its junction links and wins if both match.
const std::vector<GeoPoint>* StoredRouteIterator::ShapeIn(const StoredItem& item, const RouteShapeKey& key) {
    if (Represents(item.item.position, item.item.linkId, key)) return &item.shape;
    for (const StoredLink& link : item.allowed) {
        if (Represents(link.link.position, link.link.linkId, key)) return &link.shape;
    }
    for (const StoredLink& link : item.forbidden) {
        if (Represents(link.link.position, link.link.linkId, key)) return &link.shape;
    }
    return nullptr;
}

// Callers ask for items at or near their position: the current element first, then
// backwards, then forwards.
bool StoredRouteIterator::GetShape(const RouteShapeKey& key, std::vector<GeoPoint>& out) {
    if (!items_) return false;
    const int count = static_cast<int>(items_->size());
    const std::vector<GeoPoint>* found = nullptr;
    if (IsValid()) found = ShapeIn((*items_)[static_cast<size_t>(index_)], key);
    // With five elements at index 2 the order is 2, 1, 0, then 2 again, 3, 4. Just behind the end,
    // at index 5, the search runs from 4 back to 0; at other invalid positions it begins at 0 and
    // goes forward.
    const int start = (IsValid() || index_ == count) ? index_ - 1 : 0;
    for (int i = start; found == nullptr && i >= 0; --i) found = ShapeIn((*items_)[static_cast<size_t>(i)], key);
    for (int i = start + 1; found == nullptr && i < count; ++i) {
        found = ShapeIn((*items_)[static_cast<size_t>(i)], key);
    }
    // On a miss out keeps its old content, so callers have to look at the return value.
    if (found == nullptr) return false;
    out = *found;
    return true;
}

RouteIteratorPtr StoredRouteIterator::CreateIterator() {
    return RouteIteratorPtr(new (std::nothrow) StoredRouteIterator(items_, 0));
}

RouteIteratorPtr StoredRouteIterator::Clone() {
    return RouteIteratorPtr(new (std::nothrow) StoredRouteIterator(items_, index_));
}
