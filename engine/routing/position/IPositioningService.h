#pragma once
// The positioning service as the onboard server and the GPS manager see it: it turns the
// receiver's reports into matched positions on a thread of its own and hands them to the
// listeners of its three lists. The service itself lives with positioning, above routing;
// it registers its creator at start-up (SetPositioningServiceFactory), and the onboard
// server makes its service through CreatePositioningServiceFor.
#include <cstdint>

#include "engine/mapdb/database/Forward.h"
#include "engine/routing/events/EventSource.h"
#include "engine/routing/position/PositionInfo.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"

class IErrorInfo;
class PosSysConfig;
class RouteResult;
class RouterService;
class TextFeedSource;
struct MatchReport;

class IPositioningService {
public:
    // Every list keeps a notify lock for a whole notification and a list lock for its
    // bookkeeping, so a listener may remove itself while it is called. The delegates run
    // on the service thread, one after another.
    using PositionListeners = EventSource<const PositionInfo&>;
    using ReportListeners = EventSource<const MatchReport&>;
    // Status codes of the position source.
    using StatusListeners = EventSource<int>;

    // Commands.
    static constexpr int kStart = 1;
    static constexpr int kPause = 2;
    static constexpr int kResume = 3;
    static constexpr int kStop = 4;

    // Source types of the "Default Positioner" section.
    static constexpr int kNoSource = 0;
    static constexpr int kSerialPortSource = 1;
    static constexpr int kTextFeedSource = 2;
    static constexpr int kConnectionSource = 3;
    static constexpr int kDemoFileSource = 4;
    static constexpr int kGpsDriverSource = 5;

    IPositioningService() = default;
    virtual ~IPositioningService() = default;
    IPositioningService(const IPositioningService&) = delete;
    IPositioningService& operator=(const IPositioningService&) = delete;

    virtual const wchar_t* GetVersion() const = 0;
    // The calling thread's error record (component 103 for the service's own failures).
    virtual const IErrorInfo* GetErrorInfo() const = 0;
    // The newest matched position; false without a map matcher.
    [[nodiscard]] virtual bool GetPosition(PositionInfo& out) = 0;
    // The route to match against; null, or a result without a route, clears it.
    virtual void SetRoute(const RouteResult* result) = 0;
    // The router whose road graph shows the roads ahead; null detaches it.
    virtual void SetRoadGraph(const quor::RefCntPtr<RouterService>& router) = 0;
    // A new map matcher over the map with the matching mode (1: only while a route is set).
    virtual void ReplaceMapMatcher(int mode, const MapDatabasePtr& engine) = 0;
    // kStart, kPause, kResume or kStop; false with the error record set.
    [[nodiscard]] virtual bool Command(int command) = 0;
    // An empty name takes a dated name in the program folder; the file opens at the next start.
    virtual bool EnableMatchedLog(const wchar_t* fileName) = 0;
    // No further lines; an open file stays open until the next stop.
    virtual bool DisableMatchedLog() = 0;
    // Every byte the open source receives from now on goes to the file.
    [[nodiscard]] virtual bool StartSourceLog(const wchar_t* fileName) = 0;
    [[nodiscard]] virtual bool StopSourceLog() = 0;
    // Sentence text for the text-feed source.
    [[nodiscard]] virtual bool PushSourceText(const wchar_t* text) = 0;
    // Null when the service has no configuration.
    virtual quor::IntfPtr<PosSysConfig> GetConfiguration() = 0;
    virtual const wchar_t* GetMapMatcherVersion() = 0;
    // "" while no source module is open.
    virtual const wchar_t* GetSourceVersion() = 0;
    // Kept for callers of the older slot order; both answer true.
    virtual bool ReservedQuery1() = 0;
    virtual bool ReservedQuery2() = 0;
    // Forgets the trip (history, area, prediction), as after closing the map.
    virtual void ResetMapMatcher() = 0;
    // Opens the text-feed source (when not open) and returns it; null on failure.
    virtual quor::RefCntPtr<TextFeedSource> OpenTextFeedSource() = 0;
    virtual bool CloseTextFeedSource() = 0;

    PositionListeners& GetPositionListeners() { return positionListeners_; }
    ReportListeners& GetReportListeners() { return reportListeners_; }
    StatusListeners& GetStatusListeners() { return statusListeners_; }

private:
    PositionListeners positionListeners_;
    ReportListeners reportListeners_;
    StatusListeners statusListeners_;
};

using IPositioningServicePtr = quor::RefCntPtr<IPositioningService>;

// configPath null or empty: the service's default configuration file.
using PositioningServiceFactory = IPositioningServicePtr (*)(const MapDatabasePtr& engine, const wchar_t* configPath);

// Installs the creator of positioning services (null removes it).
void SetPositioningServiceFactory(PositioningServiceFactory factory);
// A new service over the map engine; null without a registered creator or when memory ran out.
IPositioningServicePtr CreatePositioningServiceFor(const MapDatabasePtr& engine, const wchar_t* configPath = nullptr);
