#include <string>

#include "app/formatters/target/CTargetActionFormatter.h"
#include "tests/app/formatters/route/RouteTestKit.h"

namespace {

class TargetActionFormatterTest : public routetest::RouteKitTest {
protected:
    CTargetActionFormatter formatter;
};

TEST_F(TargetActionFormatterTest, KindAndTextFollowTheRouteAndTheLinesTheMapTarget) {
    CTargetActionData data;
    data.line2 = CGUIString("old");
    engine.mapTarget = routetest::MakeTarget(L"On the map");
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.kind, 0);
    EXPECT_EQ(data.actionTextId, 765);
    EXPECT_EQ(std::string(data.line1.GetUtf8()), "On the map");
    EXPECT_EQ(std::string(data.line2.GetUtf8()), "");

    engine.routingImpl->active = true;
    engine.mapTarget = nullptr;
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.kind, 1);
    EXPECT_EQ(data.actionTextId, 768);
    EXPECT_EQ(std::string(data.line1.GetUtf8()), "");

    FormatterRecord other;
    EXPECT_FALSE(formatter.GetData(other));
}

}  // namespace
