#pragma once
// The positioning module around the map matcher: owns the matcher, keeps the result of
// the last match, serialises every call into the matcher with one lock, binds the
// matcher's one-way and GPS-mode settings to the "Default MapMatcher" section and resets
// the matcher whenever the map is opened or closed under it. The operations that reach the
// matcher are the module's slots (virtual).
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/database/Forward.h"
#include "engine/positioning/configservice/ConfigListener.h"
#include "engine/positioning/matcher/Forward.h"
#include "engine/positioning/matcher/MatchCandidate.h"
#include "engine/positioning/module/IPosSysModule.h"
#include "engine/routing/position/GpsFix.h"
#include "engine/routing/position/PositionInfo.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/threads/RecursiveLock.h"

class PosSysConfig;
struct MatchReport;

class MapMatcherModule : public IPosSysModule, public ConfigListener {
public:
    // Sums of the three main weights outside this band are refused.
    static constexpr double kMinWeightSum = 0.98;
    static constexpr double kMaxWeightSum = 1.02;

    // Without a source the module has no matcher and every matching call does nothing.
    // With a map, its opens and closes reset the matcher.
    MapMatcherModule(IMapElementSourcePtr source, const MapDatabasePtr& map, int matchingMode);
    ~MapMatcherModule() override;
    MapMatcherModule(const MapMatcherModule&) = delete;
    MapMatcherModule& operator=(const MapMatcherModule&) = delete;

    const wchar_t* GetVersion() const override { return L"6.1.1"; }
    const IErrorInfo* GetErrorInfo() const override { return nullptr; }

    // The batch oldest first; the kept position and match are refreshed whatever the result.
    virtual bool Match(const std::vector<GpsFix>& fixes);
    // A duplicate of the kept position, taken under the lock.
    virtual PositionInfo GetPosition();
    // True when the kept match has a candidate.
    virtual bool GetMatchReport(MatchReport& report);
    virtual void SetRoute(IRouteItemCursorPtr route);
    virtual void SetRoadGraph(IRoadGraphPtr graph);
    virtual void SetIgnoreOneWay(bool ignore);
    virtual void ReadSettings(const std::wstring& profilePath);
    // kind: 0 high speed, 1 low speed, 2 pedestrian. False (nothing changes) for a sum of
    // the course, distance and route weights outside the band.
    [[nodiscard]] virtual bool SetWeights(int kind, const MatchWeights& weights);
    // Registers for "Default MapMatcher", whose stored values arrive at once; false for null.
    virtual bool AttachConfig(const quor::RefCntPtr<PosSysConfig>& config);
    // Ends that registration: the module hears its section no more.
    void DetachConfig();
    virtual void Reset();

    bool GetIgnoreOneWay();
    int GetGpsMode();
    void SetGpsMode(int mode);

    // Only a map matcher record of "Default MapMatcher" is touched.
    bool QueryConfig(ConfigRecord& record) override;
    bool ApplyConfig(const ConfigRecord& record) override;
    bool ConfigLoaded(const std::wstring&, const std::wstring&) override { return true; }

private:
    struct ChangeLink;

    void OnMapChanged();
    static bool IsOwnRecord(const ConfigRecord& record);

    std::shared_ptr<ChangeLink> changeLink_;
    MapDatabasePtr map_;
    std::unique_ptr<MapMatcher> matcher_;
    PositionInfo kept_;
    GpsFix keptFix_;
    std::vector<MatchCandidate> keptCandidates_;
    quor::RefCntPtr<PosSysConfig> config_;
    RecursiveLock lock_;
};

using MapMatcherModulePtr = quor::RefCntPtr<MapMatcherModule>;

// The module over the map's elements; without a map, one without a matcher. Null when
// memory runs out.
MapMatcherModulePtr CreateMapMatcherModule(const MapDatabasePtr& map, int matchingMode);
// The module over any element source, without change notifications.
MapMatcherModulePtr CreateMapMatcherModule(IMapElementSourcePtr source, int matchingMode);
