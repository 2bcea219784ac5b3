#pragma once
// The base of the dialogs' search requests. It registers the request as a list of the
// result proxy, listens to the address search facade's three events, stores each accepted
// result under its list, pushes it to every attached filler's formatter queue and queues
// the filler, pauses itself after every batch of results when asked to, and keeps the
// running and finished state under its lock. Subclasses build and run the engine search.
//
// Results and the end arrive on the facade's worker thread; the rest runs on the GUI thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/formatters/search/SearchComponent.h"
#include "engine/routing/nearby/Forward.h"
#include "foundation/threads/RecursiveLock.h"
#include "app/search/ISearchRequest.h"
#include "search/results/Forward.h"

class CGUIString;
class SearchEventDelegate;
struct MatchRecord;

class CSearchRequest : public ISearchRequest {
public:
    // batchSize 0: the request never pauses itself.
    CSearchRequest(const CGUIString& text, uint32_t batchSize);
    // Takes its delegates off the facade, then its results out of the proxy.
    ~CSearchRequest() override;
    CSearchRequest(const CSearchRequest&) = delete;
    CSearchRequest& operator=(const CSearchRequest&) = delete;

    bool AddFiller(CBaseFillerCmd* filler) override;
    bool HasFiller(CBaseFillerCmd* filler) override;
    bool RemoveFiller(CBaseFillerCmd* filler) override;
    // Leaves the filler list as it is; false when a filler was not in the update registry.
    bool RemoveAllFillers() override;
    int GetRequestKind() override { return -1; }
    void Detach() override;
    // Puts the delegates on the facade once; true.
    bool Start() override;
    bool Pause() override;
    bool Resume() override;
    // The pause step, then the delegates off the facade.
    bool Stop() override;
    bool IsRunning() override;
    int GetResultCount() override;
    // 0 when the proxy had no list free.
    int GetId() override { return requestId_; }

    // Asked for every result before it is stored; the base takes all.
    virtual bool AcceptResult(const GeoResultPtr& result);
    // Owns the handle it is given (null allowed); a result that arrives while the request
    // is not running, or that it does not accept, is dropped.
    virtual void OnResult(GeoResultPtr result, const MatchRecord& match);
    // Ignored while not running.
    virtual void OnFinished();
    // The search started: running, not finished.
    void OnStarted();

    bool IsFinished();
    bool IsRegistered();

protected:
    const std::wstring& GetText() const { return text_; }
    uint32_t GetBatchSize() const { return batchSize_; }
    RecursiveLock& Lock() { return lock_; }

    // What every request of the destination dialogs does around the facade's search: the
    // base step, then the facade's pause, resume or cancel, whose outcome counts.
    bool PauseEngineSearch();
    bool ResumeEngineSearch();
    bool StopEngineSearch();
    // The facade's asynchronous run of the search; false without a facade or search.
    bool StartEngineSearch(const SearchBasePtr& search);

    // The base steps, whatever a subclass makes of the virtual operations.
    bool PauseStep();
    bool ResumeStep();
    bool StopStep();

    // The facade the delegates are on, else the current one.
    SearchComponentRef Component();

private:
    void DetachDelegates();
    // Under the lock: the formatter's push and the filler's queueing.
    static void Notify(CBaseFillerCmd* filler, bool first, const uint32_t* data, int32_t resultId);

    std::vector<std::unique_ptr<SearchEventDelegate>> delegates_;
    std::vector<CBaseFillerCmd*> fillers_;
    std::wstring text_;
    int32_t requestId_ = 0;
    uint32_t batchSize_;
    int32_t batchCounter_ = 1;
    RecursiveLock lock_;
    GeoResultProxyPtr resultProxy_;
    bool running_ = false;
    bool finished_ = false;
    bool registered_ = false;
    // The facade the delegates were put on, kept alive while they are there.
    SearchComponentRef component_;
};
