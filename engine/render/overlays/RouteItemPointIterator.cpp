/*
 * Keeps the points of one route item in memory while the route iterator already stands on the item
 * after it. LoadNext refills the points when Advance has used them up, and the walk is over when a
 * refill finds none.
 */
#include "engine/render/overlays/RouteItemPointIterator.h"

RouteItemPointIterator::RouteItemPointIterator(const RouteResult& source, int32_t startId) : source_(source) {
    items_ = source_.CreateIterator();
    if (items_ && startId != -1) {
        // Without an item of that id the walk starts where it stood.
        RouteIteratorPtr kept = items_->Clone();
        while (items_->IsValid() && items_->Current()->linkId != startId) items_->Next();
        // If the clone failed there is nothing to go back to, and the walk is at its end from the
        // start.
        if (!items_->IsValid() && kept) items_ = kept;
    }
    LoadNext();
}

// The route iterator is cloned, since with a shared one advancing either walk would make the other
// skip items.
RouteItemPointIterator::RouteItemPointIterator(const RouteItemPointIterator& other)
    : source_(other.source_),
      items_(other.items_ ? other.items_->Clone() : RouteIteratorPtr()),
      itemId_(other.itemId_),
      points_(other.points_),
      point_(other.point_) {}

RouteItemPointIterator& RouteItemPointIterator::operator=(const RouteItemPointIterator& other) {
    if (this != &other) {
        RouteItemPointIterator copy(other);
        source_ = copy.source_;
        items_ = copy.items_;
        itemId_ = copy.itemId_;
        points_ = std::move(copy.points_);
        point_ = copy.point_;
    }
    return *this;
}

void RouteItemPointIterator::LoadNext() {
    points_.clear();
    point_ = 0;
    while (points_.empty() && items_ && items_->IsValid()) {
        const RouteElement* item = items_->Current();
        // Taken before the iterator moves on. At the end of the walk it keeps the id of the last
        // item visited, even one without points.
        itemId_ = item->linkId;
        // An item whose shape cannot be had counts as one without points.
        if (!items_->GetShape(RouteShapeKey{item->position, item->linkId}, points_)) points_.clear();
        items_->Next();
    }
}

bool RouteItemPointIterator::AtEnd() const { return point_ >= points_.size(); }

void RouteItemPointIterator::Advance() {
    if (AtEnd()) return;
    if (++point_ >= points_.size()) LoadNext();
}

const GeoPoint* RouteItemPointIterator::Current() const { return AtEnd() ? nullptr : &points_[point_]; }
