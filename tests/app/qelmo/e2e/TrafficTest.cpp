// The traffic milestone in this process, on a copy of the demo tree: the car stands on the
// A 96 eastbound west of the Lindenau junction with Birkenfeld as its destination, so the
// route runs along the motorway into the jam that the broadcast replay brings; the traffic
// dialog lists it, its detail avoids it, and the route is calculated anew around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/controls/containers/CNavRollMenu.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/guidance/CNavTMCEntryControl.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/dialogs/search/NameListSearch.h"
#include "app/dialogs/search/PlaceSearch.h"
#include "app/formatters/traffic/TrafficCommands.h"
#include "app/qelmo/UpperLibraries.h"
#include "app/shell/CMyDeviceGUI.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/routing/CStartRouteSimulationCmd.h"
#include "app/shell/states/CDialogStateStack.h"
#include "app/shell/states/StateSupport.h"
#include "engine/routing/component/IAdvice.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/component/RouteAdviceList.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/GPSPositionData.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/tmc/ITMCManager.h"
#include "engine/tmc/TmcManagerTypes.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "navcore/audio/AudioPlayer.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/host/RunHost.h"
#include "platform/kit/KitImageLoader.h"
#include "platform/windows/AppManagerSimulator.h"
#include "platform/windows/Window.h"
#include "search/facade/AddressSearch.h"
#include "tests/app/qelmo/e2e/DemoProgramRun.h"
#include "tests/app/qelmo/e2e/InProcessProgram.h"
#include "tests/support/writers/NmeaLogWriter.h"

namespace traffic_e2e {

using inprocess::CaptureFrame;
using inprocess::CurrentDialog;
using inprocess::Expect;
using inprocess::FindInRoot;
using inprocess::GpsState;
using inprocess::LabelOf;
using inprocess::OpenTheMapBySimulation;
using inprocess::PassUntil;
using inprocess::Press;
using inprocess::RunAndCheck;
using inprocess::RunSetup;
using inprocess::VisibleTexts;
using inprocess::kMapScreen;

constexpr int32_t kTrafficDialog = 12;
constexpr int32_t kTrafficList = 446;
constexpr int32_t kDetailConfirm = 455;
constexpr int32_t kDetailRerouting = 991;
constexpr int32_t kTrafficBack = 23500;
constexpr int32_t kDetailShowInMap = 458;
constexpr int kTrafficLinePixels = 50;  // a line of a few dozen pixels at least
// The traffic dialog's list modes, the route's own (0) first.
constexpr int32_t kListModes[] = {0, 1, 2, 3, 4};

// The demo region (data/region/demo.region): metres east and north of its origin.
constexpr double kOriginLat = 48.1, kOriginLon = 10.0;
constexpr double kMetresPerLat = 111320.0, kMetresPerLon = 74350.0;
constexpr double kMotorwayEastY = 1000.0;  // the eastbound carriageway
constexpr double kStartX = 1500.0;         // west of the Lindenau junction (about x = 2700)

double LatOf(double y) { return kOriginLat + y / kMetresPerLat; }
double LonOf(double x) { return kOriginLon + x / kMetresPerLon; }
double XOf(double lon) { return (lon - kOriginLon) * kMetresPerLon; }
double YOf(double lat) { return (lat - kOriginLat) * kMetresPerLat; }

// Whether the scenario goes on past the traffic list to the detail, the avoidance and the
// recalculated route.
bool g_avoid = true;

std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; text && *text; ++text) out += *text < 0x80 ? static_cast<char>(*text) : '?';
    return out;
}

struct Advice {
    std::string text;
    double x = 0, y = 0;  // metres in the region
};

std::vector<Advice> CurrentAdvices() {
    std::vector<Advice> out;
    quor::IntfPtr<IRouting> routing = RariDidCoreImpl::GetInstance()->GetRouting(false);
    if (!routing) return out;
    std::unique_ptr<RouteAdviceList> list;
    routing->GetCurrentRouteAdviceList(list);
    for (bool valid = list && list->First(); valid; valid = list->Next()) {
        const RouteAdviceEntry& entry = list->Current();
        Advice advice;
        advice.text = Narrow(entry.text.c_str());
        if (entry.advice) {
            GeoPoint at{};
            entry.advice->GetPosition(at);
            advice.x = XOf(at.x);
            advice.y = YOf(at.y);
        }
        out.push_back(advice);
    }
    return out;
}

std::string Describe(const std::vector<Advice>& advices) {
    std::string text;
    for (const Advice& a : advices) {
        text += "  \"" + a.text + "\" at " + std::to_string(static_cast<int>(a.x)) + "," +
                std::to_string(static_cast<int>(a.y)) + "\n";
    }
    return text;
}

// Birkenfeld confirmed and its route simulated from the parked car: the map follows the
// car along the motorway.
bool StartGuidance(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    if (!OpenTheMapBySimulation(app, appManager, L"Birkenfeld")) return false;
    if (!PassUntil(app, appManager, [] { return dialogstates::HasRoute(); })) {
        return Expect(false, "no route was calculated: plan " + std::to_string(dialogstates::RoutePlanTargetCount()) +
                                 ", shown: " + VisibleTexts(CGUI::GetInstance()) + GpsState()),
               false;
    }
    // What the map options' simulation button starts.
    CGUICommandHandler::GetInstance()->AddCommand(new CStartRouteSimulationCmd());
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (!PassUntil(app, appManager, [&] { return controller && controller->IsSimulationRunning(); })) {
        return Expect(false, "the route simulation did not start" + GpsState()), false;
    }
    return true;
}

// The on-route messages the traffic manager holds (list mode 0's mask).
int OnRouteMessages() {
    quor::IntfPtr<ITMCManager> tmc = RariDidCoreImpl::GetInstance()->GetTMCManager(false);
    if (!tmc) return 0;
    TmcEntryIteratorPtr list = tmc->GetMessageList(1);
    return list ? list->GetCount() : 0;
}

std::string TmcState() {
    quor::IntfPtr<ITMCManager> tmc = RariDidCoreImpl::GetInstance()->GetTMCManager(false);
    if (!tmc) return "no traffic manager";
    const TmcStatus status = tmc->GetStatus();
    std::string text = "state " + std::to_string(status.state) + ", count " + std::to_string(status.count);
    for (int mask : {1, 2, 4, 6, 8, 15}) {
        TmcEntryIteratorPtr list = tmc->GetMessageList(mask);
        text += ", mask " + std::to_string(mask) + ": " + (list ? std::to_string(list->GetCount()) : std::string("null"));
    }
    return text;
}

std::string LabelText(CGUIText* text) { return text ? LabelOf(text) : std::string("(none)"); }

// The traffic line's red (the jam's colour) in the frame's map area.
int RedPixels(const kit::LoadedImage& frame) {
    int count = 0;
    for (int32_t y = 30; y < 272 - 40; ++y) {
        for (int32_t x = 0; x < 480; ++x) {
            const uint32_t c = e2e::PixelAt(frame, x, y);
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            if (r >= 0xC0 && g <= 0x50 && b <= 0x50) ++count;
        }
    }
    return count;
}

// The phrases handed to the audio player, in order.
std::mutex g_phrasesLock;
std::vector<std::string> g_phrases;

std::vector<std::string> Phrases() {
    std::lock_guard<std::mutex> guard(g_phrasesLock);
    return g_phrases;
}

// The entry control of the list's row i; null when the row has none.
CNavTMCEntryControl* EntryOfRow(CNavScrollableList* list, int32_t i) {
    auto* row = dynamic_cast<CGUICompositeObject*>(list->GetEntry(i));
    return row ? dynamic_cast<CNavTMCEntryControl*>(row->GetChild(0)) : nullptr;
}

bool IsTheJam(CNavTMCEntryControl* entry) {
    const std::string stretch = entry ? LabelText(entry->GetThirdLabel()) : std::string();
    return stretch == "Lindenau - Birkenfeld" || stretch == "Birkenfeld - Lindenau";
}

// The jam's row in the traffic dialog opened in one list mode; null when that mode lists none.
CNavTMCEntryControl* JamRowInListMode(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager, int32_t mode) {
    CGUICommandHandler::GetInstance()->AddCommand(new CSetTMCListModeCmd(mode));
    CGUICommandHandler::GetInstance()->AddCommand(new ZorvatSwitchDialogCommand(kMapScreen, kTrafficDialog, 0, nullptr, true));
    CNavTMCEntryControl* found = nullptr;
    PassUntil(app, appManager, [&] {
        auto* list = dynamic_cast<CNavScrollableList*>(FindInRoot(kTrafficList));
        if (CurrentDialog() != kTrafficDialog || list == nullptr) return false;
        for (int32_t i = 0; i < list->GetNumberOfEntries() && found == nullptr; ++i) {
            CNavTMCEntryControl* entry = EntryOfRow(list, i);
            if (IsTheJam(entry)) found = entry;
        }
        return found != nullptr;
    }, std::chrono::seconds(5));
    if (found == nullptr) {
        Press(dynamic_cast<CGUIButton*>(FindInRoot(kTrafficBack)));
        PassUntil(app, appManager, [] { return CurrentDialog() == kMapScreen; });
    }
    return found;
}

// The jam shown on the map from its detail: the red pixels of the frame, -1 when it could not
// be shown.
int ShowTheJamOnTheMap(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    CNavTMCEntryControl* entry = nullptr;
    for (int32_t mode : kListModes) {
        if ((entry = JamRowInListMode(app, appManager, mode)) != nullptr) break;
    }
    if (entry == nullptr) return Expect(false, "no list mode lists the jam: " + TmcState()), -1;
    Press(entry);
    CGUIButton* show = nullptr;
    if (!PassUntil(app, appManager, [&] {
            show = dynamic_cast<CGUIButton*>(FindInRoot(kDetailShowInMap));
            return show != nullptr && !show->IsInvisible() && FindInRoot(kDetailConfirm) != nullptr;
        })) {
        return Expect(false, "the jam's detail did not open again: shown " + VisibleTexts(CGUI::GetInstance())), -1;
    }
    // Once the popup has opened.
    PassUntil(app, appManager, [] { return false; }, std::chrono::seconds(1));
    Press(show);
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kMapScreen; })) {
        return Expect(false, "'show in map' did not open the map: dialog " + std::to_string(CurrentDialog()) +
                                 (show->IsDisabled() ? ", the button is disabled" : "") + ", shown " +
                                 VisibleTexts(CGUI::GetInstance())),
               -1;
    }
    PassUntil(app, appManager, [] { return false; }, std::chrono::seconds(3));
    kit::LoadedImage frame;
    return CaptureFrame(app, frame) ? RedPixels(frame) : -1;
}

void AvoidTheJam(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    AudioPlayer::SetPhraseListenerForTesting([](const std::wstring& text, bool) {
        std::lock_guard<std::mutex> guard(g_phrasesLock);
        g_phrases.push_back(Narrow(text.c_str()));
    });
    struct Unlisten {
        ~Unlisten() { AudioPlayer::SetPhraseListenerForTesting(nullptr); }
    } unlisten;
    if (!StartGuidance(app, appManager)) return;
    std::vector<Advice> advices;
    PassUntil(app, appManager, [&] { return !(advices = CurrentAdvices()).empty(); });
    // Along the motorway to the Birkenfeld junction (x about 8950), through the jam's stretch.
    if (advices.empty() || advices.front().x < 8500) {
        return Expect(false, "the route does not follow the motorway to Birkenfeld:\n" + Describe(advices));
    }

    // The broadcast replay brings the jam about 20 s after the start.
    if (!PassUntil(app, appManager, [] { return OnRouteMessages() > 0; }, std::chrono::seconds(90))) {
        return Expect(false, "no traffic message reached the route: " + TmcState());
    }
    // Asked first, the jam on the route is announced.
    const auto announced = [] {
        for (const std::string& phrase : Phrases()) {
            if (phrase.rfind("[TMCOnRoute]", 0) == 0) return true;
        }
        return false;
    };
    if (g_avoid && !PassUntil(app, appManager, announced, std::chrono::seconds(5))) {
        std::string heard;
        for (const std::string& phrase : Phrases()) heard += " \"" + phrase + "\"";
        Expect(false, "the jam on the route was not announced; heard:" + heard);
    }

    // The traffic dialog, as the map screen's traffic switch opens it.
    CGUICommandHandler::GetInstance()->AddCommand(new ZorvatSwitchDialogCommand(kMapScreen, kTrafficDialog, 0, nullptr, true));
    CNavScrollableList* list = nullptr;
    if (!PassUntil(app, appManager, [&] {
            list = dynamic_cast<CNavScrollableList*>(FindInRoot(kTrafficList));
            return CurrentDialog() == kTrafficDialog && list != nullptr && list->GetNumberOfEntries() > 0;
        })) {
        return Expect(false, "the traffic dialog lists nothing: dialog " + std::to_string(CurrentDialog()) +
                                 ", shown: " + VisibleTexts(CGUI::GetInstance()));
    }
    CNavTMCEntryControl* entry = EntryOfRow(list, 0);
    if (entry == nullptr) return Expect(false, "the first row has no entry control");
    const std::string texts = LabelText(entry->GetLabel()) + " | " + LabelText(entry->GetSecondLabel()) + " | " +
                              LabelText(entry->GetThirdLabel()) + " | " + LabelText(entry->GetFourthText());
    Expect(IsTheJam(entry), "the first row shows " + texts);
    Expect(LabelText(entry->GetFourthText()) == "A 96", "the first row's road is not the A 96: " + texts);
    Expect(!entry->GetEventImages().empty() && entry->GetEventImages().front() != 0,
           "the first row has no sign picture: " + texts);

    if (!g_avoid) return;
    // Its detail, the rerouting choice and the confirmation.
    Press(entry);
    CGUIButton* confirm = nullptr;
    if (!PassUntil(app, appManager, [&] {
            confirm = dynamic_cast<CGUIButton*>(FindInRoot(kDetailConfirm));
            return confirm != nullptr && !confirm->IsInvisible() && FindInRoot(kDetailRerouting) != nullptr;
        })) {
        return Expect(false, "the jam's detail did not open: shown " + VisibleTexts(CGUI::GetInstance()));
    }
    auto* rerouting = dynamic_cast<CGUIButton*>(FindInRoot(kDetailRerouting));
    Press(rerouting);
    PassUntil(app, appManager, [] { return false; }, std::chrono::seconds(1));
    Press(confirm);
    // The choice is applied as the map screen comes back.
    CGUIButton* back = nullptr;
    if (!PassUntil(app, appManager, [&] {
            back = dynamic_cast<CGUIButton*>(FindInRoot(kTrafficBack));
            return CurrentDialog() == kTrafficDialog && back != nullptr && FindInRoot(kDetailConfirm) == nullptr;
        })) {
        return Expect(false, "the detail did not close: shown " + VisibleTexts(CGUI::GetInstance()));
    }
    const size_t heardBefore = Phrases().size();
    Press(back);

    // The route is calculated anew and leaves the motorway at the Lindenau junction (x about 2760).
    const bool rerouted = PassUntil(app, appManager, [&] {
        advices = CurrentAdvices();
        return !advices.empty() && advices.front().x < 3500;
    }, std::chrono::seconds(60));
    Expect(rerouted, "the route was not calculated around the jam:\n" + Describe(advices) + "shown: " +
                         VisibleTexts(CGUI::GetInstance()));
    // On a busy machine the car may have taken the exit before the advices are read, so the
    // new route is judged by where it runs: no manoeuvre on the motorway east of the junction.
    const auto onTheMotorwayPastTheJunction = [](const Advice& a) { return a.x > 3500 && a.y < 1500; };
    if (rerouted) {
        Expect(std::none_of(advices.begin(), advices.end(), onTheMotorwayPastTheJunction),
               "the new route still follows the motorway past the Lindenau junction:\n" + Describe(advices));
    }

    // The calculation's end puts the map back into the navigation view: shown once it is over.
    const CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    if (!PassUntil(app, appManager, [&] { return manager && !manager->IsRouteCalculationRunning(); },
                   std::chrono::seconds(60))) {
        return Expect(false, "the route calculation around the jam does not end");
    }
    // The new route's exit is announced (heard since the choice was applied): the simulation, one sample every 10 m, sped up to five
    // samples a second so that the car reaches the announcement distance within the run.
    if (const quor::IntfPtr<IGPSManager> gps = RariDidCoreImpl::GetInstance()->GetGPSManager(false)) {
        gps->SetReplaySpeed(5.0f);
    }
    const auto leavingAnnounced = [heardBefore] {
        const std::vector<std::string> heard = Phrases();
        for (size_t i = heardBefore; i < heard.size(); ++i) {
            if (heard[i].find("[leave_motorway]") != std::string::npos) return true;
        }
        return false;
    };
    if (!PassUntil(app, appManager, leavingAnnounced, std::chrono::seconds(60))) {
        std::string heard;
        for (const std::string& phrase : Phrases()) heard += " \"" + phrase + "\"";
        Expect(false, "the changed route's advice was not spoken; heard:" + heard);
    }

    // Shown on the map, the jam's line and sign lie on the motorway, which the route no longer covers.
    const int red = ShowTheJamOnTheMap(app, appManager);
    Expect(red > kTrafficLinePixels, "the map frame shows " + std::to_string(red) + " pixels of the traffic line");

}

// The park log of the copied tree: the car stands still on the eastbound carriageway.
void ParkOnTheMotorway(e2e::DemoProgramRun& program) {
    std::vector<testsupport::TrackPoint> track(600);
    for (size_t i = 0; i < track.size(); ++i) {
        track[i].secondsOfDay = 12 * 3600.0 + static_cast<double>(i);
        track[i].latitude = LatOf(kMotorwayEastY - 10.0);
        track[i].longitude = LonOf(kStartX);
        track[i].speedKmh = 10.0;
        track[i].course = 90.0;
    }
    std::ofstream log(program.LinuxPath("Qelmo/GPS/Park.nmea"), std::ios::binary | std::ios::trunc);
    log << testsupport::NmeaLogWriter().Write(track);
}

void ReplaceInFile(e2e::DemoProgramRun& program, const std::string& file, const std::string& section,
                   const std::string& key, const std::string& value, const char* end = "\r\n") {
    if (!program.ReplaceInFile(file, section, key, value, end)) Expect(false, file + " has no " + key);
}

// The simulation drives at a fifth of the speed, so that the jam arrives and is avoided
// before the car reaches the first junction.
void SlowTheSimulation(e2e::DemoProgramRun& program) {
    ReplaceInFile(program, "Qelmo/spgps.ini", "[Default Simulation]", "Speed=", "0.200000");
}

// The routing page's traffic option set to ask first: the jam stays on the route until its
// detail avoids it (recalculating at once would leave the detail nothing to change).
void AskBeforeRecalculating(e2e::DemoProgramRun& program) {
    ReplaceInFile(program, "Qelmo/Settings/UserSettings.default", "<TMC>", "<AutoRecalculation>", "0", "<");
}

// A child process of its own (the program's singletons stay), on the demo tree with the car
// parked on the motorway and the simulation slowed; nothing may be logged as an error.
int RunTraffic() {
    RunSetup setup;
    setup.profile = "demo";
    setup.prepare = [](e2e::DemoProgramRun& program) {
        ParkOnTheMotorway(program);
        SlowTheSimulation(program);
        if (g_avoid) AskBeforeRecalculating(program);
    };
    setup.checkErrors = true;
    return RunAndCheck(&AvoidTheJam, setup);
}

class E2eTraffic : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(E2eTraffic, TheJamOnTheRouteIsListedFirstWithItsSignStretchAndRoad) {
    g_avoid = false;
    EXPECT_EXIT(std::exit(RunTraffic()), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eTraffic, TheJamIsAvoidedFromItsDetailAndTheRouteLeavesTheMotorwayBeforeIt) {
    g_avoid = true;
    EXPECT_EXIT(std::exit(RunTraffic()), ::testing::ExitedWithCode(0), "");
}

}  // namespace traffic_e2e
