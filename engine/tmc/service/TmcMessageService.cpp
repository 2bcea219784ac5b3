/*
 * Runs the path of a record from the components' threads to the listeners. PutComponentData queues
 * a copy and signals the worker; RunWorker takes records out, and Process decodes each, applies it
 * to the store and announces the changes. The same worker loop also expires old messages at fixed
 * intervals. Queue, store and statistics each have a lock of their own, held briefly and never
 * while listeners are notified. The tables have no lock, so Open sets them before the worker
 * starts and Close frees them after it has ended.
 */
#include "engine/tmc/service/TmcMessageService.h"

#include <new>
#include <vector>

#include "engine/tmc/TmcConstants.h"
#include "engine/mapdb/database/IRetrievalEngine.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/tmc/service/TmcLocationChain.h"
#include "engine/tmc/service/TmcMessageBuilder.h"
#include "engine/tmc/service/TmcMessageStore.h"
#include "engine/tmc/tables/TmcEventTable.h"
#include "engine/tmc/tables/TmcLocationTable.h"
#include "engine/tmc/tables/TmcTableLoader.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "platform/threads/Thread.h"
#include "platform/time/Clock.h"

namespace {

constexpr int kErrorNoTables = 1;
constexpr int kErrorNoWorker = 2;
constexpr int kTmcMessageServiceSeverityError = 2;

}  // namespace

quor::RefCntPtr<TmcMessageService> TmcMessageService::Create() {
    // The non-throwing new yields null when the object's own memory cannot be had, which makes the
    // returned pointer empty.
    return quor::RefCntPtr<TmcMessageService>(new (std::nothrow) TmcMessageService);
}

TmcMessageService::TmcMessageService()
    : store_(std::make_unique<TmcMessageStore>()), queueEvent_(false, false), stopEvent_(true, false) {}

TmcMessageService::~TmcMessageService() { Close(); }

// Both tables are loaded into locals first and moved into the members only when both are usable.
// As the old service is closed before that, a failed Open leaves the service closed rather than
// running on the earlier tables.
bool TmcMessageService::Open(const wchar_t* dataDirectory, const wchar_t* programDirectory,
                             const quor::IntfPtr<RetrievalEngine::IRetrievalEngine>& engine,
                             const quor::RefCntPtr<AddressDatabase>& addresses, int languageIndex) {
    Close();
    const TmcTableLoader loader(dataDirectory != nullptr ? dataDirectory : L"",
                                programDirectory != nullptr ? programDirectory : L"");
    auto locations = std::make_unique<TmcLocationTables>();
    auto events = std::make_unique<TmcEventTable>();
    if (!loader.LoadLocations(*locations) || !loader.LoadEvents(languageIndex, *events)) {
        SetThreadErrorInfo(errc::kTrafficMessages, kErrorNoTables, kTmcMessageServiceSeverityError, L"no usable traffic tables",
                           dataDirectory, __LINE__);
        return false;
    }
    {
        // Only the line statistics are replaced; the other counters carry on from one opening to
        // the next.
        RecursiveLockGuard guard(statsLock_);
        stats_.locationLines = locations->Stats();
        stats_.eventLines = events->Stats();
    }
    locations_ = std::move(locations);
    events_ = std::move(events);
    engine_ = engine;
    addresses_ = addresses;

    // A stop event still set from an earlier Close would end the new worker at its first wait.
    stopEvent_.Reset();
    {
        // A caller that passed the open check just before Close can still have queued a record
        // after Close emptied the queue.
        RecursiveLockGuard guard(queueLock_);
        queue_.clear();
    }
    // Raised before the worker starts, so records stamped under the previous opening no longer
    // match and Process drops them. The first Open moves it from 0 to 1.
    receiverSetting_.fetch_add(1);
    worker_ = platform::CreateThread(&TmcMessageService::WorkerMain, this);
    if (!worker_) {
        SetThreadErrorInfo(errc::kTrafficMessages, kErrorNoWorker, kTmcMessageServiceSeverityError, L"traffic worker not started",
                           nullptr, __LINE__);
        locations_.reset();
        events_.reset();
        return false;
    }
    // Set last: records are accepted only once the tables and the worker are in place.
    open_.store(true);
    return true;
}

// The order matters: first turn new records away, then end the worker, and only then free the
// tables that it reads without a lock. It does no harm on a service that is not open, which is how
// Open and the destructor use it.
void TmcMessageService::Close() {
    open_.store(false);
    if (worker_) {
        // The worker looks at this event only after it has emptied the queue, so the wait below
        // also covers records still waiting.
        stopEvent_.Set();
        (void)platform::WaitForSingleObject(worker_.get(), platform::kInfinite);
        worker_.reset();
    }
    {
        RecursiveLockGuard guard(queueLock_);
        queue_.clear();
    }
    // The changes are collected under the lock and announced after it is released. These removals
    // are not added to the removed counter.
    std::vector<TmcStoreChange> changes;
    {
        RecursiveLockGuard guard(storeLock_);
        store_->Clear(changes);
    }
    Announce(changes);
    locations_.reset();
    events_.reset();
    engine_ = quor::IntfPtr<RetrievalEngine::IRetrievalEngine>();
    addresses_ = nullptr;
}

void TmcMessageService::PutComponentData(const RdsTmcRecord* record) {
    if (record == nullptr || !open_.load()) return;
    bool dropped = false;
    {
        RecursiveLockGuard guard(queueLock_);
        // At capacity the oldest record makes room, so the queue never grows beyond the limit and
        // the new record is always taken.
        if (queue_.size() >= tmc::kRecordQueueCapacity) {
            queue_.pop_front();
            dropped = true;
        }
        queue_.push_back(*record);
    }
    {
        RecursiveLockGuard guard(statsLock_);
        ++stats_.received;
        if (dropped) ++stats_.queueDropped;
    }
    // Signalled after the push, so that the woken worker finds the record.
    queueEvent_.Set();
}

TmcMessagePtr TmcMessageService::GetMessage(int32_t id) const {
    RecursiveLockGuard guard(storeLock_);
    return store_->Find(id);
}

void TmcMessageService::Enumerate(int mode) {
    if (mode != kEnumerateAll) return;
    // Listeners get a snapshot, on the caller's thread. A message the worker removes meanwhile may
    // therefore still be reported.
    std::vector<TmcMessagePtr> all;
    {
        RecursiveLockGuard guard(storeLock_);
        all = store_->Snapshot();
    }
    for (const TmcMessagePtr& message : all) enumerationListeners_.Notify(message);
}

TmcServiceStats TmcMessageService::GetStats() const {
    RecursiveLockGuard guard(statsLock_);
    return stats_;
}

uint32_t TmcMessageService::WorkerMain(void* self) {
    static_cast<TmcMessageService*>(self)->RunWorker();
    ClearThreadErrorInfo();
    return 0;
}

// Copies the record out, so the queue lock is free again while the record is decoded.
bool TmcMessageService::TakeRecord(RdsTmcRecord& out) {
    RecursiveLockGuard guard(queueLock_);
    if (queue_.empty()) return false;
    out = queue_.front();
    queue_.pop_front();
    return true;
}

// Each round empties the queue, runs the expiry check if it is due, then sleeps until a signal or
// the next check. Signals that run together are harmless, since one wake-up takes every waiting
// record.
void TmcMessageService::RunWorker() {
    uint64_t nextCheck = platform::MonotonicMs() + tmc::kExpiryCheckMs;
    for (;;) {
        RdsTmcRecord record;
        while (TakeRecord(record)) Process(record);

        const uint64_t now = platform::MonotonicMs();
        // After a delay one check stands for all those missed, and the schedule keeps its rhythm:
        // with a step of 1000, a check due at 5000 but run at 7300 is next due at 8000.
        if (now >= nextCheck) {
            std::vector<TmcStoreChange> changes;
            {
                RecursiveLockGuard guard(storeLock_);
                store_->Expire(now, changes);
            }
            Announce(changes);
            {
                RecursiveLockGuard guard(statsLock_);
                ++stats_.expiryChecks;
                stats_.removed += changes.size();
            }
            while (nextCheck <= now) nextCheck += tmc::kExpiryCheckMs;
        }
        // kWaitObject0 stands for the first entry, so stopEvent_ must stay at index 0. A queue
        // signal or a time-out just starts another round.
        platform::Waitable* const waits[] = {&stopEvent_, &queueEvent_};
        // The clock is read again because expiry and its listeners take time. If the next check is
        // already due, the wait is 0; the plain unsigned difference would wrap to a huge value.
        const uint64_t after = platform::MonotonicMs();
        const uint32_t timeout = nextCheck > after ? static_cast<uint32_t>(nextCheck - after) : 0;
        if (platform::WaitForMultipleObjects(2, waits, false, timeout) == platform::kWaitObject0) return;
    }
}

// The map's own boxes of the message's links, where a map is open.
void TmcMessageService::IncludeMapLinkBounds(TmcMessageContent& content) const {
    if (!engine_) return;
    const MapDatabasePtr map = engine_->GetMapDatabase();
    if (!map) return;
    // A link the map does not know returns false and leaves the rectangle as it was.
    IncludeLinkBounds(content.boundingRect, content.locations, [&map](uint32_t linkId, GeoRect& bounds) {
        const IMapElementPtr element = map->GetElement(static_cast<int32_t>(linkId));
        if (!element) return false;
        bounds = element->GetBounds();
        return true;
    });
}

void TmcMessageService::Process(const RdsTmcRecord& record) {
    std::vector<TmcStoreChange> changes;
    TmcStoreResult stored = TmcStoreResult::Ignored;
    // A stale record is not decoded at all, but still counts as processed.
    const bool stale = record.sourceTag != receiverSetting_.load();
    bool decoded = false;
    if (!stale) {
        TmcDecodedMessage message;
        decoded = TmcMessageBuilder(*locations_, *events_).Build(record, message) == TmcDecodeResult::Decoded;
        if (decoded) {
            // Must come before Apply, which compares and stores the content; the map is also read
            // without holding the store lock.
            IncludeMapLinkBounds(message.content);
            RecursiveLockGuard guard(storeLock_);
            stored = store_->Apply(message, platform::MonotonicMs(), changes);
        }
    }
    // Counted once the listeners heard of it, so that a count seen means a call made.
    Announce(changes);
    {
        RecursiveLockGuard guard(statsLock_);
        ++stats_.processed;
        if (stale) ++stats_.staleDropped;
        if (!stale && !decoded) ++stats_.undecodable;
        // Stale and undecodable records are still Ignored here, as is a cancel that matched
        // nothing, so they raise none of these counters.
        switch (stored) {
            case TmcStoreResult::Added: ++stats_.added; break;
            case TmcStoreResult::Changed: ++stats_.changed; break;
            case TmcStoreResult::Refreshed: ++stats_.refreshed; break;
            case TmcStoreResult::Removed: ++stats_.removed; break;
            case TmcStoreResult::Full: ++stats_.storeFull; break;
            case TmcStoreResult::Ignored: break;
        }
    }
}

// Call it without the store lock held. Added carries only the current message, Removed only the
// previous one, Changed both.
void TmcMessageService::Announce(const std::vector<TmcStoreChange>& changes) {
    for (const TmcStoreChange& change : changes) {
        switch (change.kind) {
            case TmcStoreChange::Kind::Added: addedListeners_.Notify(change.current); break;
            case TmcStoreChange::Kind::Changed:
                changedListeners_.Notify(TmcMessageChange{change.previous, change.current});
                break;
            case TmcStoreChange::Kind::Removed: removedListeners_.Notify(change.previous); break;
        }
    }
}
