#pragma once
// The address search facade as the search request tests drive it: searches handed to it are
// recorded (not run), pause, continue and cancel are counted, the database's property bytes
// are scripted, and a test raises the three events on a worker thread of its own. Counting
// and result iterators are the facade's own, over the search object given.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/NamedSearch.h"
#include "search/facade/AddressSearch.h"

namespace testsupport {

// A search over a fixed list of results, with what it was made with.
class ListedSearch final : public NamedSearch {
public:
    ListedSearch(GeoResultPtr parent, const std::wstring& name, int level, std::vector<GeoResultPtr> results = {});

    void First(GeoResultPtr& out) override;
    void Next(GeoResultPtr& out) override;
    std::unique_ptr<SearchBase> Clone() const override;

    // What the creation hook was given besides parent, name and level.
    bool shortText = false;
    int32_t countryCode = 0;
    std::vector<GeoResultPtr> results;

private:
    size_t at_ = 0;
};

// A made search, for handing to the creation hooks' callers.
SearchBasePtr MakeListedSearch(GeoResultPtr parent, const std::wstring& name, int level,
                               std::vector<GeoResultPtr> results = {});
// The listed search behind a handle; null for another kind.
ListedSearch* AsListed(const SearchBasePtr& search);

class FakeAddressSearch : public AddressSearch {
public:
    // Made the requests' facade (OverrideSearchComponentForTesting) until it goes.
    FakeAddressSearch();
    ~FakeAddressSearch() override;

    bool StartSearch(SearchBasePtr search, bool synchronous) override;
    bool PauseSearch() override;
    bool ContinueSearch() override;
    bool CancelCurrentSearch(bool wait) override;
    SearchDatabaseInfoPtr GetDatabaseInfo() override;

    // Property byte 2 (federal states) and byte 5 of the address database.
    void SetFeatureBytes(uint8_t byte2, uint8_t byte5);

    // On a thread of its own: the started event (when asked), one result event per result
    // (its match record's first word = position + 1) and the finished event (when asked);
    // returns when the thread has raised them all.
    void Raise(const std::vector<GeoResultPtr>& results, bool started = true, bool finished = true);
    // The same, returning at once; JoinRaising waits for the thread.
    void BeginRaising(std::vector<GeoResultPtr> results, bool started = true, bool finished = true);
    void JoinRaising();
    // False once the raising thread has raised its last event.
    bool IsRaising() const { return raisingActive_.load(); }

    // Searches handed to StartSearch, in order.
    std::vector<SearchBasePtr> Started();
    void ClearStarted();
    std::atomic<int> pauses{0};
    std::atomic<int> continues{0};
    std::atomic<int> cancels{0};
    // What StartSearch and CancelCurrentSearch answer.
    bool startAnswer = true;
    bool cancelAnswer = true;

private:
    std::mutex lock_;
    std::vector<SearchBasePtr> started_;
    SearchDatabaseInfoPtr info_;
    std::thread raising_;
    std::atomic<bool> raisingActive_{false};
};

}  // namespace testsupport
