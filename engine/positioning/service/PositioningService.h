#pragma once
// The engine service that turns receiver data into matched positions. It owns the
// positioning configuration (loaded from "spgps.ini"), the map matcher module and at most
// one open position source; the source's reader loop runs on the sensor thread, and the
// service thread takes the queued fixes in batches, has them matched and publishes each
// position, a match report and every status code of the source, and writes the
// matched-position log.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/positioning/configservice/ConfigListener.h"
#include "engine/positioning/module/MapMatcherModule.h"
#include "engine/positioning/service/MatchedPositionLog.h"
#include "engine/positioning/service/SensorRunner.h"
#include "engine/routing/position/IPositioningService.h"
#include "foundation/threads/CThread.h"
#include "foundation/threads/RecursiveLock.h"

class ConnectionSource;
class DemoFileSource;
class GpsDriverSource;
class PositionSource;
class PositionerAttachment;
class PositionerRecord;
class SerialPortSource;

class PositioningService final : public IPositioningService, public ConfigListener {
public:
    // Codes of the service's error records (component 103).
    enum Code : int {
        kOk = 0,
        kWrongSourceType = 2,
        kNoSourceType = 3,
        kNoConfiguration = 4,
        kDefaultConfigPath = 5,
        kJoinFailed = 6,
        kThreadNotStarted = 7,
        kNoMapMatcher = 8,
        kMapMatcherNotCreated = 9,
        kDemoFileSourceFailed = 10,
        kTextFeedSourceFailed = 11,
        kSerialPortSourceFailed = 12,
        kConnectionSourceFailed = 13,
        kGpsDriverSourceFailed = 14,
        kUnknownCommand = 15,
        kNoOpenSource = 16,
        kForeignRecord = 17,
        kMatchedLogNotOpened = 23,
    };

    // Makes the map matcher modules; the default is CreateMapMatcherModule.
    using ModuleFactory = MapMatcherModulePtr (*)(const MapDatabasePtr& map, int matchingMode);

    // An empty path stands for "spgps.ini" in the program folder.
    PositioningService(const std::wstring& configPath, ModuleFactory moduleFactory);
    ~PositioningService() override;

    // Loads the configuration, makes the map matcher module and registers for the
    // positioner section; failures are recorded and leave the parts missing.
    void Init(const MapDatabasePtr& engine);

    const wchar_t* GetVersion() const override { return L"6.2.1"; }
    const IErrorInfo* GetErrorInfo() const override;
    [[nodiscard]] bool GetPosition(PositionInfo& out) override;
    void SetRoute(const RouteResult* result) override;
    void SetRoadGraph(const quor::RefCntPtr<RouterService>& router) override;
    void ReplaceMapMatcher(int mode, const MapDatabasePtr& engine) override;
    [[nodiscard]] bool Command(int command) override;
    bool EnableMatchedLog(const wchar_t* fileName) override;
    bool DisableMatchedLog() override;
    [[nodiscard]] bool StartSourceLog(const wchar_t* fileName) override;
    [[nodiscard]] bool StopSourceLog() override;
    [[nodiscard]] bool PushSourceText(const wchar_t* text) override;
    quor::IntfPtr<PosSysConfig> GetConfiguration() override;
    const wchar_t* GetMapMatcherVersion() override;
    const wchar_t* GetSourceVersion() override;
    bool ReservedQuery1() override { return true; }
    bool ReservedQuery2() override { return true; }
    void ResetMapMatcher() override;
    quor::RefCntPtr<TextFeedSource> OpenTextFeedSource() override;
    bool CloseTextFeedSource() override;

    // The positioner section ("Default Positioner"): source type, byte source and the
    // matched-log templates.
    bool QueryConfig(ConfigRecord& record) override;
    bool ApplyConfig(const ConfigRecord& record) override;
    bool ConfigLoaded(const std::wstring&, const std::wstring&) override { return true; }

    // The configuration file's path, the default one filled in (code 5) when none was given.
    const std::wstring& GetConfigPath();
    int GetSourceType() const { return sourceType_.load(); }
    // The open source, in the order of types 4, 1, 2, 3, 5; null when none is open.
    PositionSource* GetOpenSource();
    // For the service's own checks: the module in use, whether a reader loop and the
    // service thread run, and whether the matched log has a file open.
    MapMatcherModulePtr GetMapMatcherModule();
    bool IsSensorRunning() { return runner_.IsRunning(); }
    bool IsServiceThreadRunning() const { return serviceThreadId_.load() != 0; }
    bool IsMatchedLogOpen() { return matchedLog_.IsOpen(); }

private:
    [[nodiscard]] bool Start();
    [[nodiscard]] bool StopAll();
    [[nodiscard]] bool SetPaused(bool paused);
    [[nodiscard]] bool StartServiceThread();
    static uint32_t ServiceThreadBody(void* service);
    void RunServiceThread();
    void MatchAndPublish(std::vector<GpsFix>& fixes);

    // Opens the source of the type unless it is open; null (code recorded) on failure.
    PositionSource* OpenSource(int type);
    void CloseSource(int type);
    template <class Source>
    PositionSource* StartSource(quor::RefCntPtr<Source>& slot, quor::RefCntPtr<Source> made, int type);

    void TakeLogTemplates(const PositionerRecord& record);
    void SetModule(MapMatcherModulePtr module);
    static void Record(int code, int severity);

    std::wstring configPath_;
    ModuleFactory moduleFactory_;
    quor::RefCntPtr<PosSysConfig> config_;

    // Matching, replacing and resetting the module hold the map-matcher lock; the
    // reference itself is read under moduleMutex_ by callers that rely on the module's lock.
    RecursiveLock matcherLock_;
    std::mutex moduleMutex_;
    MapMatcherModulePtr module_;

    quor::RefCntPtr<SerialPortSource> serialSource_;
    quor::RefCntPtr<TextFeedSource> textFeedSource_;
    quor::RefCntPtr<ConnectionSource> connectionSource_;
    quor::RefCntPtr<DemoFileSource> demoFileSource_;
    quor::RefCntPtr<GpsDriverSource> gpsDriverSource_;

    // Changed by the configuration service on its callers' threads.
    std::mutex byteSourceMutex_;
    std::unique_ptr<PositionerAttachment> byteSource_;
    std::atomic<int> sourceType_{kNoSource};

    quor::RefCntPtr<RouterService> roadGraph_;  // under moduleMutex_
    std::atomic<bool> paused_{false};
    std::atomic<const wchar_t*> sourceVersion_{nullptr};

    SensorRunner runner_;
    CThread serviceThread_;
    std::atomic<uint32_t> serviceThreadId_{0};
    RecursiveLock commandLock_;
    MatchedPositionLog matchedLog_;
};

// Both run Init before they return; null when memory runs out.
IPositioningServicePtr CreatePositioningService(const MapDatabasePtr& engine);
IPositioningServicePtr CreatePositioningService(const MapDatabasePtr& engine, const wchar_t* configPath);
// As CreatePositioningService, with another maker of map matcher modules.
IPositioningServicePtr CreatePositioningService(const MapDatabasePtr& engine, const wchar_t* configPath,
                                                PositioningService::ModuleFactory moduleFactory);
// Makes CreatePositioningService the onboard server's way to create its service; called
// once at start-up.
void RegisterPositioningService();
