/*
 * Setters drop their arguments and getters answer constants, so nothing that is set can be read
 * back: after SetNightMode(true), IsNightMode still answers false. A derived fake that needs such
 * a value to stick must override the setter and the getter together.
 */
#pragma once
// A map control that does nothing, for fakes that only care about a few of its operations.
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/plan/IRouteManager.h"
#include "foundation/geo/ScreenRect.h"

namespace testsupport {

class MapControlStub : public IMapControl {
public:
    // Init and Resize report success for any size, zero and negative included, and the painter is
    // not touched.
    bool Init(int, int, IExternalSymbolPainter*) override { return true; }
    bool Resize(int, int) override { return true; }
    void SetFollowMode(int) override {}
    int GetFollowMode() override { return 0; }
    void SetOrientationMode(int) override {}
    int GetOrientationMode() override { return 0; }
    void SetScale(double) override {}
    // The scale is 1.0 rather than 0, so a caller can divide by it.
    double GetScale() override { return 1.0; }
    void ZoomIn() override {}
    void ZoomOut() override {}
    void SetRotation(double) override {}
    double GetRotation() override { return 0.0; }
    void ShowArea(const GeoRect&) override {}
    void ZoomToScreenRect(const ScreenRect&) override {}
    void CenterOnScreenPoint(ScreenPoint) override {}
    // Both lookups answer a null pointer for each position, as when nothing is there.
    ITargetPtr GetTargetAt(const GeoPoint&) override { return nullptr; }
    IMapElementPtr FindElementAt(const GeoPoint&) override { return nullptr; }
    void SetTrafficDisplay(bool) override {}
    bool IsTrafficDisplayed() override { return false; }
    void SetRouteManager(IRouteManagerPtr) override {}
    void RebuildRouteDisplay(bool) override {}
    // Unlike Init and Resize this reports failure, so a test of the successful overview has to
    // override it.
    bool ShowRouteOverview(bool, const ScreenRect*) override { return false; }
    void ShowSearchResult(const GeoResultPtr&, int) override {}
    void SetPOIVisibility(bool, const std::vector<GeoResultPtr>*) override {}
    void SetNightMode(bool) override {}
    bool IsNightMode() override { return false; }
    void SetStyleName(const wchar_t*) override {}
    void SuspendDrawing(bool) override {}
};

}  // namespace testsupport
