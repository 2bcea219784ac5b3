// The advisor with the built rule set, over the drawn route of the advisor's own tests
// (a T-junction, a roundabout, a motorway exit, a turn and the destination).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/guidance/AdvisorFixture.h"
#include "tests/support/BuildPaths.h"
#include "tools/guidance/GuidanceBuilder.h"

namespace {

class GuidanceAdvisorTest : public advisortest::AdvisorTest {
protected:
    void UseBuiltRules() {
        guidancetool::GuidanceBuilder builder(testsupport::GuidanceDataFolder());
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
             L"[rechts_abbiegen]", L"[rechts_abbiegen]", L"[Ziel_rechts]"}},
        {1, {L"[turn_left]", L"[roundabout] [take_exit_3]", L"[leave_motorway]", L"[turn_right]", L"[turn_right]",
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

// Driving the route in 25 m steps: every spoken stage text is filled from the English table.
TEST_F(GuidanceAdvisorTest, SpokenStagesAreFilledWhileDriving) {
    UseBuiltRules();
    const testsupport::RouteFixture route = FixtureRoute();
    ZiduvavParams english;
    english.language = 1;
    auto g = Make(route, english);
    ASSERT_TRUE(g->HasData());
    std::vector<std::wstring> spoken;
    constexpr int kFixtureItems = 19;
    for (int item = 0; item < kFixtureItems; ++item) {
        const int32_t length = route.Iterator(item)->Current()->length;
        for (int metres = 0; metres < length; metres += 25) {
            for (const IAdvicePtr& a : All(g->CreateAdvices(On(route, item, metres), route.Iterator(item), 0))) {
                const std::wstring text = a->GetSpokenText() ? a->GetSpokenText() : L"";
                if (!text.empty() && (spoken.empty() || spoken.back() != text)) spoken.push_back(text);
            }
        }
    }
    std::vector<std::wstring> last;
    for (const std::wstring& text : spoken) {
        EXPECT_EQ(text.find_first_of(L"<#"), std::wstring::npos) << std::string(text.begin(), text.end());
        if (text.rfind(L"[now] ", 0) == 0) last.push_back(text);
    }
    const std::vector<std::wstring> expected = {
        L"[now] [turn_left]",   L"[now] [roundabout] [take_exit_3]", L"[now] [leave_motorway]",
        L"[now] [turn_right]", L"[now] [turn_right]",               L"[now] [destination_on_right]",
    };
    EXPECT_EQ(last, expected);
}

}  // namespace
