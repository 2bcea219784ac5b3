// Demo mode in this process, on a copy of the e2e tree (the demo starts after 5 s idle):
// the idle main menu opens the demo dialog, whose intro runs with the map dialog hidden in
// its container; a tap asks whether to leave, "Continue" goes on, "Leave" returns to the menu.
// Also the message box frame with a message longer than its text area, and the destination
// confirmation of a chosen destination.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/controls/commands/CNavOpenRollMenuCommand.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "app/controls/device/CZorvatDemoControl.h"
#include "app/controls/fields/CNavTextFieldAutoFontSize.h"
#include "app/controls/map/CNavMap.h"
#include "app/dialogs/commands/CMessageBoxRequester.h"
#include "app/dialogs/commands/CZorvatHandleConfirmationOptionsCmd.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "app/shell/states/CDialogStateStack.h"
#include "app/shell/states/StateSupport.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/geo/GeoDistance.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "engine/routing/position/PositionInfo.h"
#include "navcore/audio/AudioPlayer.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "platform/text/TextConvert.h"
#include "tests/app/qelmo/e2e/InProcessProgram.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SourceTree.h"

namespace demo_e2e {

using namespace inprocess;

constexpr int32_t kDemoDialog = 87;
constexpr int32_t kDemoContainer = 1018;
constexpr int32_t kDemoControl = 1019;
constexpr int32_t kMapRoot = 149;
constexpr int32_t kMapControl = 159;
constexpr char kQuestion[] = "Leave the demo?";  // text 844
constexpr char kContinueLabel[] = "No";         // text 127, the left button
constexpr char kLeaveLabel[] = "Yes";           // text 126, the right button

void DriveTheDemo(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kMainMenu; })) {
        return Expect(false, "the main menu did not open");
    }
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kDemoDialog && FindInRoot(kDemoControl); })) {
        return Expect(false, "the idle menu did not open the demo dialog");
    }
    auto* container = dynamic_cast<CGUICompositeObject*>(FindInRoot(kDemoContainer));
    if (container == nullptr) return Expect(false, "no demo container 1018");
    // Entering moves the map dialog's root into the container, hidden during the intro.
    if (!PassUntil(app, appManager, [&] { return container->GetObjectByID(kMapRoot) != nullptr; })) {
        return Expect(false, "the map dialog's root 149 is not in the container");
    }
    CGUIObject* map = container->GetObjectByID(kMapRoot);
    // A map dialog without its map control (the placeholder) stops the entry before the hiding.
    if (container->GetObjectByID(kMapControl) != nullptr) {
        Expect(map->IsInvisible(), "the map dialog's root is visible in the intro");
    }
    auto* control = dynamic_cast<CZorvatDemoControl*>(FindInRoot(kDemoControl));
    if (control == nullptr) return Expect(false, "no demo control 1019");

    // A tap on the intro asks; "Continue" closes the box and the intro goes on.
    Press(control);
    if (!PassUntil(app, appManager, [] { return MessageBoxButton(kQuestion, kContinueLabel) != nullptr; })) {
        return Expect(false, "the tap did not ask whether to leave");
    }
    Expect(MessageBoxButton(kQuestion, kLeaveLabel) != nullptr, "the question has no leave button");
    Press(MessageBoxButton(kQuestion, kContinueLabel));
    Expect(PassUntil(app, appManager, [] { return FindField(CGUI::GetInstance(), kQuestion) == nullptr; }),
           "the question stayed after Continue");
    Expect(CurrentDialog() == kDemoDialog, "Continue left the demo");

    // Asked again, "Leave" returns to the menu.
    Press(control);
    if (!PassUntil(app, appManager, [] { return MessageBoxButton(kQuestion, kLeaveLabel) != nullptr; })) {
        return Expect(false, "the second tap did not ask");
    }
    Press(MessageBoxButton(kQuestion, kLeaveLabel));
    Expect(PassUntil(app, appManager, [] { return CurrentDialog() == kMainMenu && !FindInRoot(kDemoControl); }),
           "Leave did not return to the main menu");
}

// A message far longer than the frame's text area: the field's last line ends in "...", and
// the lines stay inside the field, which stays inside the frame.
void ShowALongMessage(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kMainMenu; })) {
        return Expect(false, "the main menu did not open");
    }
    std::string message;
    for (int i = 0; i < 40; ++i) message += "The route cannot be calculated from here. ";
    CGUICommandHandler::GetInstance()->AddCommand(
        new CMessageBoxRequester(CGUIString(message.c_str()), CGUIString("OK"), nullptr, false));
    CNavTextFieldAutoFontSize* field = nullptr;
    const bool shown = PassUntil(app, appManager, [&] {
        field = dynamic_cast<CNavTextFieldAutoFontSize*>(FindField(CGUI::GetInstance(), message));
        return field != nullptr;
    });
    if (!shown) return Expect(false, "the long message was not shown");
    CGUIText* label = field->GetLabel();
    Expect(label->IsTruncated(), "the long message was not cut");
    std::string last;
    for (auto line = label->GetLines().Begin(); line.IsValid(); line.Next()) last = line.Get().GetUtf8();
    Expect(last.size() >= 3 && last.compare(last.size() - 3, 3, "...") == 0, "the last line \"" + last + "\" lacks \"...\"");
    Expect(label->GetLines().GetCount() * label->GetLineHeight() <= field->GetHeight(), "the lines overrun the field");
    auto* frame = field->GetParent();
    Expect(frame != nullptr && field->GetAbsoluteY() >= frame->GetAbsoluteY() &&
               field->GetAbsoluteBottom() <= frame->GetAbsoluteBottom() && field->GetAbsXPos() >= frame->GetAbsXPos() &&
               field->GetAbsXPosREdge() <= frame->GetAbsXPosREdge(),
           "the message field leaves the frame");
}

// A town confirmed from the destination entry's start button
// (trigger 504): a town has no name of its own, so the address shows it (as the index holds
// it, in capitals) and the name field is hidden; the status panels in the dialog, the start button
// navigates, the options button opens the menu of a plan without a route.
void ConfirmADestination(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    constexpr int32_t kEntryStart = 504;
    if (!ConfirmTown(app, appManager, L"Lindenau")) return;
    auto label = [](int32_t id) {
        auto* field = dynamic_cast<CGUITextField*>(FindInRoot(id));
        return field ? LabelOf(field->GetLabel()) : std::string("(none)");
    };
    const bool shown = PassUntil(app, appManager, [&] {
        return CurrentDialog() == kConfirmation && label(577).find("LINDENAU") != std::string::npos;
    });
    if (!shown) {
        return Expect(false, "the confirmation shows \"" + label(576) + "\", \"" + label(577) + "\" in dialog " +
                                 std::to_string(CurrentDialog()));
    }
    auto* root = dynamic_cast<CGUICompositeObject*>(FindInRoot(563));
    if (root == nullptr) return Expect(false, "no confirmation root 563");
    for (int32_t panel : {19143, 19063}) {
        Expect(root->GetObjectByID(panel) != nullptr, "status panel " + std::to_string(panel) + " not in 563");
    }
    Expect(FindInRoot(576) != nullptr && FindInRoot(576)->IsInvisible(), "the empty name shows");
    Expect(FindInRoot(564) != nullptr && FindInRoot(564)->IsInvisible(), "the point-of-interest extras show");
    auto* start = dynamic_cast<CGUIButton*>(FindInRoot(kEntryStart));
    auto* navigate = start ? dynamic_cast<CZorvatHandleConfirmationOptionsCmd*>(start->GetCommand()) : nullptr;
    Expect(navigate != nullptr && navigate->GetOption() == 8, "the start button does not navigate");
    auto* options = dynamic_cast<CGUIButton*>(FindInRoot(22));
    auto* open = options ? dynamic_cast<CNavOpenRollMenuCommand*>(options->GetCommand()) : nullptr;
    Expect(open != nullptr && open->GetRollMenuId() == 580,
           "the options button opens " + std::to_string(open ? open->GetRollMenuId() : -1) + ", not 580");
}

std::string CommandOf(CGUIObject* object) {
    auto* button = dynamic_cast<CGUIButton*>(object);
    if (button == nullptr) return "(no button)";
    return button->GetCommand() ? typeid(*button->GetCommand()).name() : "(no command)";
}

int32_t MapModeOf(CGUIObject* object) {
    auto* map = dynamic_cast<CNavMap*>(object);
    return map ? map->GetMapMode() : -1;
}

// Then the route is calculated and driven in simulation on the map screen.
void SimulateTheRoute(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    if (!OpenTheMapBySimulation(app, appManager, L"Birkenfeld")) return;
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    Expect(PassUntil(app, appManager, [] { return dialogstates::HasRoute(); }),
           "no route was calculated: plan " + std::to_string(dialogstates::RoutePlanTargetCount()) + ", simulation flag " +
               std::to_string(controller->IsSimulationRunning()) + ", pending map command " +
               (CNavLibMapInterface::GetInstance().GetPendingCommand() ? "yes" : "no") + ", map mode " +
               std::to_string(MapModeOf(FindInRoot(kMapControl))) + ", leave button 155 " + CommandOf(FindInRoot(155)) +
               ", shown: " + VisibleTexts(CGUI::GetInstance()) +
               GpsState());
    Expect(PassUntil(app, appManager, [&] { return controller->Core().IsSimulationRunning(); }),
           "the route simulation does not run");
}

void ReachTheMapBySimulation(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    static_cast<void>(OpenTheMapBySimulation(app, appManager, L"Birkenfeld"));
}

// The "home" line of data/demo/demo.txt: town, street and number.
std::vector<std::string> DemoHomeAddress() {
    std::ifstream in(testsupport::SourceFile("data/demo/demo.txt"));
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        if (fields.size() == 4 && fields[0] == "home") return {fields[1], fields[2], fields[3]};
    }
    return {};
}

// The index spells names in capitals, umlauts too.
std::wstring IndexSpelling(const std::string& utf8) {
    std::wstring name = platform::Utf8ToWide(utf8);
    for (wchar_t& c : name) {
        if ((c >= L'a' && c <= L'z') || c == L'\u00E4' || c == L'\u00F6' || c == L'\u00FC') c = static_cast<wchar_t>(c - 32);
    }
    return name;
}

constexpr int kHouseNumberKind = 16;

// Once the menu is there, the start-up has loaded the navigation data: the home target of
// the user settings is the demo user's home address: its street and town, and its house
// number unless it was stored on the street.
void CheckTheHomeTarget(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kMainMenu; })) {
        return Expect(false, "the main menu does not open");
    }
    const std::vector<std::string> address = DemoHomeAddress();
    Expect(address.size() == 3, "data/demo/demo.txt has no home line");
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    ITargetPtr home;
    if (!controller || !controller->GetHomeTarget(home) || !home || address.size() != 3) {
        return Expect(false, "the controller has no home target");
    }
    const GeoResultPtr result = home->GetSearchResult(false);
    const GeoResultPtr street = GeoResult::FindAncestor(result, GeoResult::kStreet);
    const GeoResultPtr town = GeoResult::FindAncestor(result, 6);
    Expect(street && street->GetName() == IndexSpelling(address[1]), "the home target is not on " + address[1]);
    Expect(town && town->GetName() == IndexSpelling(address[0]), "the home target is not in " + address[0]);
    // The house number above the address point (the street itself while numbers had no point),
    // within 30 m of where the region's manifest puts the address.
    if (result && result->GetKind() != GeoResult::kStreet) {
        const GeoResultPtr number = GeoResult::FindAncestor(result, kHouseNumberKind);
        Expect(number && number->GetName() == platform::Utf8ToWide(address[2]), "the home target is not number " + address[2]);
        std::ifstream manifest(std::string(testsupport::BuildFolder()) + "/region/region.manifest");
        const std::string row = "address\t" + address[0] + "\t" + address[1] + "\t" + address[2] + "\t";
        double lat = 0.0, lon = 0.0;
        for (std::string line; std::getline(manifest, line);) {
            if (line.rfind(row, 0) == 0) std::sscanf(line.c_str() + row.size(), "%lf\t%lf", &lat, &lon);
        }
        GeoPoint at;
        Expect(lat != 0.0 && home->GetPosition(&at) && GeoDistance(at.x, at.y, lon, lat) <= 30.0,
               "the home target is not within 30 m of the manifest's address");
    }
}


// The fixes of a GPS log ("$GPGGA,time,ddmm.mmmm,N,dddmm.mmmm,E,..."), as degrees.
std::vector<GeoPoint> LogFixes(const std::string& path) {
    std::ifstream in(path);
    std::vector<GeoPoint> fixes;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("$GPGGA,", 0) != 0) continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, ',');) fields.push_back(field);
        if (fields.size() < 6 || fields[2].empty() || fields[4].empty()) continue;
        const double lat = std::stod(fields[2].substr(0, 2)) + std::stod(fields[2].substr(2)) / 60.0;
        const double lon = std::stod(fields[4].substr(0, 3)) + std::stod(fields[4].substr(3)) / 60.0;
        fixes.push_back(GeoPoint{static_cast<float>(lon), static_cast<float>(lat)});
    }
    return fixes;
}

PositionInfo CurrentPosition() {
    PositionInfo position;
    if (quor::IntfPtr<IGPSManager> gps = RariDidCoreImpl::GetInstance()->GetGPSManager(false)) gps->GetCurrentPosition(position);
    return position;
}

// Within a few metres of a fix of the log.
bool OnTheLog(const std::vector<GeoPoint>& fixes, const PositionInfo& position) {
    constexpr double kNearMetres = 30.0;
    for (const GeoPoint& fix : fixes) {
        if (GeoDistance(fix.x, fix.y, position.longitude, position.latitude) <= kNearMetres) return true;
    }
    return false;
}

// The demo past its intro: the demo files are there, the drive replays the demo log away
// from the park log's place, the route to the demo destination comes from the replayed
// position with the map dialog shown in the container, and an advice is handed to the voice.
// A tap asks, "Continue" goes on; "Leave" returns to the menu, where the park log plays again.
void DriveTheDemoToAnAdvice(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    std::atomic<int> advices{0};
    AudioPlayer::SetPhraseListenerForTesting([&advices](const std::wstring& text, bool) {
        if (text.find(L"[EOF]") != std::wstring::npos && text != L"[EOF]" && text != L"[Beep][EOF]") ++advices;
    });
    struct Unlisten {
        ~Unlisten() { AudioPlayer::SetPhraseListenerForTesting(nullptr); }
    } unlisten;
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kDemoDialog && FindInRoot(kDemoControl); })) {
        return Expect(false, "the idle menu did not open the demo dialog");
    }
    auto* control = dynamic_cast<CZorvatDemoControl*>(FindInRoot(kDemoControl));
    auto* container = dynamic_cast<CGUICompositeObject*>(FindInRoot(kDemoContainer));
    if (control == nullptr || container == nullptr) return Expect(false, "no demo control 1019 or container 1018");
    const std::vector<GeoPoint> drive = LogFixes(RunPath("Qelmo/Settings/Demo/Drive1.nmea"));
    const std::vector<GeoPoint> park = LogFixes(RunPath("Qelmo/GPS/Park.nmea"));
    if (drive.empty() || park.empty()) return Expect(false, "no fixes in the demo or park log");
    // The demo manager tells the control whether the demo files are there once it has looked.
    bool filesAvailable = false;
    const bool driving = PassUntil(
        app, appManager,
        [&] {
            filesAvailable = filesAvailable || control->IsDriveAfterShow();
            CGUIObject* map = container->GetObjectByID(kMapRoot);
            return map != nullptr && !map->IsInvisible() && dialogstates::HasRoute();
        },
        std::chrono::seconds(90));
    Expect(filesAvailable, "the demo control never found the demo files");
    if (!driving) return Expect(false, "the drive did not start with a route" + GpsState());
    Expect(PassUntil(app, appManager, [&] { return OnTheLog(drive, CurrentPosition()) && !OnTheLog(park, CurrentPosition()); }),
           "the position is not on the demo log" + GpsState());
    Expect(PassUntil(app, appManager, [&] { return advices.load() > 0; }, std::chrono::seconds(60)),
           "no advice spoken in the drive");

    Press(control);
    if (!PassUntil(app, appManager, [] { return MessageBoxButton(kQuestion, kContinueLabel) != nullptr; })) {
        return Expect(false, "the tap did not ask whether to leave");
    }
    Expect(MessageBoxButton(kQuestion, kLeaveLabel) != nullptr, "the question has no leave button");
    Press(MessageBoxButton(kQuestion, kContinueLabel));
    Expect(PassUntil(app, appManager, [] { return FindField(CGUI::GetInstance(), kQuestion) == nullptr; }),
           "the question stayed after Continue");
    Press(control);
    if (!PassUntil(app, appManager, [] { return MessageBoxButton(kQuestion, kLeaveLabel) != nullptr; })) {
        return Expect(false, "the second tap did not ask");
    }
    Press(MessageBoxButton(kQuestion, kLeaveLabel));
    Expect(PassUntil(app, appManager, [] { return CurrentDialog() == kMainMenu && !FindInRoot(kDemoControl); }),
           "Leave did not return to the main menu");
    Expect(PassUntil(app, appManager, [&] { return OnTheLog(park, CurrentPosition()); }),
           "the park log's replay did not restart" + GpsState());
}

class E2eDemoInProcess : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(E2eDemoInProcess, TheIdleMenuStartsTheDemoWhichAsksAndLeavesBackToTheMenu) {
    EXPECT_EXIT(std::exit(RunAndCheck(&DriveTheDemo)), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, TheDemoDrivesTheDemoLogToAnAdviceAndLeavesBackToTheParkLog) {
    EXPECT_EXIT(std::exit(RunAndCheck(&DriveTheDemoToAnAdvice)), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, AMessageLongerThanTheBoxIsCutWithAnEllipsisInsideTheFrame) {
    EXPECT_EXIT(std::exit(RunAndCheck(&ShowALongMessage, "demo")), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, AChosenTownIsConfirmedWithItsAddressStatusPanelsStartAndOptionsButtons) {
    EXPECT_EXIT(std::exit(RunAndCheck(&ConfirmADestination, "demo")), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, TheConfirmationsSimulationEntryKeepsTheParkReplayAndOpensTheMap) {
    EXPECT_EXIT(std::exit(RunAndCheck(&ReachTheMapBySimulation, "demo")), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, TheStartupLoadsTheDemoUsersHomeTarget) {
    EXPECT_EXIT(std::exit(RunAndCheck(&CheckTheHomeTarget, "demo")), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, TheConfirmationsSimulationEntryDrivesTheCalculatedRouteOnTheMap) {
    EXPECT_EXIT(std::exit(RunAndCheck(&SimulateTheRoute, "demo")), ::testing::ExitedWithCode(0), "");
}

}  // namespace demo_e2e
