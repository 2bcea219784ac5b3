#pragma once
// What the search request and result list tests share: the formatter kit with a fresh
// result proxy and search manager, the fake address search facade, empty search creation
// hooks, and fillers whose formatter queue a test reads back.
#include <memory>
#include <vector>

#include "app/shell/CFormatter.h"
#include "tests/support/formatters/FakeAddressSearch.h"
#include "tests/support/formatters/FormatterKit.h"

namespace testsupport {

class SearchRequestTest : public FormatterKitTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A filler (owned by the handler, kept after its runs) whose formatter only queues.
    FakeFiller* MakeQueueFiller(int32_t objectId = 700);
    // Pops every request of the filler's formatter queue, in order.
    static std::vector<FormatterRequest> Drain(CBaseFillerCmd* filler);

    std::unique_ptr<FakeAddressSearch> facade;
};

}  // namespace testsupport
