/*
 * Stands in for the address search: StartSearch stores what it is given, and listener events are
 * raised from a worker thread when a test asks. A test typically lets a request start its search,
 * reads that search back through Started, then plays results with Raise or BeginRaising. lock_
 * guards the stored searches and the database info, while the pause, continue and cancel counts
 * are atomic.
 */
#include "tests/support/formatters/FakeAddressSearch.h"

#include "app/formatters/search/SearchComponent.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"

namespace testsupport {

namespace {

class ScriptedDatabaseInfo final : public SearchDatabaseInfo {
public:
    ScriptedDatabaseInfo(uint8_t byte2, uint8_t byte5) : SearchDatabaseInfo(nullptr), byte2_(byte2), byte5_(byte5) {}
    uint8_t GetFeatureByte2() override { return byte2_; }
    uint8_t GetFeatureByte5() override { return byte5_; }

private:
    uint8_t byte2_;
    uint8_t byte5_;
};

}  // namespace

ListedSearch::ListedSearch(GeoResultPtr parent, const std::wstring& name, int level, std::vector<GeoResultPtr> list)
    : NamedSearch(std::move(parent), name.c_str(), level), results(std::move(list)) {}

void ListedSearch::First(GeoResultPtr& out) {
    at_ = 0;
    out = at_ < results.size() ? results[at_] : nullptr;
}

void ListedSearch::Next(GeoResultPtr& out) {
    // The position stops at the list's size, so going past the end keeps giving null: with two
    // results, First gives the first, and three Next calls give the second, null and null.
    if (at_ < results.size()) ++at_;
    out = at_ < results.size() ? results[at_] : nullptr;
}

// The copy takes at_ along, so a clone made in mid-walk goes on from the same position.
std::unique_ptr<SearchBase> ListedSearch::Clone() const { return std::make_unique<ListedSearch>(*this); }

SearchBasePtr MakeListedSearch(GeoResultPtr parent, const std::wstring& name, int level,
                               std::vector<GeoResultPtr> results) {
    return SearchBasePtr(new ListedSearch(std::move(parent), name, level, std::move(results)));
}

ListedSearch* AsListed(const SearchBasePtr& search) { return dynamic_cast<ListedSearch*>(search.Get()); }

FakeAddressSearch::FakeAddressSearch() : info_(new ScriptedDatabaseInfo(0, 0)) {
    OverrideSearchComponentForTesting(this);
}

FakeAddressSearch::~FakeAddressSearch() {
    // The worker raises this object's own listeners, so it has to end before they are destroyed.
    JoinRaising();
    OverrideSearchComponentForTesting(std::nullopt);
}

bool FakeAddressSearch::StartSearch(SearchBasePtr search, bool) {
    std::lock_guard guard(lock_);
    started_.push_back(std::move(search));
    return startAnswer;
}

bool FakeAddressSearch::PauseSearch() {
    ++pauses;
    return true;
}

bool FakeAddressSearch::ContinueSearch() {
    ++continues;
    return true;
}

bool FakeAddressSearch::CancelCurrentSearch(bool) {
    ++cancels;
    return cancelAnswer;
}

SearchDatabaseInfoPtr FakeAddressSearch::GetDatabaseInfo() {
    std::lock_guard guard(lock_);
    return info_;
}

void FakeAddressSearch::SetFeatureBytes(uint8_t byte2, uint8_t byte5) {
    std::lock_guard guard(lock_);
    info_ = SearchDatabaseInfoPtr(new ScriptedDatabaseInfo(byte2, byte5));
}

std::vector<SearchBasePtr> FakeAddressSearch::Started() {
    std::lock_guard guard(lock_);
    return started_;
}

void FakeAddressSearch::ClearStarted() {
    std::lock_guard guard(lock_);
    started_.clear();
}

void FakeAddressSearch::Raise(const std::vector<GeoResultPtr>& results, bool started, bool finished) {
    BeginRaising(results, started, finished);
    JoinRaising();
}

void FakeAddressSearch::BeginRaising(std::vector<GeoResultPtr> results, bool started, bool finished) {
    // Assigning to a std::thread that is still joinable ends the program, so an earlier run is
    // waited for first.
    JoinRaising();
    // Set before the thread exists: set afterwards, it could overwrite the false of a short run
    // and stay true.
    raisingActive_ = true;
    raising_ = std::thread([this, results = std::move(results), started, finished] {
        if (started) startedListeners.Raise();
        for (size_t i = 0; i < results.size(); ++i) {
            SearchBase::MatchInfo positions{};
            // The third result (i = 2) carries 3 here; the other words stay zero.
            positions[0] = static_cast<int32_t>(i + 1);
            resultListeners.Raise(SearchResultEvent{results[i], &positions});
        }
        if (finished) finishedListeners.Raise();
        raisingActive_ = false;
    });
}

void FakeAddressSearch::JoinRaising() {
    if (raising_.joinable()) raising_.join();
}

}  // namespace testsupport
