#include "app/formatters/route/CRoutePlanningListFormatter.h"

#include <gtest/gtest.h>

#include "tests/app/formatters/route/RouteTestKit.h"

namespace {

using routetest::MakePlan;
using routetest::MakeTarget;

class RoutePlanningListTest : public routetest::RouteKitTest {
protected:
    struct Row {
        std::string first;
        std::string second;
        int grayed;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> Rows() {
        RoutePlanningRowList rows;
        formatter.GetEntries(rows);
        std::vector<Row> out;
        for (auto row = rows.Begin(); row.IsValid(); row.Next()) {
            out.push_back({row.Get().firstLine.GetUtf8(), row.Get().secondLine.GetUtf8(), row.Get().grayedOut});
        }
        return out;
    }
    CRoutePlanningListFormatter formatter;
};

TEST_F(RoutePlanningListTest, EmptyPlanGivesTheTwoFixedRowsTheSecondGreyed) {
    UsePlan(MakePlan({}));
    EXPECT_EQ(Rows(), (std::vector<Row>{{"T338", "", 0}, {"T339", "", 1}}));
}

TEST_F(RoutePlanningListTest, TargetsInPlanOrderThenTheClosingRowAndTargetsWithoutLinesLeftOut) {
    auto plan = MakePlan({L"Home", L"", L"Office"});
    plan->targets.push_back(MakeTarget(L"", 2));  // the current position: two lines
    UsePlan(plan);
    EXPECT_EQ(Rows(), (std::vector<Row>{{"Home", "", 0}, {"Office", "", 0}, {"T340", "T341", 0}, {"T44", "", 0}}));
}

TEST_F(RoutePlanningListTest, NonEmptyListThrowsAndStaysAsItWas) {
    UsePlan(MakePlan({L"A"}));
    RoutePlanningRowList rows;
    rows.PushBack(RoutePlanningRow{});
    EXPECT_EQ(ThrownText([&] { formatter.GetEntries(rows); }),
              "CRoutePlanningListFormatter::GetEntries: Got a non-empty list to be filled.\n");
    EXPECT_EQ(rows.GetCount(), 1);
}

}  // namespace
