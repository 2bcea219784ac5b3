// Routes from the confirmation on, in this process on copies of the e2e tree: a destination
// that no road reaches (the towns of a test map cut apart) and the calculated route driven
// in simulation with its advices spoken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/shell/LocalisedText.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/states/StateSupport.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/PositionInfo.h"
#include "navcore/audio/AudioPlayer.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "app/controls/guidance/CNavSchematic.h"
#include "app/controls/map/CNavMap.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIRect.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUITextField.h"
#include "platform/text/TextConvert.h"
#include "tests/app/qelmo/e2e/CutDemoMap.h"
#include "tests/app/qelmo/e2e/DemoProgramRun.h"
#include "tests/app/qelmo/e2e/InProcessProgram.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/WavRecording.h"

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


// ---- The route driven in simulation, its advices spoken ----

constexpr char kWavFile[] = "sound.wav";
constexpr uint32_t kWavHeaderBytes = 44;
constexpr uint32_t kWavFrameBytes = 4;  // S16 stereo
// Speech over the 2 s after an advice is handed over stands well above this; silence is 0.
constexpr double kSpeechRms = 200.0;
constexpr double kSpeechWindowSeconds = 2.0;
constexpr auto kAdviceBound = std::chrono::seconds(60);
constexpr int32_t kSimulationEntry = 217;

// A phrase text as the player got it, with how much sound the WAV file held then (the sink
// writes only what plays, so the advice's sound starts there).
struct Heard {
    std::wstring text;
    bool queued = false;
    size_t wavFrame = 0;
};

std::mutex g_heardLock;
std::vector<Heard> g_heard;

// What the run is to show: the voice's language and whether it can be heard.
struct Voice {
    const char* language = "english";
    bool audible = true;
    bool schematic = false;  // the next manoeuvre's pictogram and distance too
};
Voice g_voice;

size_t WavFramesSoFar() {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(RunPath(kWavFile), error);
    return error || size < kWavHeaderBytes ? 0 : static_cast<size_t>((size - kWavHeaderBytes) / kWavFrameBytes);
}

// The sound names of a phrase text, "[Beep][turn_left][EOF]" -> Beep, turn_left, EOF.
std::vector<std::string> SoundNames(const std::wstring& text) {
    std::vector<std::string> names;
    for (size_t open = text.find(L'['); open != std::wstring::npos; open = text.find(L'[', open + 1)) {
        const size_t close = text.find(L']', open);
        if (close == std::wstring::npos) break;
        names.push_back(Utf8(text.substr(open + 1, close - open - 1)));
    }
    return names;
}

bool IsFrameName(const std::string& name) { return name == "Beep" || name == "EOF"; }

// An advice names a sound besides the beep and the end.
bool IsAdvice(const Heard& heard) {
    for (const std::string& name : SoundNames(heard.text)) {
        if (!IsFrameName(name)) return true;
    }
    return false;
}

std::vector<Heard> Advices() {
    std::lock_guard<std::mutex> guard(g_heardLock);
    std::vector<Heard> advices;
    for (const Heard& heard : g_heard) {
        if (IsAdvice(heard)) advices.push_back(heard);
    }
    return advices;
}

// The sound names the voice's recordings list (data/voice/<language>.txt).
std::set<std::string> VoiceSounds(const std::string& language) {
    std::ifstream in(std::string(testsupport::SourceFolder()) + "/data/voice/" + language + ".txt");
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        names.insert(line.substr(0, line.find('\t')));
    }
    return names;
}

void CheckTheAdvice(const Heard& advice, size_t index) {
    const std::string what = "advice " + std::to_string(index + 1) + " \"" + Utf8(advice.text) + "\"";
    const std::vector<std::string> names = SoundNames(advice.text);
    Expect(!names.empty() && names.back() == "EOF", what + " lacks the end");
    const std::set<std::string> own = VoiceSounds(g_voice.language);
    const std::set<std::string> english = VoiceSounds("english");
    bool ownWord = false;
    for (const std::string& name : names) {
        if (IsFrameName(name)) continue;
        Expect(own.count(name) != 0, what + ": \"" + name + "\" is no sound of the " + g_voice.language + " voice");
        ownWord = ownWord || english.count(name) == 0 || g_voice.language == std::string("english");
    }
    Expect(ownWord, what + " has no word of the " + g_voice.language + " voice's own");
    Expect(advice.queued == g_voice.audible, what + (advice.queued ? " was queued" : " was refused"));
}

void CheckTheSound(const std::vector<Heard>& advices) {
    testsupport::WavRecording wav;
    std::string error;
    if (!testsupport::ReadWavRecording(RunPath(kWavFile), wav, error)) return Expect(false, error);
    for (size_t i = 0; i < advices.size(); ++i) {
        const double rms = wav.Rms(advices[i].wavFrame, wav.FramesOf(kSpeechWindowSeconds));
        if (g_voice.audible) {
            Expect(rms > kSpeechRms, "advice " + std::to_string(i + 1) + " is not heard: RMS " + std::to_string(rms));
        }
    }
    if (!g_voice.audible) Expect(wav.Rms(0, wav.Frames()) == 0.0, "the run without a voice archive was heard");
}

// The route overlay's colour (classes 1001 and 1002 of the day styles, data/map/styles).
constexpr uint32_t kRouteDay = 0x3050e0;
constexpr int32_t kColourTolerance = 12;  // the screen holds 5 or 6 bits per channel
// The route drawn on the map in its overlay colour: a line of a few streets, at least.
constexpr int32_t kRoutePixels = 300;
// The next manoeuvre's schematics: the main one and the secondary one, where the
// pictogram and its distance text stand.
constexpr int32_t kSchematics[] = {174, 175};
constexpr int32_t kScreenWidth = 480;
constexpr int32_t kScreenHeight = 272;
constexpr int32_t kSchematicsLeft = 356;
// The schematic's route arrow in the demo tree's schematic route colour.
constexpr uint32_t kSchematicRoute = 0xFF8000;
constexpr int32_t kArrowPixels = 100;

int32_t PixelsOf(const kit::LoadedImage& frame, const testsupport::DialogRect& area, uint32_t colour) {
    return e2e::PixelsNear(frame, area, colour, kColourTolerance);
}

// During guidance: the route in its overlay colour on the map, left of the schematics'
// column.
void CheckTheRouteOnTheMap(CMyDeviceGUI& app) {
    kit::LoadedImage frame;
    if (!CaptureFrame(app, frame)) return;
    const int32_t route = PixelsOf(frame, {0, 0, kSchematicsLeft, kScreenHeight}, kRouteDay);
    Expect(route >= kRoutePixels, "the map shows " + std::to_string(route) + " pixels of the route's colour");
}

// A schematic that shows a pictogram (more than its background's colour) and a distance.
void CheckTheSchematic(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    CNavSchematic* schematic = nullptr;
    const bool shown = PassUntil(app, appManager, [&] {
        for (int32_t id : kSchematics) {
            auto* candidate = dynamic_cast<CNavSchematic*>(FindInRoot(id));
            if (candidate != nullptr && !candidate->IsInvisible() && !LabelOf(candidate->GetLabel()).empty()) {
                schematic = candidate;
                return true;
            }
        }
        return false;
    });
    if (!shown) return Expect(false, "no schematic with a distance shows; shown: " + VisibleTexts(CGUI::GetInstance()));
    const std::string distance = LabelOf(schematic->GetLabel());
    Expect(distance.find_first_of("0123456789") != std::string::npos && distance.find('m') != std::string::npos,
           "the schematic's text \"" + distance + "\" is no distance");
    kit::LoadedImage frame;
    if (!CaptureFrame(app, frame)) return;
    // The rectangle is in 16.16 fixed point.
    const CGUIRect rect = schematic->GetSchematicRect();
    const testsupport::DialogRect area{static_cast<double>(std::max(rect.GetX1() >> 16, 0)),
                                       static_cast<double>(std::max(rect.GetY1() >> 16, 0)),
                                       static_cast<double>(std::min(rect.GetX2() >> 16, kScreenWidth)),
                                       static_cast<double>(std::min(rect.GetY2() >> 16, kScreenHeight))};
    const int32_t arrow = PixelsOf(frame, area, kSchematicRoute);
    Expect(arrow >= kArrowPixels, "the schematic shows no arrow: " + std::to_string(arrow) + " pixels of its colour");
}

// The simulated car moves along the route under guidance while nothing is queued or heard
// (without a voice no advice reaches the player).
void ExpectSilentGuidance(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    quor::IntfPtr<IGPSManager> gps = RariDidCoreImpl::GetInstance()->GetGPSManager(false);
    if (!gps) return Expect(false, "no GPS manager");
    PositionInfo start;
    gps->GetCurrentPosition(start);
    const bool moved = PassUntil(app, appManager, [&] {
        PositionInfo now;
        gps->GetCurrentPosition(now);
        return now.latitude != start.latitude || now.longitude != start.longitude;
    });
    Expect(moved, "the simulated car does not move" + GpsState());
    static_cast<void>(PassUntil(app, appManager, [] { return false; }, std::chrono::seconds(10)));
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    Expect(controller->Core().IsGuidanceActive(), "guidance ended without a voice");
    {
        std::lock_guard<std::mutex> guard(g_heardLock);
        for (const Heard& heard : g_heard) Expect(!heard.queued, "\"" + Utf8(heard.text) + "\" was queued");
    }
    CheckTheSound({});
}

// Birkenfeld from the park log in Lindenau by the confirmation's simulation entry: the route
// is calculated and driven, and its first two advices are handed to the player in the
// voice's language and, with the archive there, heard in the WAV file.
void DriveAndSpeak(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    AudioPlayer::SetPhraseListenerForTesting([](const std::wstring& text, bool queued) {
        const size_t frame = WavFramesSoFar();
        std::lock_guard<std::mutex> guard(g_heardLock);
        g_heard.push_back(Heard{text, queued, frame});
    });
    struct Unlisten {
        ~Unlisten() { AudioPlayer::SetPhraseListenerForTesting(nullptr); }
    } unlisten;
    if (!OpenTheMapBySimulation(app, appManager, L"Birkenfeld")) return;
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    // The calculation's progress is drawn over the map while it runs.
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    bool calculating = false;
    if (!PassUntil(app, appManager, [&] {
            calculating = calculating || (manager && manager->IsRouteCalculationRunning());
            return dialogstates::HasRoute();
        })) {
        return Expect(false, "no route: status " + std::to_string(controller->GetRouteResultStatus()) + GpsState());
    }
    Expect(calculating, "the route came without a calculation on the map screen");
    // The map options' simulation entry: its check passes for this short route, the
    // simulation starts and the map leaves the calculate-route mode for guidance.
    auto* simulate = dynamic_cast<CGUIButton*>(FindInRoot(kSimulationEntry));
    if (simulate == nullptr) return Expect(false, "no simulation entry 217");
    Press(simulate);
    if (!PassUntil(app, appManager, [&] { return controller->IsSimulationRunning(); })) {
        return Expect(false, "the route simulation did not start" + GpsState());
    }
    if (!g_voice.audible) return ExpectSilentGuidance(app, appManager);
    if (!PassUntil(app, appManager, [] { return Advices().size() >= 2; }, kAdviceBound)) {
        std::lock_guard<std::mutex> guard(g_heardLock);
        std::string heard;
        for (const Heard& h : g_heard) heard += " \"" + Utf8(h.text) + "\"";
        auto* player = dynamic_cast<AudioPlayer*>(RariDidCoreImpl::GetInstance()->GetAudioPlayer().Get());
        return Expect(false, "fewer than two advices spoken:" + heard + "; guidance " +
                                 (controller->Core().IsGuidanceActive() ? "on" : "off") + ", simulation " +
                                 (controller->Core().IsSimulationRunning() ? "on" : "off") + ", player archive \"" +
                                 (player ? Utf8(player->GetArchivePath()) : std::string("(no player)")) + "\"" + GpsState());
    }
    const std::vector<Heard> advices = Advices();
    // The second advice's sound plays out (or the window passes) before the check.
    const size_t heardTo = advices[1].wavFrame + static_cast<size_t>(kSpeechWindowSeconds * 44100);
    static_cast<void>(PassUntil(app, appManager, [&] { return WavFramesSoFar() >= heardTo; }, std::chrono::seconds(10)));
    CheckTheRouteOnTheMap(app);
    if (g_voice.schematic) CheckTheSchematic(app, appManager);
    for (size_t i = 0; i < 2; ++i) CheckTheAdvice(advices[i], i);
    CheckTheSound({advices[0], advices[1]});
    auto* player = dynamic_cast<AudioPlayer*>(RariDidCoreImpl::GetInstance()->GetAudioPlayer().Get());
    if (g_voice.audible) {
        const std::string archive = player ? Utf8(player->GetArchivePath()) : std::string();
        const std::string expected = std::string(g_voice.language) + "_sound.sfs";
        Expect(archive.size() >= expected.size() && archive.compare(archive.size() - expected.size(), expected.size(), expected) == 0,
               "the player plays from \"" + archive + "\", not " + expected);
    }
}

// The calculate-route panel's start button takes the calculated route into guidance: the
// map leaves the calculate-route mode for the navigation view.
constexpr int32_t kPanelStart = 499;
constexpr int32_t kMapControl = 159;

void StartTheCalculatedRoute(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    if (!OpenTheMapBySimulation(app, appManager, L"Birkenfeld")) return;
    auto* map = dynamic_cast<CNavMap*>(FindInRoot(kMapControl));
    if (map == nullptr) return Expect(false, "no map control 159");
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    if (!PassUntil(app, appManager, [&] {
            return dialogstates::HasRoute() && manager && !manager->IsRouteCalculationRunning() &&
                   map->GetMapMode() == CNavMap::kCalculateRouteMode;
        })) {
        return Expect(false, "no calculated route in the calculate-route mode: map mode " +
                                 std::to_string(map->GetMapMode()) + GpsState());
    }
    auto* start = dynamic_cast<CGUIButton*>(FindInRoot(kPanelStart));
    if (start == nullptr) return Expect(false, "no start button 499");
    Press(start);
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    Expect(PassUntil(app, appManager,
                     [&] { return map->GetMapMode() == CNavMap::kNavigationView && controller->Core().IsGuidanceActive(); }),
           "the start button did not guide: map mode " + std::to_string(map->GetMapMode()) + ", guidance " +
               (controller->Core().IsGuidanceActive() ? "on" : "off"));
    Expect(dialogstates::HasRoute(), "the route went with the start");
}

void PutLanguage(e2e::DemoProgramRun& program, int language) {
    ASSERT_TRUE(program.ReplaceInFile("Qelmo/Settings/UserSettingsLanguage.default", "<Language>", "<Language>",
                                      std::to_string(language), "<"));
}

int DriveWith(const Voice& voice, std::function<void(e2e::DemoProgramRun&)> prepare,
              std::vector<std::string> allowedErrors = {}) {
    g_voice = voice;
    RunSetup setup;
    setup.profile = "demo";
    setup.wavFile = kWavFile;
    setup.prepare = std::move(prepare);
    setup.checkErrors = true;
    setup.allowedErrors = std::move(allowedErrors);
    return RunAndCheck(&DriveAndSpeak, setup);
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

TEST_F(E2eRouteInProcess, TheSimulatedRouteSpeaksItsFirstAdvicesInEnglishAndTheyAreHeard) {
    EXPECT_EXIT(std::exit(DriveWith(Voice{"english", true}, nullptr)), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eRouteInProcess, DuringGuidanceASchematicShowsTheNextManoeuvresPictogramAndDistance) {
    EXPECT_EXIT(std::exit(DriveWith(Voice{"english", true, true}, nullptr)), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eRouteInProcess, TheCalculateRoutePanelsStartButtonGuidesAlongTheCalculatedRoute) {
    RunSetup setup;
    setup.profile = "demo";
    setup.checkErrors = true;
    EXPECT_EXIT(std::exit(RunAndCheck(&StartTheCalculatedRoute, setup)), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eRouteInProcess, WithLanguage2TheAdvicesAreTheGermanVoicesPhrases) {
    EXPECT_EXIT(std::exit(DriveWith(Voice{"german", true}, [](e2e::DemoProgramRun& program) { PutLanguage(program, 2); })),
                ::testing::ExitedWithCode(0), "");
}

// Without the voice archives guidance goes on silently: the car moves under guidance,
// nothing plays, and the start-up's note of the missing archive is the only error.
TEST_F(E2eRouteInProcess, WithoutTheVoiceArchivesGuidanceRunsSilently) {
    auto removeVoices = [](e2e::DemoProgramRun& program) {
        for (const char* archive : {"Qelmo/sound/english_sound.sfs", "Qelmo/sound/german_sound.sfs"}) {
            std::filesystem::remove(program.LinuxPath(archive));
        }
    };
    EXPECT_EXIT(std::exit(DriveWith(Voice{"english", false}, removeVoices, {"no voice archive in"})),
                ::testing::ExitedWithCode(0), "");
}

}  // namespace route_e2e
