// The advisor with the built rule set, over the drawn route of the advisor's own tests
// (a T-junction, a roundabout, a motorway exit, a turn and the destination).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/guidance/AdvisorFixture.h"
#include "tools/guidance/GuidanceBuilder.h"

namespace {

class GuidanceAdvisorTest : public advisortest::AdvisorTest {
protected:
    void UseBuiltRules() {
        guidancetool::GuidanceBuilder builder(QELMO_GUIDANCE_DATA);
        ASSERT_TRUE(builder.Build()) << builder.Problems().List().front();
        WriteArchive(builder.Files(), L"\\ConfigFiles\\Ziduvav.sfs");
    }
};

// The route description's texts (the static stage), in the route's order.
TEST_F(GuidanceAdvisorTest, DrawnRouteGetsTheManoeuvresOfTheBuiltRulesInBothLanguages) {
    UseBuiltRules();
    const testsupport::RouteFixture route = FixtureRoute();
    struct Case {
        int language;
        std::vector<std::wstring> texts;
    };
    const Case cases[] = {
        {0, {L"[links_abbiegen]", L"[Kreisverkehr] [Ausfahrt_3_nehmen]", L"[Autobahn_verlassen]",
             L"[geradeaus_fahren]", L"[rechts_abbiegen]", L"[Ziel_rechts]"}},
        {1, {L"[turn_left]", L"[roundabout] [take_exit_3]", L"[leave_motorway]", L"[straight_on]", L"[turn_right]",
             L"[destination_on_right]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ZiduvavParams params = Mode(3);
        params.language = c.language;
        auto g = Make(route, params);
        ASSERT_TRUE(g->HasData());
        EXPECT_EQ(Keys(*g), c.texts);
    }
}

}  // namespace
