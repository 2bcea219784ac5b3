/*
 * Lets a test decide what a search yields and then see what the facade made of it. Script and
 * MakeSearch build a search whose steps follow a shared SearchScript; the facade runs it or a
 * clone, and Recorder turns the resulting notifications into text lines. The script outlives the
 * searches through shared ownership, so its counters can be read afterwards. Events may arrive on
 * a worker thread, which is why the counters are atomic and the recorder's list is locked.
 */
#pragma once
// Scripted searches, a recording listener on the four event lists of the address search
// facade, and a service link with an address database of chosen feature bytes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/addressdb/database/AddressAvailability.h"
#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/addressdb/view/IAddressView.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "foundation/pointers/IntfPtr.h"
#include "platform/time/Clock.h"
#include "search/facade/AddressSearch.h"
#include "tests/support/NullAddressDatabase.h"

namespace facadetest {

// What a scripted search does; shared by the search and its clones.
struct SearchScript {
    int results = 0;
    // Slept on the platform clock before every step.
    uint32_t stepDelayMs = 0;
    bool canStart = true;
    SearchBase::MatchInfo queryStatus{};
    // Steps of the caller's object and of its clones.
    std::atomic<int> originalSteps{0};
    std::atomic<int> cloneSteps{0};
    std::atomic<int> clones{0};
};

class ScriptedSearch final : public SearchBase {
public:
    explicit ScriptedSearch(std::shared_ptr<SearchScript> script, bool clone = false)
        : SearchBase(L"scripted", 0), script_(std::move(script)), clone_(clone) {}

    void First(GeoResultPtr& out) override {
        at_ = 0;
        Step(out);
    }
    // Calling this past the end keeps giving an empty result, but still counts as a step.
    void Next(GeoResultPtr& out) override {
        ++at_;
        Step(out);
    }
    bool CanStart() override { return script_->canStart; }
    std::unique_ptr<SearchBase> Clone() const override {
        ++script_->clones;
        auto copy = std::make_unique<ScriptedSearch>(*this);
        // The copy shares the script and also inherits the current position, which its First sets
        // back to 0. The flag sends its steps to cloneSteps.
        copy->clone_ = true;
        return copy;
    }

private:
    void Step(GeoResultPtr& out) {
        // Counted before the end check, so the final empty step is included: a full walk over 3
        // results makes 4 steps.
        ++(clone_ ? script_->cloneSteps : script_->originalSteps);
        if (script_->stepDelayMs != 0) platform::Sleep(script_->stepDelayMs);
        // Cleared first, so that a step past the end never leaves the caller's previous result in
        // place.
        out = nullptr;
        if (at_ >= script_->results) return;
        out = GeoResultPtr(new GeoResult(GeoResult::kCountry));
        out->SetName(std::to_wstring(at_).c_str());
        ResultPosition().fill(0);
        // One-based, so the first result is recorded as "@1" and differs from a position that was
        // only filled with zeros.
        ResultPosition()[0] = at_ + 1;
        QueryStatus() = script_->queryStatus;
    }

    std::shared_ptr<SearchScript> script_;
    bool clone_;
    int at_ = 0;
};

inline std::shared_ptr<SearchScript> Script(int results, uint32_t stepDelayMs = 0, bool canStart = true) {
    auto script = std::make_shared<SearchScript>();
    script->results = results;
    script->stepDelayMs = stepDelayMs;
    script->canStart = canStart;
    return script;
}

inline SearchBasePtr MakeSearch(const std::shared_ptr<SearchScript>& script) {
    return SearchBasePtr(new ScriptedSearch(script));
}

// Every event of the four lists as a line: "started", "result 0 @1" (name, first match
// position), "finished", "status 3" (first status value).
class Recorder {
public:
    // The recorder's address is the key under which each call is registered and later removed. The
    // calls capture it as well, so the recorder must stay in place and be destroyed before the
    // facade.
    explicit Recorder(AddressSearch& facade) : facade_(facade) {
        EXPECT_TRUE(facade.startedListeners.AddCall(this, [this] { Record("started"); }));
        EXPECT_TRUE(facade.resultListeners.AddCall(this, [this](const SearchResultEvent& event) {
            std::string name;
            for (const wchar_t* at = event.result ? event.result->GetName() : nullptr; at && *at; ++at)
                name += static_cast<char>(*at);
            Record("result " + name + " @" + std::to_string((*event.resultPosition)[0]));
            // Record has released the mutex by now, so the callback may itself call Events or
            // Count without locking up.
            if (onResult) onResult(event);
        }));
        EXPECT_TRUE(facade.finishedListeners.AddCall(this, [this] { Record("finished"); }));
        EXPECT_TRUE(facade.queryStatusListeners.AddCall(
            this, [this](const SearchBase::MatchInfo* status) { Record("status " + std::to_string((*status)[0])); }));
    }
    ~Recorder() {
        facade_.startedListeners.RemoveTarget(this);
        facade_.resultListeners.RemoveTarget(this);
        facade_.finishedListeners.RemoveTarget(this);
        facade_.queryStatusListeners.RemoveTarget(this);
    }

    std::vector<std::string> Events() const {
        std::lock_guard guard(mutex_);
        return events_;
    }
    // Waits (bounded) until count events of the text were recorded.
    bool WaitFor(const std::string& text, int count = 1) const {
        std::unique_lock guard(mutex_);
        // The condition is tested before waiting, so an event recorded earlier is not missed. The
        // count covers the recorder's whole life: waiting for a second "finished" needs count 2.
        // After 10 seconds without a match the result is false.
        return changed_.wait_for(guard, std::chrono::seconds(10), [&] { return CountLocked(text) >= count; });
    }
    int Count(const std::string& text) const {
        std::lock_guard guard(mutex_);
        return CountLocked(text);
    }

    // Runs on the notifying thread after a result was recorded.
    std::function<void(const SearchResultEvent&)> onResult;

private:
    void Record(const std::string& text) {
        std::lock_guard guard(mutex_);
        events_.push_back(text);
        changed_.notify_all();
    }
    // The caller must hold mutex_, which cannot be locked twice by one thread. Only whole lines
    // match, so "result 0" does not find "result 0 @1".
    int CountLocked(const std::string& text) const {
        int n = 0;
        for (const std::string& e : events_) n += e == text ? 1 : 0;
        return n;
    }

    AddressSearch& facade_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> events_;
};

class FeatureDatabase final : public testsupport::NullAddressDatabase {
public:
    explicit FeatureDatabase(AddressAvailability bytes) : bytes_(bytes) {}
    AddressAvailability GetAvailability() override { return bytes_; }

private:
    AddressAvailability bytes_;
};

// A service link that offers nothing but its address database (null without one).
class DatabaseLink final : public IRariDidServiceLink {
public:
    bool IsCoreOpen() const override { return open; }
    void ReleaseAddressCaches() override {}
    std::unique_ptr<IServerObject> GetServerObject() override { return nullptr; }
    quor::RefCntPtr<IAddressDatabase> GetAddressDatabase() override {
        // Counts every request, including those answered with null.
        ++databaseLookups;
        return database;
    }
    Onboard::IOnboardServer* GetOnboardServer() override { return nullptr; }
    quor::RefCntPtr<RouterService> GetRouterService() override { return nullptr; }
    quor::IntfPtr<MapDrawer::IMapDrawer> GetMapDrawer() override { return nullptr; }
    IAudioPlayer* GetAudioPlayer() override { return nullptr; }
    quor::RefCntPtr<IAddressIndex> GetAddressIndex() override { return nullptr; }
    quor::RefCntPtr<IAddressView> GetAddressView() override { return nullptr; }
    IRariDidCore* GetCore() override { return nullptr; }
    IAppFunctionality* GetAppFunctionality() override { return nullptr; }
    MapFunctionality* GetMapFunctionality() override { return nullptr; }
    quor::RefCntPtr<GpsTmcReceiver> GetGpsTmcReceiver(bool) override { return nullptr; }
    quor::RefCntPtr<RdsTmcReceiver> GetRdsTmcReceiver(bool) override { return nullptr; }

    // Changes only what IsCoreOpen answers; the database is still handed out when this is false.
    bool open = true;
    // Read anew on each request, so a test can add or remove the database while a facade holds the
    // link.
    quor::RefCntPtr<IAddressDatabase> database;
    int databaseLookups = 0;
};

// Keeps its own reference to the link, so a test can go on changing the fake's fields through the
// arrow after passing Handle to a facade.
struct DatabaseLinkHolder {
    quor::RefCntPtr<DatabaseLink> object{new DatabaseLink};
    quor::IntfPtr<IRariDidCoreLink> Handle() const { return quor::MakeIntfPtr<IRariDidCoreLink>(object); }
    DatabaseLink* operator->() const { return object.Get(); }
};

}  // namespace facadetest
