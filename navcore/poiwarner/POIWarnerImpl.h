#pragma once
// The POI warner: on each new position its worker looks for POIs of the interesting types in
// five scan slots around the vehicle and along the route, keeps those ahead within the
// warning distance whose direction fits, adds traffic messages whose area the vehicle is in,
// and publishes the set; something not warned of recently is also announced.
#include <atomic>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/routing/events/ConnectionList.h"
#include "engine/routing/events/EventSource.h"
#include "engine/routing/poiwarner/POIWarnedMemory.h"
#include "engine/routing/poiwarner/POIWarnerSettings.h"
#include "engine/routing/poiwarner/POIWarningAreaTable.h"
#include "engine/routing/position/PositionInfo.h"
#include "foundation/components/RariDidComponent.h"
#include "foundation/threads/CThread.h"
#include "foundation/threads/RecursiveLock.h"
#include "navcore/core/IPOIWarner.h"
#include "navcore/poiwarner/Forward.h"
#include "navcore/poiwarner/WarningSet.h"
#include "platform/threads/Sync.h"

class IMapControl;
class IServerObject;
class RouteResult;
namespace Onboard {
class IOnboardServer;
}

class POIWarnerImpl final : public IPOIWarner, public RariDidComponent, public EventTarget {
public:
    using WarningEvents = EventSource<WarningSetPtr>;

    static constexpr int kSpeedSlot = 0;
    static constexpr int kPreviousSlot = 1;
    static constexpr int kCurrentSlot = 2;
    static constexpr int kNextSlot = 3;
    static constexpr int kMatchedSlot = 4;
    static constexpr int kAttentionRadarSound = 5;

    // Loads the configuration, starts the worker and subscribes to the onboard server.
    POIWarnerImpl(const quor::IntfPtr<IRariDidCoreLink>& link, std::unique_ptr<IPoiWarnerServices> services);
    ~POIWarnerImpl() override;
    POIWarnerImpl(const POIWarnerImpl&) = delete;
    POIWarnerImpl& operator=(const POIWarnerImpl&) = delete;

    // The warner's operations; setters take the lock, getters read without it.
    void SetWarnCategories(const std::vector<GeoResultPtr>& categories);
    void SetInterestingTypes(const std::vector<int32_t>& ids, bool asRanges);
    void SetInterestingTypesText(const std::wstring& text, bool asRanges);
    void SetTMCEventIds(const std::set<uint16_t>& events);
    void SetTMCEventIdsText(const std::wstring& text);
    void EnableWarnings(bool on) override;
    bool IsWarningEnabled() override { return enabled_; }
    void SetProcessTMC(bool on);
    bool IsProcessTMC() const { return processTmc_; }
    void SetVoiceWarnings(bool on);
    bool GetVoiceWarnings() const { return voiceWarnings_; }
    void SetDemoMode(bool on);
    bool IsDemoMode() const { return demoLevel_ > 0; }
    void SetLookAheadSeconds(float seconds);
    float GetLookAheadSeconds() const { return lookAheadSeconds_; }

    void SetMapControl(quor::IntfPtr<IMapControl> mapControl) override;
    // The demo overlay into the map's drawing context at the end of its pass (see DrawOverlay).
    void OnOverlayDraw(IDrawingContext* drawingContext) override;
    void DrawOverlay(IPoiOverlayTarget& target);
    const void* GetServerListenerKey() const override { return this; }

    // The onboard server's events.
    void OnServerPosition(const PositionInfo& position);
    void OnRouteProgress(RouteIteratorPtr remaining, const PositionInfo* position);
    void OnNewRoute(const RouteResult* route, bool isFinal);

    WarningEvents& WarningListeners() { return warningListeners_; }
    // The last published set; never null.
    WarningSetPtr GetCurrentWarnings();
    bool IsWarningActive() const { return warningActive_; }
    // Null outside 0 to 4; read under the lock by the caller's own care.
    const POIWarningArea* GetSlot(int index) const { return slots_.GetArea(index); }

    // The storing half of OnServerPosition, without waking the worker.
    void TakePosition(const PositionInfo& position);
    // One evaluation of the newest position, as the worker runs it.
    void ProcessPosition();

private:
    static uint32_t WarnerThreadProc(void* self);

    void ResetSlotsAndMemories();
    void ClearRouteSlots();
    void UpdateMatchedSlot(int32_t elementId);
    void UpdateSpeedSlot(IServerObject* map, const PositionInfo& position);
    void PlaceRouteSlot(int slot, int32_t elementId);
    float ScanWidthAt(IServerObject* map, int32_t elementId) const;
    GeoRect BuildSpeedRectangle(IServerObject* map, const PositionInfo& position) const;
    [[nodiscard]] bool CheckPOI(IMapElement& poi, const PositionInfo& position, WarningEntry& entry);
    [[nodiscard]] bool WithinWarningDistance(double metres, const PositionInfo& position) const;
    void CollectTMCWarnings(const GeoRect& rect, const PositionInfo& position, WarningSet& set,
                            std::set<int32_t>& seenMessages, bool& newTmc);
    void PublishWarnings(std::shared_ptr<WarningSet> set, bool newPoi, bool newTmc);
    void ConnectServer();
    void DisconnectServer();

    WarningEvents warningListeners_;
    std::unique_ptr<IPoiWarnerServices> services_;
    quor::IntfPtr<IMapControl> mapControl_;
    WarningSetPtr currentWarnings_;
    std::atomic<bool> warningActive_{false};
    RecursiveLock lock_;
    PositionInfo position_;
    POIWarningAreaTable slots_;
    GeoPoint lastPoint_;
    POIWarnedMemory poiMemory_;
    POIWarnedMemory tmcMemory_;
    POIWarnerSettings config_;
    std::atomic<bool> processTmc_{false};
    std::atomic<bool> voiceWarnings_{true};
    std::atomic<float> lookAheadSeconds_{0.0f};
    std::atomic<int32_t> demoLevel_{0};
    std::atomic<bool> enabled_{false};
    Onboard::IOnboardServer* server_ = nullptr;
    platform::Event positionEvent_{false, false};
    CThread worker_;
};

// The factory the navigation core's creator hook calls.
quor::RefCntPtr<IPOIWarner> CreatePOIWarner(const quor::IntfPtr<IRariDidCoreLink>& link);
// Registers CreatePOIWarner with the navigation core's creators.
void RegisterPOIWarner();
