/*
 * Joins the map matcher module, the configuration, the position source and the matched-position
 * log behind one service. Init creates the module and the configuration and registers the service
 * as listener, after which ApplyConfig receives the source type, byte source and log templates.
 * Command starts, pauses, resumes and stops the source, together with the log where that applies.
 * Failures are mostly reported as a false result plus a code left by Record in the thread's error
 * info. Where matcherLock_ and moduleMutex_ are both needed, matcherLock_ is taken first.
 */
#include "engine/positioning/service/PositioningService.h"

#include <new>

#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/config/PosSysVocabulary.h"
#include "engine/positioning/config/PositionerRecord.h"
#include "engine/positioning/configservice/PosSysConfig.h"
#include "engine/positioning/module/MatchReport.h"
#include "engine/positioning/ports/GpsLogNames.h"
#include "engine/positioning/service/RouteIteratorCursor.h"
#include "engine/positioning/service/RouterRoadGraph.h"
#include "engine/positioning/sources/SourceFactories.h"
#include "engine/routing/result/RouteResult.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/profile/ProfilePaths.h"

namespace {

constexpr wchar_t kSourceLogPrefix[] = L"GPS";

}  // namespace

PositioningService::PositioningService(const std::wstring& configPath, ModuleFactory moduleFactory)
    : configPath_(configPath),
      moduleFactory_(moduleFactory != nullptr ? moduleFactory
                                              : static_cast<ModuleFactory>(&CreateMapMatcherModule)) {}

// The order matters: the sources are stopped while all members still exist, then the listener is
// removed so that the configuration cannot call into a destroyed service. Clearing the module last
// detaches it from the configuration even when someone else still holds it.
PositioningService::~PositioningService() {
    matchedLog_.Close();
    (void)StopAll();
    // Holders of the configuration may outlive the service.
    if (config_ != nullptr) {
        (void)config_->UnregisterListener(possys::kDefaultPositioner, kConfigRecordPositioner, this);
    }
    {
        RecursiveLockGuard guard(matcherLock_);
        SetModule(nullptr);
    }
}

// The info belongs to the calling thread and a later Record replaces it, so callers have to read
// it on the same thread, before their next call.
void PositioningService::Record(int code, int severity) {
    SetThreadErrorInfo(errc::kPositioning, code, severity, L"", L"", -1);
}

const IErrorInfo* PositioningService::GetErrorInfo() const { return GetThreadErrorInfo(); }

const std::wstring& PositioningService::GetConfigPath() {
    // The default path is worked out on first use and kept, so its notice is recorded only once.
    if (configPath_.empty()) {
        configPath_ = MakeProgramRelativePath(possys::kFileName);
        Record(kDefaultConfigPath, 1);
    }
    return configPath_;
}

void PositioningService::Init(const MapDatabasePtr& engine) {
    matchedLog_.Disable();
    matchedLog_.Close();
    // These values have to be cleared before the listener is registered below: registering
    // delivers the stored section at once, and a later reset would wipe what ApplyConfig had just
    // taken.
    sourceType_ = kNoSource;
    sourceVersion_ = nullptr;
    {
        std::lock_guard guard(byteSourceMutex_);
        byteSource_.reset();
    }
    paused_ = false;
    Record(kOk, 0);

    MapMatcherModulePtr module = moduleFactory_(engine, 0);
    // Init goes on without a module, so the configuration still loads; GetPosition then answers
    // false with kNoMapMatcher.
    if (module == nullptr) Record(kMapMatcherNotCreated, 2);
    SetModule(module);

    config_ = CreatePosSysConfig();
    if (config_ == nullptr) {
        // The service stays usable as an object, but with no configuration the source type remains
        // kNoSource.
        Record(kNoConfiguration, 2);
        return;
    }
    (void)config_->Load(GetConfigPath(), possys::kMainSection);
    // The stored section comes back at once through ApplyConfig: source type and templates.
    (void)config_->RegisterListener(possys::kDefaultPositioner, kConfigRecordPositioner, 0, this, true);
    // Attached only after Load, so the module meets a configuration that has already been read.
    // The lock keeps ReplaceMapMatcher from running at the same time.
    if (module != nullptr) {
        RecursiveLockGuard guard(matcherLock_);
        (void)module->AttachConfig(config_);
    }
}

// Swaps the pointer under the mutex but calls DetachConfig after releasing it, so code reached
// from there can still ask for the current module. A null argument leaves the service without a
// matcher.
void PositioningService::SetModule(MapMatcherModulePtr module) {
    MapMatcherModulePtr previous;
    {
        std::lock_guard guard(moduleMutex_);
        previous = module_;
        module_ = std::move(module);
    }
    // The replaced module stops hearing its section now, whoever else still holds it.
    if (previous != nullptr) previous->DetachConfig();
}

// Returns a counted pointer, so the module stays alive for the caller even if it is replaced in
// the meantime.
MapMatcherModulePtr PositioningService::GetMapMatcherModule() {
    std::lock_guard guard(moduleMutex_);
    return module_;
}

bool PositioningService::GetPosition(PositionInfo& out) {
    const MapMatcherModulePtr module = GetMapMatcherModule();
    // Without a module the caller's position is left as it was.
    if (module == nullptr) {
        Record(kNoMapMatcher, 2);
        return false;
    }
    out = module->GetPosition();
    Record(kOk, 1);
    return true;
}

// The route is not kept in the service: without a module the call has no effect. A null result, or
// one without a route, passes a null cursor on to the module.
void PositioningService::SetRoute(const RouteResult* result) {
    const MapMatcherModulePtr module = GetMapMatcherModule();
    if (module == nullptr) return;
    IRouteItemCursorPtr cursor;
    if (result != nullptr && result->route != nullptr) {
        cursor = IRouteItemCursorPtr(new (std::nothrow) RouteIteratorCursor(result->CreateIterator()));
    }
    module->SetRoute(std::move(cursor));
}

void PositioningService::SetRoadGraph(const quor::RefCntPtr<RouterService>& router) {
    {
        std::lock_guard guard(moduleMutex_);
        // Stored even when there is no module yet, because ReplaceMapMatcher hands it to the
        // module it creates.
        roadGraph_ = router;
    }
    const MapMatcherModulePtr module = GetMapMatcherModule();
    if (module == nullptr) return;
    module->SetRoadGraph(router != nullptr ? IRoadGraphPtr(new (std::nothrow) RouterRoadGraph(router))
                                           : IRoadGraphPtr());
}

// Attaches the configuration and the road graph before SetModule publishes the module, so other
// threads do not get it half set up. If the factory returns null, the old module is still removed
// and the service has none.
void PositioningService::ReplaceMapMatcher(int mode, const MapDatabasePtr& engine) {
    RecursiveLockGuard guard(matcherLock_);
    MapMatcherModulePtr module = moduleFactory_(engine, mode);
    if (module != nullptr) {
        (void)module->AttachConfig(config_);
        // The router is copied under moduleMutex_ and used after its release, so the module is not
        // called with that mutex held.
        quor::RefCntPtr<RouterService> router;
        {
            std::lock_guard moduleGuard(moduleMutex_);
            router = roadGraph_;
        }
        // Only a module made for mode 0 receives the kept road graph.
        if (mode == 0 && router != nullptr) {
            module->SetRoadGraph(IRoadGraphPtr(new (std::nothrow) RouterRoadGraph(router)));
        }
    }
    SetModule(std::move(module));
}

void PositioningService::ResetMapMatcher() {
    // Keeps the reset from falling into the middle of a ReplaceMapMatcher on another thread.
    RecursiveLockGuard guard(matcherLock_);
    if (const MapMatcherModulePtr module = GetMapMatcherModule()) module->Reset();
}

const wchar_t* PositioningService::GetMapMatcherVersion() {
    RecursiveLockGuard guard(matcherLock_);
    const MapMatcherModulePtr module = GetMapMatcherModule();
    return module != nullptr ? module->GetVersion() : L"";
}

const wchar_t* PositioningService::GetSourceVersion() {
    const wchar_t* version = sourceVersion_.load();
    // Before a version is known callers get an empty string, so they need no null check.
    return version != nullptr ? version : L"";
}

quor::IntfPtr<PosSysConfig> PositioningService::GetConfiguration() {
    return quor::MakeIntfPtr<PosSysConfig>(config_);
}

// One command runs at a time, under commandLock_. An unknown value changes nothing but the error
// info.
bool PositioningService::Command(int command) {
    RecursiveLockGuard guard(commandLock_);
    switch (command) {
        case kStart: {
            const bool started = Start();
            // The log is opened whether or not Start succeeded. A false result can therefore mean
            // that the source runs and only the log failed, which kMatchedLogNotOpened then tells.
            const bool logOpened = matchedLog_.Open();
            if (!logOpened) Record(kMatchedLogNotOpened, 1);
            return started && logOpened;
        }
        case kPause:
            return SetPaused(true);
        case kResume:
            return SetPaused(false);
        case kStop: {
            const bool stopped = StopAll();
            // The log is closed even when StopAll reports a failure.
            matchedLog_.Close();
            return stopped;
        }
        default:
            Record(kUnknownCommand, 1);
            return false;
    }
}

bool PositioningService::SetPaused(bool paused) {
    // Stored before the source is looked up, so the wish is kept even when the call fails with no
    // source open.
    paused_ = paused;
    PositionSource* source = GetOpenSource();
    if (source == nullptr) {
        Record(kNoOpenSource, 2);
        return false;
    }
    source->SetPaused(paused);
    return true;
}

bool PositioningService::EnableMatchedLog(const wchar_t* fileName) {
    // Only switches the log on; the file itself is opened by Command with kStart.
    matchedLog_.Enable(fileName);
    return true;
}

bool PositioningService::DisableMatchedLog() {
    matchedLog_.Disable();
    return true;
}

bool PositioningService::StartSourceLog(const wchar_t* fileName) {
    // Two failures are told apart: no source type chosen, with severity 1, and a type chosen but
    // no source open, with severity 2.
    if (sourceType_ == kNoSource) {
        Record(kNoSourceType, 1);
        return false;
    }
    std::wstring path = fileName != nullptr ? fileName : L"";
    // A null name has become empty above and is completed here with the source log prefix.
    CompleteLogPath(path, kSourceLogPrefix);
    PositionSource* source = GetOpenSource();
    if (source == nullptr) {
        Record(kNoOpenSource, 2);
        return false;
    }
    (void)source->StartRawLog(path.c_str());
    // The answer of StartRawLog is dropped, so true means that an open source was asked, not that
    // its file exists.
    return true;
}

bool PositioningService::StopSourceLog() {
    PositionSource* source = GetOpenSource();
    if (source == nullptr) {
        Record(kNoOpenSource, 2);
        return false;
    }
    source->StopRawLog();
    return true;
}

bool PositioningService::PushSourceText(const wchar_t* text) {
    // The type is checked first: a missing text feed source counts as a failure only when that
    // type is selected.
    if (sourceType_ != kTextFeedSource) {
        Record(kWrongSourceType, 1);
        return false;
    }
    if (textFeedSource_ == nullptr) {
        Record(kTextFeedSourceFailed, 2);
        return false;
    }
    textFeedSource_->PushText(text);
    return true;
}

bool PositioningService::QueryConfig(ConfigRecord& record) {
    // The record type is what makes the cast below valid, so it has to be checked before it.
    if (record.GetRecordType() == kConfigRecordPositioner && record.GetSectionName() == possys::kDefaultPositioner) {
        auto& positioner = static_cast<PositionerRecord&>(record);
        (void)positioner.sourceSelection.Accept(sourceType_);
        std::lock_guard guard(byteSourceMutex_);
        // The record gets its own clone, so it can be changed or destroyed without touching the
        // kept byte source.
        positioner.SetAttachment(byteSource_ != nullptr ? byteSource_->Clone() : nullptr);
        return true;
    }
    // The default sensor record is accepted but left unfilled, as the service holds no values for
    // it.
    if (record.GetRecordType() == kConfigRecordSensor && record.GetSectionName() == possys::kDefaultSensor) return true;
    Record(kForeignRecord, 1);
    return false;
}

bool PositioningService::ApplyConfig(const ConfigRecord& record) {
    if (record.GetRecordType() == kConfigRecordPositioner && record.GetSectionName() == possys::kDefaultPositioner) {
        const auto& positioner = static_cast<const PositionerRecord&>(record);
        // An inactive selection leaves the current source type alone. An active kNoSource is taken
        // over too, and noted with severity 1 while the call still succeeds.
        if (positioner.sourceSelection.active) {
            sourceType_ = positioner.sourceSelection.value;
            if (positioner.sourceSelection.value == kNoSource) Record(kNoSourceType, 1);
        }
        {
            const PositionerAttachment* attached = positioner.GetAttachment();
            // Cloned before the lock is taken, which keeps the locked part to a pointer move. A
            // record without an attachment clears the kept byte source.
            std::unique_ptr<PositionerAttachment> copy = attached != nullptr ? attached->Clone() : nullptr;
            std::lock_guard guard(byteSourceMutex_);
            byteSource_ = std::move(copy);
        }
        TakeLogTemplates(positioner);
        return true;
    }
    if (record.GetRecordType() == kConfigRecordSensor && record.GetSectionName() == possys::kDefaultSensor) return true;
    Record(kForeignRecord, 1);
    return false;
}

void PositioningService::TakeLogTemplates(const PositionerRecord& record) { matchedLog_.TakeTemplates(record); }

IPositioningServicePtr CreatePositioningService(const MapDatabasePtr& engine, const wchar_t* configPath,
                                                PositioningService::ModuleFactory moduleFactory) {
    auto* service = new (std::nothrow) PositioningService(configPath != nullptr ? configPath : L"", moduleFactory);
    if (service == nullptr) return nullptr;
    // The counted pointer is made before Init, which hands the service out as a listener: a
    // reference taken and dropped there cannot bring the count to zero.
    IPositioningServicePtr counted(service);
    if (counted == nullptr) return nullptr;
    // Init returns nothing, so a service whose module or configuration failed is still returned;
    // the error info holds the code.
    service->Init(engine);
    return counted;
}

IPositioningServicePtr CreatePositioningService(const MapDatabasePtr& engine) {
    return CreatePositioningService(engine, nullptr, nullptr);
}

IPositioningServicePtr CreatePositioningService(const MapDatabasePtr& engine, const wchar_t* configPath) {
    return CreatePositioningService(engine, configPath, nullptr);
}

namespace {

IPositioningServicePtr CreateRegisteredService(const MapDatabasePtr& engine, const wchar_t* configPath) {
    // An empty path is treated like a null one, and both lead to the default configuration path.
    return configPath != nullptr && *configPath != L'\0' ? CreatePositioningService(engine, configPath)
                                                         : CreatePositioningService(engine);
}

}  // namespace

// Only stores the factory function; a service is created when that function is called.
void RegisterPositioningService() { SetPositioningServiceFactory(&CreateRegisteredService); }
