/*
 * Stands in for a target where only identity matters. Setters drop their values and getters return
 * constants, so a name given to SetName() still reads back as null. Both reference and pointer
 * outputs are left unwritten.
 */
#pragma once
// A place target with no texts, position, result or route that ignores every change. Fakes
// derive from it and override what their tests watch.
#include <string>

#include "engine/routing/targets/ITarget.h"

// The declaration is enough, since RouteResult appears here only by reference and by pointer.
class RouteResult;

namespace testsupport {

class NullTarget : public ITarget {
public:
    void SetName(const wchar_t*) override {}
    const wchar_t* GetName() const override { return nullptr; }
    void SetComment(const wchar_t*) override {}
    const wchar_t* GetComment() const override { return nullptr; }
    void SetExtraText(const wchar_t*) override {}
    const wchar_t* GetExtraText() const override { return nullptr; }
    bool SetKind(int, const GeoPoint*) override { return false; }
    int GetKind() const override { return kPlace; }
    void SetSearchResult(GeoResultPtr) override {}
    GeoResultPtr GetSearchResult(bool) override { return nullptr; }
    const wchar_t* GetAncestorName(int) override { return nullptr; }
    const wchar_t* GetAncestorSecondText(int) override { return nullptr; }
    bool GetAncestorPosition(int, GeoPoint*) override { return false; }
    bool HasAncestor(int) override { return false; }
    bool GetPosition(GeoPoint*) override { return false; }
    int QueryFeature(int) override { return 0; }
    // Valid even without a position, so code that filters out invalid targets keeps it.
    bool IsValid() override { return true; }
    int GetRouteLength() const override { return -1; }
    int GetRouteTime() const override { return -1; }
    int GetDestinationSide() override { return kSideUnknown; }
    bool IsReached() const override { return false; }
    bool IsDestinationInPedestrianZone() override { return false; }
    void ResetRoute() override {}
    // The string comes back as the caller passed it; nothing is appended or cleared.
    std::wstring* ToString(std::wstring* out) const override { return out; }
    bool FromString(const std::wstring&) override { return false; }
    // Null, so a test whose code copies targets has to override this.
    ITargetPtr Clone() const override { return nullptr; }
    // Equality is identity: a target equals itself, while two separate NullTarget objects differ
    // although all their answers match.
    bool IsEqual(ITargetPtr other) const override { return other.Get() == this; }
    void SetReached(bool) override {}
    void SetRouteResult(const RouteResult&, bool) override {}
    RouteResult* GetRouteResult(RouteResult*) const override { return nullptr; }
};

}  // namespace testsupport
