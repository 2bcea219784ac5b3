#pragma once
// A snapshot of a route that no longer depends on the route calculation: every element
// with its polyline, attribute word and junction links is copied once into a list that
// all clones share. Only read after construction, so clones may walk it on any thread.
#include <list>
#include <memory>
#include <vector>

#include "engine/mapdb/route/IRouteIterator.h"

class StoredRouteIterator final : public IRouteIterator {
public:
    // Walks source from where it stands to its end; a null source gives an iterator
    // without elements (Count -1). Null when memory runs out.
    static RouteIteratorPtr Create(RouteIteratorPtr source);

    bool Next() override;
    const RouteElement* Current() override;
    bool IsValid() const override;
    void GetJunctionLinks(std::list<SideRoadEntry>& allowed, std::list<SideRoadEntry>& forbidden) override;
    [[nodiscard]] bool GetShape(const RouteShapeKey& key, std::vector<GeoPoint>& out) override;
    RouteIteratorPtr CreateIterator() override;
    RouteIteratorPtr Clone() override;
    bool Previous() override;
    int Count() const override;
    const RouteElement* PeekNext() override;

private:
    struct StoredLink {
        SideRoadEntry link;
        std::vector<GeoPoint> shape;
    };
    struct StoredItem {
        RouteElement item;
        std::vector<GeoPoint> shape;
        std::vector<StoredLink> allowed;
        std::vector<StoredLink> forbidden;
    };
    using Items = std::vector<StoredItem>;

    StoredRouteIterator(std::shared_ptr<const Items> items, int index) : items_(std::move(items)), index_(index) {}
    static const std::vector<GeoPoint>* ShapeIn(const StoredItem& item, const RouteShapeKey& key);

    std::shared_ptr<const Items> items_;
    int index_ = 0;
};
