// Damaged routing networks: the calculation answers with a status and never crashes or
// runs on without end; a route it returns is still built and completed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteStatus.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/RoadNetworkGenerator.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

struct DamageCase {
    // Becomes the last part of the test name, where GoogleTest accepts only letters, digits and
    // underscores and needs each name to be unique.
    const char* name;
    testsupport::NetworkDamage damage;
};

class DamagedNetworkTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedNetworkTest, CalculationsEndWithAStatus) {
    // Runs before the new module object is made. The locals below are destroyed in reverse order,
    // so the calculator and the network go before the device root and the module.
    SfsModuleInit::ResetForTesting();
    SfsModuleInit sfs;
    TempDeviceRoot root;
    const testsupport::GeneratedPlan plan = testsupport::DamagedPlan(GetParam().damage);
    const testsupport::GeneratedNetwork net = testsupport::WriteGeneratedNetwork(root, L"\\bad", plan);
    std::shared_ptr<RoutingNetwork> network = OpenRoutingDatabase(net.files.descriptionPath, nullptr);
    if (network == nullptr) return;  // refused on opening: a clear answer
    RouteCalculator calc;
    calc.SetMapDatabase(network);
    calc.GetParams()->routeType = RouteSearchParams::kFastest;
    const int nodes = static_cast<int>(net.positions.size());
    int answered = 0;
    for (int k = 0; k < 40; ++k) {
        // The multipliers spread the pairs over the network without random numbers. With 1000
        // nodes, k = 1 gives from = 919 and to = 105229 % 1000 = 229.
        const int from = (k * 7919) % nodes;
        const int to = (k * 104729 + nodes / 2) % nodes;
        if (from == to) continue;
        LinkPosition start;
        start.matched = net.positions[from];
        LinkPosition destination;
        destination.matched = net.positions[to];
        const int status = calc.Calculate(start, destination, RouteCalcRequest{});
        RouteStatusMapping mapping;
        // Any status that the mapping knows will do, including one for no route; an unknown one
        // fails and prints its number.
        EXPECT_TRUE(MapSearchStatus(status, mapping)) << status;
        // The items are thrown away: building them without a crash is what is tested.
        if (status == searchstatus::kRouteFound) (void)calc.GetRouteItems(0, 0, 1);
        ++answered;
    }
    // Of 40 pairs at most nine may be skipped for equal ends, so the test cannot pass on a nearly
    // empty loop.
    EXPECT_GT(answered, 30);
}

// Each row runs the whole test once on its own network, so another kind of damage needs only
// another row.
const DamageCase kDamages[] = {
    {"upper_address_without_node", testsupport::NetworkDamage::kMissingUpperNode},
    {"merged_chain_broken", testsupport::NetworkDamage::kBrokenMergedChain},
    {"merged_links_in_a_cycle", testsupport::NetworkDamage::kMergedLinkCycle},
    {"level_without_nodes", testsupport::NetworkDamage::kEmptyLevel},
};

INSTANTIATE_TEST_SUITE_P(Damages, DamagedNetworkTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace
