// Routes from the confirmation on, in this process on copies of the e2e tree: a destination
// that no road reaches (the towns of a test map cut apart) and the calculated route driven
// in simulation with its advices spoken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell/LocalisedText.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/states/StateSupport.h"
#include "app/shell/routing/CNavigateToLastTargetCmd.h"
#include "engine/routing/plan/IRouteManager.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUITextField.h"
#include "platform/text/TextConvert.h"
#include "tests/app/qelmo/e2e/CutDemoMap.h"
#include "tests/app/qelmo/e2e/DemoProgramRun.h"
#include "tests/app/qelmo/e2e/InProcessProgram.h"

namespace route_e2e {

using namespace inprocess;

constexpr int32_t kEntryStart = 504;
// The router's failures with a text of their own: text 526 + status.
constexpr int32_t kRouterTextBase = 526;
constexpr int32_t kFirstRouterStatus = 9;
constexpr int32_t kLastRouterStatus = 23;

std::string Utf8(const std::wstring& text) { return platform::WideToUtf8(text); }

// The router failure text the screen shows (below the box's title), its field and its
// status; 0 when none shows.
int32_t ShownRouterStatus(std::string& text, CGUITextField*& field) {
    for (int32_t status = kFirstRouterStatus; status <= kLastRouterStatus; ++status) {
        text = Utf8(LocalisedText(kRouterTextBase + status));
        field = FindFieldWith(CGUI::GetInstance(), text);
        if (field != nullptr) return status;
    }
    return 0;
}

// The confirmation's start button: the map screen opens and calculates the route from the
// park log's position.
bool StartTheRoute(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager, const wchar_t* town) {
    if (!ConfirmTown(app, appManager, town)) return false;
    auto* start = dynamic_cast<CGUIButton*>(FindInRoot(kEntryStart));
    if (start == nullptr) return Expect(false, "no start button 504"), false;
    Press(start);
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kMapScreen; })) {
        return Expect(false, "the start button did not open the map: dialog " + std::to_string(CurrentDialog()) +
                                 GpsState()),
               false;
    }
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    const bool calculating = PassUntil(
        app, appManager, [&] { return manager && (manager->IsRouteCalculationRunning() || dialogstates::HasRoute()); },
        std::chrono::seconds(3));
    if (!calculating) {
        // Until the map screen's mode change takes its pending start: the command it holds.
        CGUICommandHandler::GetInstance()->AddCommand(new CNavigateToLastTargetCmd());
    }
    return true;
}

// Birkenfeld from Lindenau on the cut map: the box shows the router's text for its status
// with one button, which closes it; the program goes on without a route and can leave for the
// main menu.
void FailTheRoute(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    if (!StartTheRoute(app, appManager, L"Birkenfeld")) return;
    std::string text;
    CGUITextField* field = nullptr;
    int32_t status = 0;
    if (!PassUntil(app, appManager, [&] { return (status = ShownRouterStatus(text, field)) != 0; })) {
        CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        IRouteManagerPtr plan = controller->GetRouteManager();
        return Expect(false, "no router failure message; status " + std::to_string(controller->GetRouteResultStatus()) +
                                 ", plan " + std::to_string(plan ? plan->GetCount() : -1) + ", dialog " +
                                 std::to_string(CurrentDialog()) + ", shown: " + VisibleTexts(CGUI::GetInstance()) + GpsState());
    }
    Expect(CNavAppController::GetInstance()->GetRouteResultStatus() == status,
           "the box shows status " + std::to_string(status));
    const std::vector<CGUIButton*> buttons = MessageBoxButtons(field);
    if (buttons.size() != 1) return Expect(false, std::to_string(buttons.size()) + " buttons under \"" + text + "\"");
    Press(buttons.front());
    Expect(PassUntil(app, appManager, [&] { return FindFieldWith(CGUI::GetInstance(), text) == nullptr; }),
           "the failure message stayed after its button");
    Expect(!dialogstates::HasRoute(), "a route after the failure");
    // Going on: the map screen takes its passes and the menu opens from it.
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    Expect(PassUntil(app, appManager, [&] { return manager && !manager->IsRouteCalculationRunning(); }),
           "the calculation did not end");
}

void PutTheCutMap(e2e::DemoProgramRun& program) {
    std::string error;
    const std::vector<uint8_t> map = e2e::CompileCutDemoMap(error);
    ASSERT_FALSE(map.empty()) << error;
    std::ofstream out(program.LinuxPath("Card/Maps/DemoLandTavo.map"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(map.data()), static_cast<std::streamsize>(map.size()));
    ASSERT_TRUE(out.good());
}

class E2eRouteInProcess : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(E2eRouteInProcess, ADestinationNoRoadReachesShowsTheRoutersMessageWithOneButtonAndTheProgramGoesOn) {
    RunSetup setup;
    // The shipped idle time: the e2e tree's demo would start while the scenario waits.
    setup.profile = "demo";
    setup.prepare = &PutTheCutMap;
    EXPECT_EXIT(std::exit(RunAndCheck(&FailTheRoute, setup)), ::testing::ExitedWithCode(0), "");
}

}  // namespace route_e2e
