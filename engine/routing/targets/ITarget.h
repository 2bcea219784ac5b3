#pragma once
// One destination or stop of navigation: a place given by its search result, or the
// vehicle's current position. Handed around as counted interface handles.
#include <string>

#include "engine/routing/nearby/Forward.h"
#include "engine/routing/targets/Forward.h"
#include "foundation/geo/GeoPoint.h"

class RouteResult;

class ITarget {
public:
    // Kinds.
    static constexpr int kPlace = 0;
    static constexpr int kNamedPlace = 1;  // name and comment survive a new search result
    static constexpr int kCurrentPosition = 2;
    // Destination sides.
    static constexpr int kSideUnknown = 3;

    virtual ~ITarget() = default;
    // Null texts are taken as empty; the getters answer null for an empty text.
    virtual void SetName(const wchar_t* text) = 0;
    virtual const wchar_t* GetName() const = 0;
    virtual void SetComment(const wchar_t* text) = 0;
    virtual const wchar_t* GetComment() const = 0;
    virtual void SetExtraText(const wchar_t* text) = 0;
    virtual const wchar_t* GetExtraText() const = 0;
    // False and nothing changed for a kind outside 0 to 2.
    virtual bool SetKind(int kind, const GeoPoint* position) = 0;
    virtual int GetKind() const = 0;
    virtual void SetSearchResult(GeoResultPtr result) = 0;
    virtual GeoResultPtr GetSearchResult(bool verify) = 0;
    virtual const wchar_t* GetAncestorName(int type) = 0;
    virtual const wchar_t* GetAncestorSecondText(int type) = 0;
    virtual bool GetAncestorPosition(int type, GeoPoint* out) = 0;
    virtual bool HasAncestor(int type) = 0;
    virtual bool GetPosition(GeoPoint* out) = 0;
    virtual int QueryFeature(int feature) = 0;
    virtual bool IsValid() = 0;
    // -1 unless a route is available.
    virtual int GetRouteLength() const = 0;
    virtual int GetRouteTime() const = 0;
    virtual int GetDestinationSide() = 0;
    virtual bool IsReached() const = 0;
    virtual bool IsDestinationInPedestrianZone() = 0;
    virtual void ResetRoute() = 0;
    virtual std::wstring* ToString(std::wstring* out) const = 0;
    [[nodiscard]] virtual bool FromString(const std::wstring& text) = 0;
    virtual ITargetPtr Clone() const = 0;
    virtual bool IsEqual(ITargetPtr other) const = 0;
    virtual void SetReached(bool reached) = 0;
    virtual void SetRouteResult(const RouteResult& result, bool detach) = 0;
    virtual RouteResult* GetRouteResult(RouteResult* out) const = 0;
};
