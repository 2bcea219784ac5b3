#pragma once
// A destination or stop: its search result, three free texts, the location the router
// calculates to and the route that leads there. One thread at a time changes a target's
// texts and result (the containers that share targets lock themselves); its route has a lock
// of its own, since the routing thread sets it while the plan's readers copy it.
#include <mutex>
#include <string>

#include "engine/routing/location/ILocationPart.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/components/RariDidComponent.h"

class IGPSPosition;

class Target final : public ITarget, public RariDidComponent {
public:
    // Check states of the search result.
    static constexpr int kNoResult = 0;
    static constexpr int kUnchecked = 1;
    static constexpr int kBasicPassed = 2;
    static constexpr int kBasicFailed = 3;
    static constexpr int kFullPassed = 4;
    static constexpr int kFullFailed = 5;

    explicit Target(const quor::IntfPtr<IRariDidCoreLink>& coreLink);
    // A new target behind a counted handle; empty when memory runs out.
    static ITargetPtr Create(const quor::IntfPtr<IRariDidCoreLink>& coreLink);

    void SetName(const wchar_t* text) override;
    const wchar_t* GetName() const override;
    void SetComment(const wchar_t* text) override;
    const wchar_t* GetComment() const override;
    void SetExtraText(const wchar_t* text) override;
    const wchar_t* GetExtraText() const override;
    bool SetKind(int kind, const GeoPoint* position) override;
    int GetKind() const override { return kind_; }
    void SetSearchResult(GeoResultPtr result) override;
    GeoResultPtr GetSearchResult(bool verify) override;
    const wchar_t* GetAncestorName(int type) override;
    const wchar_t* GetAncestorSecondText(int type) override;
    bool GetAncestorPosition(int type, GeoPoint* out) override;
    bool HasAncestor(int type) override;
    bool GetPosition(GeoPoint* out) override;
    int QueryFeature(int feature) override;
    bool IsValid() override;
    int GetRouteLength() const override;
    int GetRouteTime() const override;
    int GetDestinationSide() override;
    bool IsReached() const override { return reached_; }
    bool IsDestinationInPedestrianZone() override;
    void ResetRoute() override;
    std::wstring* ToString(std::wstring* out) const override;
    [[nodiscard]] bool FromString(const std::wstring& text) override;
    ITargetPtr Clone() const override;
    bool IsEqual(ITargetPtr other) const override;
    void SetReached(bool reached) override { reached_ = reached; }
    void SetRouteResult(const RouteResult& result, bool detach) override;
    RouteResult* GetRouteResult(RouteResult* out) const override;

    // The location the router calculates to; cached except for the current position.
    ILocationPartPtr* GetDestination(ILocationPartPtr* out);
    // -1 for the current position and without search result.
    int GetSearchResultType() const;
    int GetCheckState() const { return checkState_; }

private:
    TargetCoreLink* Link() const;
    GeoResultPtr Ancestor(int type) const;
    ILocationPartPtr LocationOfResult(ITargetRouter& router);
    ILocationPartPtr LocationAtPosition(ITargetRouter& router);
    quor::IntfPtr<IGPSPosition> FixedPosition() const;

    int kind_ = kPlace;
    GeoPoint position_{};
    std::wstring name_;
    std::wstring comment_;
    GeoResultPtr result_;
    ILocationPartPtr destination_;
    std::wstring extraText_;
    mutable std::mutex routeLock_;  // guards route_
    RouteResult route_;
    bool reached_ = false;
    int checkState_ = kNoResult;
    int side_ = kSideUnknown;
};
