/*
 * Extends the formatter kit with a search manager that reads its database information from the
 * fake facade. The manager holds a raw pointer to the link and the link a reference to the facade,
 * so SetUp builds from the facade up and TearDown undoes it from the manager down.
 */
#include "tests/support/formatters/SearchRequestKit.h"

#include "app/formatters/base/CListEntryFormatter.h"
#include "app/formatters/search/CountryWideSearchTable.h"
#include "app/formatters/search/SearchCreators.h"
#include "engine/routing/nearby/SearchResultIntfPtr.h"
#include "app/search/SearchManager.h"
#include "search/results/GeoResultProxy.h"

namespace testsupport {

void SearchRequestTest::SetUp() {
    FormatterKitTest::SetUp();
    geo_result_proxy_testing::Reset();
    SearchManager::ResetForTesting();
    ClearSearchCreators();
    CountryWideSearchTable::ResetForTesting();
    facade = std::make_unique<FakeAddressSearch>();
    managerLink = std::make_unique<FacadeManagerLink>(*facade);
    SearchManager::GetInstance()->SetLink(managerLink.get());
}

void SearchRequestTest::TearDown() {
    // The manager lets go of the link before managerLink is destroyed.
    if (SearchManagerPtr manager = SearchManager::GetInstance()) manager->SetLink(nullptr);
    SearchManager::ResetForTesting();
    managerLink.reset();
    CountryWideSearchTable::ResetForTesting();
    facade.reset();
    ClearSearchCreators();
    FormatterKitTest::TearDown();
    geo_result_proxy_testing::Reset();
}

FakeFiller* SearchRequestTest::MakeQueueFiller(int32_t objectId) {
    Target(objectId).SetPresent(true);
    auto* filler = new FakeFiller(objectId, &fillerDeletions, std::make_unique<CListEntryFormatter>());
    // Kept after each run, as the update command's registration keeps a list filler.
    filler->SetAutoUpdate(true);
    return filler;
}

void SearchRequestTest::Select(const GeoResultPtr& result) {
    quor::IntfPtr<ISearchResult> handle;
    MakeSearchResultIntfPtr(handle, result);
    SearchManager::GetInstance()->SetSelectedResult(handle);
}

void SearchRequestTest::SetSearchDialogMode(int32_t mode) {
    SearchManager::GetInstance()->SetSearchDialogMode(mode);
    // SetFeatureBytes replaces both bytes, so byte 2 is read back and passed on unchanged while
    // byte 5 becomes 1.
    facade->SetFeatureBytes(facade->GetDatabaseInfo()->GetFeatureByte2(), 1);
}

std::vector<FormatterRequest> SearchRequestTest::Drain(CBaseFillerCmd* filler) {
    std::vector<FormatterRequest> out;
    FormatterRequest request;
    // The filler needs a formatter, as MakeQueueFiller gives it; one from MakeFiller has none.
    // Popping empties the queue, so a second Drain returns just what was queued since.
    while (filler->GetFormatter()->PopRequestWithData(request.id, request.flag, request.data.data())) {
        out.push_back(request);
    }
    return out;
}

}  // namespace testsupport
