#pragma once
// What the search request and result list tests share: the formatter kit with a fresh
// result proxy and search manager, the fake address search facade, empty search creation
// hooks, and fillers whose formatter queue a test reads back.
#include <memory>
#include <vector>

#include "app/shell/CFormatter.h"
#include "app/search/ISearchManagerLink.h"
#include "tests/support/formatters/FakeAddressSearch.h"
#include "tests/support/formatters/FormatterKit.h"

namespace testsupport {

// The search manager's link: the fake facade's database information, no target lists.
class FacadeManagerLink : public ISearchManagerLink {
public:
    explicit FacadeManagerLink(AddressSearch& facade) : facade_(facade) {}
    SearchDatabaseInfoPtr GetDatabaseInfo() override { return facade_.GetDatabaseInfo(); }
    IRouteStoragePtr GetStoredTargetListSource() override { return nullptr; }
    IRouteStoragePtr GetOvermapTargetListSource() override { return nullptr; }
    IRouteStoragePtr CreateRouteStorage(const wchar_t*) override { return nullptr; }

private:
    AddressSearch& facade_;
};

class SearchRequestTest : public FormatterKitTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A filler (owned by the handler, kept after its runs) whose formatter only queues.
    FakeFiller* MakeQueueFiller(int32_t objectId = 700);
    // Pops every request of the filler's formatter queue, in order.
    static std::vector<FormatterRequest> Drain(CBaseFillerCmd* filler);

    // Makes the result the search manager's selection (null clears it).
    static void Select(const GeoResultPtr& result);
    // The search manager's city search mode; it holds while property byte 5 is set.
    void SetSearchDialogMode(int32_t mode);

    std::unique_ptr<FakeAddressSearch> facade;
    std::unique_ptr<FacadeManagerLink> managerLink;
};

}  // namespace testsupport
