// Starting and stopping: the position sources, the sensor thread and the service thread.
#include <new>

#include "engine/positioning/config/PositionerAttachment.h"
#include "engine/positioning/configservice/PosSysConfig.h"
#include "engine/positioning/module/MatchReport.h"
#include "engine/positioning/service/PositioningService.h"
#include "engine/positioning/sources/SourceFactories.h"
#include "platform/threads/Thread.h"

// Begins from a full stop, so a call while running acts as a restart. Opening the source already
// starts its reader loop; fixes read before the service thread exists wait in the runner's queue.
bool PositioningService::Start() {
    (void)StopAll();
    const int type = sourceType_;
    PositionSource* source = nullptr;
    if (type >= kSerialPortSource && type <= kGpsDriverSource) {
        source = OpenSource(type);
    } else {
        // A value outside the five types, such as 0 or 6, is replaced by kNoSource and opens
        // nothing.
        sourceType_ = kNoSource;
        Record(kNoSourceType, 1);
        return false;
    }
    // A failed open keeps its own code.
    if (source == nullptr) return false;
    if (serviceThreadId_ == 0 && !StartServiceThread()) {
        // Without the service thread no position would ever be published.
        (void)StopAll();
        // Recorded after StopAll, because StopAll records kOk on its way.
        Record(kThreadNotStarted, 2);
        return false;
    }
    return SetPaused(paused_);
}

bool PositioningService::StopAll() {
    (void)CloseTextFeedSource();
    for (int type : {kDemoFileSource, kSerialPortSource, kConnectionSource, kGpsDriverSource}) CloseSource(type);
    // The stop event must be set before the wake-up. The service thread sleeps without a time
    // limit on the data and status events and looks at the stop event only between waits; woken
    // first, it could find no stop and go back to sleep while Join waits for it.
    serviceThread_.GetEvent().Set();
    runner_.StopAndWake();
    Record(kOk, 0);
    matchedLog_.Close();
    // A listener raised on the service thread can lead here, and a thread cannot join itself. The
    // result is then false, and the thread ends when it next checks the stop event.
    if (serviceThreadId_ != 0 && serviceThreadId_ == platform::GetCurrentThreadId()) return false;
    if (!serviceThread_.Join()) {
        Record(kJoinFailed, 2);
        return false;
    }
    return true;
}

bool PositioningService::StartServiceThread() {
    // StopAll may have left the event set, and the new thread would then leave its loop at the
    // first check.
    serviceThread_.GetEvent().Reset();
    if (!serviceThread_.Start(&PositioningService::ServiceThreadBody, this)) {
        Record(kThreadNotStarted, 2);
        return false;
    }
    // The thread clears it when it ends; the stop event was just reset, so it cannot have
    // ended yet (stops come under the command lock or from the thread itself).
    serviceThreadId_ = serviceThread_.GetThreadId();
    Record(kOk, 0);
    return true;
}

uint32_t PositioningService::ServiceThreadBody(void* raw) {
    static_cast<PositioningService*>(raw)->RunServiceThread();
    return 0;
}

void PositioningService::RunServiceThread() {
    const uint32_t self = platform::GetCurrentThreadId();
    platform::Waitable* const events[] = {&runner_.DataEvent(), &runner_.StatusEvent()};
    std::vector<GpsFix> fixes;
    while (platform::WaitForSingleObject(&serviceThread_.GetEvent(), 0) != platform::kWaitObject0) {
        const uint32_t woken = platform::WaitForMultipleObjects(2, events, false, platform::kInfinite);
        if (woken == platform::kWaitObject0 + 1) {
            // The stop wakes the thread through the status event too; that is no status.
            int status = 0;
            if (runner_.TakeStatus(status)) GetStatusListeners().Raise(status);
            continue;
        }
        // TakeAll appends and reports whether the vector holds anything, so a batch left in it
        // would be matched a second time.
        fixes.clear();
        // A data event left over from fixes an earlier batch took has nothing to match.
        if (!runner_.TakeAll(fixes)) continue;
        MatchAndPublish(fixes);
    }
    // A newer thread may already have set its own identifier.
    uint32_t own = self;
    (void)serviceThreadId_.compare_exchange_strong(own, 0);
}

// The lock spans matching, reading and publishing, so position and report belong to the same batch
// and module. Listeners run on the service thread with the lock held, so a slow one delays the
// next batch. Without a module the batch is dropped and nothing is published.
void PositioningService::MatchAndPublish(std::vector<GpsFix>& fixes) {
    RecursiveLockGuard guard(matcherLock_);
    const MapMatcherModulePtr module = GetMapMatcherModule();
    if (module == nullptr) return;
    (void)module->Match(fixes);
    const PositionInfo position = module->GetPosition();
    GetPositionListeners().Raise(position);
    MatchReport report;
    (void)module->GetMatchReport(report);
    GetReportListeners().Raise(report);
    matchedLog_.Write(position);
}

PositionSource* PositioningService::GetOpenSource() {
    if (demoFileSource_ != nullptr) return demoFileSource_.Get();
    if (serialSource_ != nullptr) return serialSource_.Get();
    if (textFeedSource_ != nullptr) return textFeedSource_.Get();
    if (connectionSource_ != nullptr) return connectionSource_.Get();
    if (gpsDriverSource_ != nullptr) return gpsDriverSource_.Get();
    return nullptr;
}

// Takes over a newly made source, wires it to the configuration and the runner, and starts its
// loop. A null source records the type's failure code and leaves the slot as it was.
template <class Source>
PositionSource* PositioningService::StartSource(quor::RefCntPtr<Source>& slot, quor::RefCntPtr<Source> made,
                                                int type) {
    // Indexed by source type; entry 0 is only a filler. Type 1, the serial port, gives code 12,
    // and type 4, the demo file, gives code 10.
    static constexpr int kFailureCodes[] = {0,
                                            kSerialPortSourceFailed,
                                            kTextFeedSourceFailed,
                                            kConnectionSourceFailed,
                                            kDemoFileSourceFailed,
                                            kGpsDriverSourceFailed};
    if (made == nullptr) {
        Record(kFailureCodes[type], 2);
        return nullptr;
    }
    // The slot holds the reference that keeps the source alive, since the runner stores only a
    // plain pointer.
    slot = std::move(made);
    Source& source = *slot;
    if (type == kDemoFileSource) {
        if (const MapMatcherModulePtr module = GetMapMatcherModule()) module->Reset();
    }
    if (type == kSerialPortSource || type == kTextFeedSource || type == kGpsDriverSource) {
        sourceVersion_ = source.GetVersion();
    }
    // The connection source learns its port before it is attached.
    if (type == kConnectionSource) (void)source.AttachConfig(config_);
    // The runner ignores Attach while a loop runs, so an earlier source has to be closed first;
    // Start does this through StopAll.
    runner_.Attach(&source);
    if (type != kConnectionSource) (void)source.AttachConfig(config_);
    (void)runner_.Start();
    return &source;
}

PositionSource* PositioningService::OpenSource(int type) {
    const std::wstring& path = GetConfigPath();
    switch (type) {
        case kSerialPortSource:
            if (serialSource_ != nullptr) return serialSource_.Get();
            return StartSource(serialSource_, CreateSerialPortSource(path), type);
        case kTextFeedSource:
            // The temporary reference goes away here, but textFeedSource_ still holds the source,
            // so the plain pointer stays valid.
            return OpenTextFeedSource().Get();
        case kConnectionSource: {
            if (connectionSource_ != nullptr) return connectionSource_.Get();
            quor::RefCntPtr<ConnectionSource> made;
            {
                // The configuration service may change byteSource_ from another thread, so it is
                // held still until the source has been made from it. Without a byte source, made
                // stays null and StartSource records the failure.
                std::lock_guard guard(byteSourceMutex_);
                const GpsTmcByteSource* bytes = byteSource_ != nullptr ? byteSource_->GetByteSource() : nullptr;
                if (bytes != nullptr) made = CreateConnectionSource(path, bytes);
            }
            return StartSource(connectionSource_, std::move(made), type);
        }
        case kDemoFileSource:
            if (demoFileSource_ != nullptr) return demoFileSource_.Get();
            return StartSource(demoFileSource_, CreateDemoFileSource(path), type);
        case kGpsDriverSource:
            if (gpsDriverSource_ != nullptr) return gpsDriverSource_.Get();
            return StartSource(gpsDriverSource_, CreateGpsDriverSource(path), type);
        default:
            return nullptr;
    }
}

quor::RefCntPtr<TextFeedSource> PositioningService::OpenTextFeedSource() {
    if (textFeedSource_ == nullptr) (void)StartSource(textFeedSource_, CreateTextFeedSource(GetConfigPath()), kTextFeedSource);
    return textFeedSource_;
}

bool PositioningService::CloseTextFeedSource() {
    CloseSource(kTextFeedSource);
    return true;
}

void PositioningService::CloseSource(int type) {
    const auto close = [this](auto& slot) {
        if (slot == nullptr) return;
        (void)slot->DetachConfig();
        // The loop must have returned before the slot lets go, as the sensor thread works on the
        // source through a plain pointer. Detach also depends on this order, because it does
        // nothing while the loop runs.
        runner_.StopAndWake();
        runner_.Detach(slot.Get());
        slot = nullptr;
    };
    switch (type) {
        case kSerialPortSource:
            close(serialSource_);
            break;
        case kTextFeedSource:
            close(textFeedSource_);
            break;
        case kConnectionSource:
            close(connectionSource_);
            break;
        case kDemoFileSource:
            close(demoFileSource_);
            break;
        case kGpsDriverSource:
            close(gpsDriverSource_);
            break;
        default:
            break;
    }
}
