#pragma once
// The walk over a calculated route that route results hand out. Elements are completed
// when they become current: their polyline read from the map, oriented in driving
// direction and cut at the route's start and destination, and their attribute word merged
// from the map's word and the element's flag bytes. Completion writes into the element
// list that every iterator of the route shares, under that list's lock.
#include <cstdint>
#include <vector>

#include "engine/mapdb/database/Forward.h"
#include "engine/mapdb/overlay/Forward.h"
#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/mapdb/route/JunctionQuery.h"
#include "engine/routing/result/IRouteCalculation.h"

class RouteItemIterator final : public IRouteIterator {
public:
    // The router's iterator. With splitTurn, a first element whose link ends within 5 m of
    // the second element's point is split in two at that link's end.
    static RouteIteratorPtr Create(RouteCalculationPtr route, MapDatabasePtr engine, int32_t vehicleType,
                                   bool splitTurn);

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

    // The element returned where there is none: every field zero.
    static const RouteElement& NullItem();

private:
    RouteItemIterator(RouteCalculationPtr route, MapDatabasePtr engine, int32_t vehicleType);
    RouteItemIterator(const RouteItemIterator&) = default;

    void SplitTurn();
    bool Complete(bool forward);
    void CompleteItem(RouteElement& item);
    // Reads a link's polyline into shape, oriented and cut as the route runs over it;
    // flips word where the polyline is reversed.
    void BuildShape(GeoPoint point, int32_t linkId, const IMapElementPtr& link, uint32_t& word,
                    std::vector<GeoPoint>& shape) const;
    void LoadDetails();
    void LoadJunctionShapes(std::list<SideRoadEntry>& links, std::vector<std::vector<GeoPoint>>& shapes);
    IMapElementPtr GetLink(int32_t linkId) const;

    RouteCalculationPtr route_;
    MapDatabasePtr engine_;
    RouteElementList* items_ = nullptr;
    int32_t index_ = 0;
    JunctionQuery current_;
    bool detailsLoaded_ = false;
    std::vector<std::vector<GeoPoint>> allowedShapes_;
    std::vector<std::vector<GeoPoint>> forbiddenShapes_;
    int32_t vehicleType_ = 0;
};
