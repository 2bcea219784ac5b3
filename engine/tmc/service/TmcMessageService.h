#pragma once
// The traffic message service: takes the records of the TMC data components, decodes them
// on a worker thread of its own against the location and event tables, keeps the current
// messages and tells its listeners what was added, changed and removed.
//
// Every listener list locks itself, so listeners may be added and removed on any thread
// while the worker notifies. Notifications run without the store's lock: a listener may
// call back into the service.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/tmc/TmcListeners.h"
#include "engine/tmc/TmcMessage.h"
#include "engine/tmc/rds/RdsTmcRecord.h"
#include "engine/tmc/tables/TmcTableLines.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/threads/RecursiveLock.h"
#include "platform/threads/Sync.h"

namespace platform {
class ThreadObject;
}
namespace RetrievalEngine {
class IRetrievalEngine;
}
class AddressDatabase;
class TmcLocationTables;
class TmcEventTable;
class TmcMessageStore;
struct TmcStoreChange;
struct TmcMessageContent;

struct TmcServiceStats {
    size_t received = 0;
    size_t queueDropped = 0;  // the oldest records, when the queue was full
    size_t staleDropped = 0;  // records of another receiver setting
    size_t undecodable = 0;   // unknown table, location or event
    size_t processed = 0;     // records the worker finished with
    size_t added = 0;
    size_t changed = 0;
    size_t removed = 0;
    size_t refreshed = 0;
    size_t storeFull = 0;
    size_t expiryChecks = 0;
    TmcTableStats locationLines;
    TmcTableStats eventLines;
};

class TmcMessageService {
public:
    static constexpr int kEnumerateAll = 3;

    // The counted service; empty when memory is short.
    static quor::RefCntPtr<TmcMessageService> Create();

    TmcMessageService();
    ~TmcMessageService();
    TmcMessageService(const TmcMessageService&) = delete;
    TmcMessageService& operator=(const TmcMessageService&) = delete;

    // Loads the tables ("EUC2SFN.SFS" from the data directory, else the program folder;
    // the language's events from the program folder, else the data directory), starts the
    // worker and takes a new receiver setting. An open service is closed first. The engine
    // handle and the address database are kept for location lookups on the map; both may
    // be empty. False when no usable table was found or the worker cannot start.
    [[nodiscard]] bool Open(const wchar_t* dataDirectory, const wchar_t* programDirectory,
                            const quor::IntfPtr<RetrievalEngine::IRetrievalEngine>& engine,
                            const quor::RefCntPtr<AddressDatabase>& addresses, int languageIndex);
    // Stops the worker and removes every message (the removed listeners hear of each).
    void Close();
    bool IsOpen() const { return open_.load(); }

    // A record from a TMC data component: copied into the worker's queue (the oldest
    // waiting record is dropped when it is full). Ignored while the service is closed.
    void PutComponentData(const RdsTmcRecord* record);
    TmcMessagePtr GetMessage(int32_t id) const;
    // The setting new data components stamp into their records; records of an older
    // setting are dropped.
    int32_t GetReceiverSetting() const { return receiverSetting_.load(); }
    // Mode 3 tells the enumeration listeners of every stored message, once each; other
    // modes do nothing.
    void Enumerate(int mode);

    TmcListeners<TmcMessagePtr>& EnumerationListeners() { return enumerationListeners_; }
    TmcListeners<TmcMessagePtr>& AddedListeners() { return addedListeners_; }
    TmcListeners<TmcMessageChange>& ChangedListeners() { return changedListeners_; }
    TmcListeners<TmcMessagePtr>& RemovedListeners() { return removedListeners_; }

    TmcServiceStats GetStats() const;

private:
    static uint32_t WorkerMain(void* self);
    void RunWorker();
    void Process(const RdsTmcRecord& record);
    void IncludeMapLinkBounds(TmcMessageContent& content) const;
    void Announce(const std::vector<TmcStoreChange>& changes);
    bool TakeRecord(RdsTmcRecord& out);

    // Tables: written by Open and Close only while no worker runs.
    std::unique_ptr<TmcLocationTables> locations_;
    std::unique_ptr<TmcEventTable> events_;
    quor::IntfPtr<RetrievalEngine::IRetrievalEngine> engine_;
    quor::RefCntPtr<AddressDatabase> addresses_;

    mutable RecursiveLock storeLock_;
    std::unique_ptr<TmcMessageStore> store_;

    mutable RecursiveLock queueLock_;
    std::deque<RdsTmcRecord> queue_;
    platform::Event queueEvent_;
    platform::Event stopEvent_;
    std::unique_ptr<platform::ThreadObject> worker_;

    mutable RecursiveLock statsLock_;
    TmcServiceStats stats_;

    std::atomic<bool> open_{false};
    std::atomic<int32_t> receiverSetting_{0};

    TmcListeners<TmcMessagePtr> enumerationListeners_;
    TmcListeners<TmcMessagePtr> addedListeners_;
    TmcListeners<TmcMessageChange> changedListeners_;
    TmcListeners<TmcMessagePtr> removedListeners_;
};
