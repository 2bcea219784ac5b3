#pragma once
// A search result as the routing side sees it: its kind, name, attributes, parent chain
// and the map element it stands for.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/mapdb/overlay/Forward.h"
#include "engine/routing/nearby/Forward.h"

class GeoResult {
public:
    // The kinds the routing side tells apart.
    static constexpr int kPoi = 15;
    static constexpr int kCity = 8;
    static constexpr int kCityPart = 9;

    virtual ~GeoResult() = default;
    virtual int GetKind() const = 0;
    // Null when the name is empty.
    virtual const wchar_t* GetName() = 0;
    // Null when the result has no attribute store.
    virtual ResultAttributes* GetAttributes() = 0;
    // A point of interest's type code; -1 for none and for other kinds.
    virtual int32_t GetPoiTypeCode() = 0;
    virtual IMapElementPtr GetMapObject() = 0;
    virtual void SetMapObject(const IMapElementPtr& element) = 0;
    // Owned by the caller; null when the kind has none.
    virtual std::unique_ptr<IResultResolver> CreateResolver() = 0;
    // Null at the root.
    virtual GeoResultPtr GetParent() = 0;

    // The second text; null when it is empty.
    virtual const wchar_t* GetInfoText() { return nullptr; }
    // The text form of the chain from this result up to the root, as the chain parser
    // reads it back.
    virtual std::wstring GetChainKey() { return std::wstring(); }
    // Whether other stands for the same place.
    virtual bool IsEqual(GeoResult& other) { return this == &other; }
    // A feature asked of the object attached to the result; 0 without one.
    virtual int QueryFeature(int /*feature*/) { return 0; }

    // The nearest result of the kind from result (itself included) up to the root; null
    // when there is none or result is null.
    static GeoResultPtr FindAncestor(const GeoResultPtr& result, int kind);
};
