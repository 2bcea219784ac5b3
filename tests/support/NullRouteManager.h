/*
 * Stands in for a route plan that stays empty whatever is called. Nothing is kept between calls,
 * so a target passed to Insert() is dropped and GetCount() stays 0.
 */
#pragma once
// A route plan without targets or routes that refuses every change. Fakes derive from it and
// override what their tests watch.
#include <string>

#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/targets/ITarget.h"

namespace testsupport {

class NullRouteManager : public IRouteManager {
public:
    int GetCount() override { return 0; }
    ITargetPtr GetAt(unsigned) override { return nullptr; }
    bool Insert(ITargetPtr, int) override { return false; }
    bool RemoveAt(unsigned, bool) override { return false; }
    void Clear() override {}
    bool Move(unsigned, int) override { return false; }
    bool IsModified() override { return false; }
    // The target pointer isn't written, here or in GetNextTarget(), so callers must go by the
    // false.
    bool GetCurrentTarget(ITargetPtr*) override { return false; }
    int GetCurrentIndex() override { return -1; }
    bool SetReachedCount(unsigned) override { return false; }
    bool GetNextTarget(ITargetPtr*) override { return false; }
    void MarkCurrentReached() override {}
    void ResetReached() override {}
    void ResetRoutes() override {}
    // Hands back the caller's rectangle with its old values, so it must be initialised before the
    // call.
    GeoRect* GetBoundingRect(GeoRect* out, bool) override { return out; }
    // The totals answer -1, but the values after the current target answer 0; a caller that adds
    // them up sees the difference.
    int GetTotalLength() override { return -1; }
    int GetTotalTime() override { return -1; }
    int GetLengthAfterCurrent() override { return 0; }
    int GetTimeAfterCurrent() override { return 0; }
    int GetStopCountAfterCurrent() override { return 0; }
    bool SaveToFile(const wchar_t*, const wchar_t*) override { return false; }
    int LoadFromFile(const wchar_t*, const wchar_t*, ITargetPtr*) override { return 0; }
    std::wstring* GetDescription() override { return nullptr; }
};

}  // namespace testsupport
