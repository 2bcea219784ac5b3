#include "tests/support/formatters/SearchRequestKit.h"

#include "app/formatters/base/CListEntryFormatter.h"
#include "app/formatters/search/SearchCreators.h"
#include "search/gui/SearchManager.h"
#include "search/results/GeoResultProxy.h"

namespace testsupport {

void SearchRequestTest::SetUp() {
    FormatterKitTest::SetUp();
    geo_result_proxy_testing::Reset();
    SearchManager::ResetForTesting();
    ClearSearchCreators();
    facade = std::make_unique<FakeAddressSearch>();
}

void SearchRequestTest::TearDown() {
    SearchManager::ResetForTesting();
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

std::vector<FormatterRequest> SearchRequestTest::Drain(CBaseFillerCmd* filler) {
    std::vector<FormatterRequest> out;
    FormatterRequest request;
    while (filler->GetFormatter()->PopRequestWithData(request.id, request.flag, request.data.data())) {
        out.push_back(request);
    }
    return out;
}

}  // namespace testsupport
