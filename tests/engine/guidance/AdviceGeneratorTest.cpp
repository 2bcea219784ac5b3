#include <gtest/gtest.h>

#include <iostream>

#include "engine/guidance/advisor/AdviceGenerator.h"
#include "engine/guidance/analyser/TurnGeometry.h"
#include "tests/engine/guidance/AdvisorFixture.h"

namespace {

using namespace advisortest;
using testsupport::RouteFixture;

class AdviceGeneratorTest : public AdvisorTest {
protected:
    // Straight, a T-junction to the left, a roundabout (third exit), a highway exit, a
    // junction complex, a right turn and the destination.
    RouteFixture FixtureRoute() {
        RoutePen pen(map_);
        const uint32_t ring = RouteItemBits::RoundAbout;
        const uint32_t plural = RouteItemBits::PluralJunction;
        pen.Item(1, 0, 400)
            .Item(2, 0, 300)
            .Item(3, -90, 300, 0, 1050, {90})
            .Item(4, 0, 300)
            .Item(5, 0, 40, ring, 1050, {-60})
            .Item(6, 60, 40, ring, 1050, {60})
            .Item(7, 60, 40, ring, 1050, {60})
            .Item(8, 60, 300, 0, 1050, {{-90, 1050, ring}})
            .Item(9, 0, 500, 0, 1010)
            .Item(10, 0, 500, 0, 1010)
            .Item(11, 20, 600, RouteItemBits::SlipRoad, 1040, {{0, 1010}})
            .Item(12, 0, 40, plural, 1040, {-90})
            .Item(13, 90, 5, 0, 1040, {0})
            .Item(14, 0, 600, 0, 1040)
            .Item(15, 0, 300, 0, 1040)
            .Item(16, 90, 300, 0, 1050, {-90})
            .Item(17, 0, 300)
            .Item(18, 0, 300)
            .Item(19, 0, 200);
        return pen.Build();
    }
};

TEST_F(AdviceGeneratorTest, Explore) {
    WriteRules();
    WriteData();
    const RouteFixture route = FixtureRoute();
    ManoeuvreAnalyser a;
    CountryRules rules;
    rules.SetMapDatabase(map_.Map());
    GuidanceTextMap props = testsupport::AnalyserSectorSettings();
    rules.SetProperties(props);
    a.LoadSettings(rules);
    a.SetRoute(route.Result());
    for (int i = 0; i < 19; ++i) {
        const std::wstring m = a.AnalyseJunction(*route.Iterator(i)->Current());
        std::wcout << i << L" " << m;
        for (const wchar_t* c : {L"Relative_Direction_Of_TS", L"More_Than_4Exits", L"TS_Is_Part_Of_Roundabout",
                                 L"Absolute_Direction_Of_TS_Is_StraightAhead", L"Kind_Of_Approaching_Destination",
                                 L"DestSide", L"Bifurcation", L"Kind_Of_TS", L"ForkType"}) {
            const std::wstring v = a.GetConditionValue(c);
            if (!v.empty()) std::wcout << L" " << c << L"=" << v;
        }
        std::wcout << std::endl;
    }
    {
        auto drive = Make(route);
        for (int i = 0; i < 19; ++i) {
            const int len = route.Iterator(i)->Current()->length;
            for (int m = 0; m < len; m += 15) {
                const auto list = drive->CreateAdvices(On(route, i, m), route.Iterator(i), 0);
                const auto advices = All(list);
                if (m == 0) std::wcout << L"  item " << i << L" list=" << (list ? 1 : 0) << L" n=" << advices.size() << L" store=" << drive->Store().Count() << (advices.empty() ? L"" : std::wstring(L" leg=") + std::to_wstring(advices[0]->GetLegDistance())) << std::endl;
                if (!advices.empty() && advices[0]->GetSpokenText()[0] != 0) {
                    std::wcout << L"item " << i << L" at " << m << L": " << advices[0]->GetSpokenText()
                               << L" leg=" << advices[0]->GetLegDistance() << L" code=" << advices[0]->GetManoeuvreCode()
                               << std::endl;
                }
            }
        }
    }
    auto g = Make(route, Mode(3));
    for (const IAdvicePtr& adv : All(g->GetRouteAdvices())) {
        std::wcout << adv->GetManoeuvreCode() << L" " << adv->GetSpokenText() << L" | " << adv->GetDisplayText()
                   << L" leg=" << adv->GetLegDistance() << std::endl;
    }
    for (int i = 0; i < g->Store().Count(); ++i) {
        AdviceRecord r;
        (void)g->Store().GetAt(i, r);
        std::wcout << r.manoeuvre.elementId << L"->" << r.manoeuvre.nextElementId << L" " << r.text.decision.str()
                   << L" key=" << r.phraseKey << L" st=" << r.text.streetType.str() << L" pics=" << r.manoeuvre.pictograms.size() << std::endl;
    }
}

}  // namespace
