/*
 * Runs the startup command against fakes and checks what it asks of the navigation core, the
 * backlight, the controller and the command queue. Each test describes settings as XML fragments,
 * and Run starts the controller over them, queues the command and drives the queue until it is
 * done. The command gets its core from a factory, and every fake core writes into one State owned
 * by the fixture, so the calls can still be read after the command is gone. Call order matters in
 * the first test; the later ones vary one group of settings or map files at a time.
 */
#include "app/shell/CApplyStartupSettingsCmd.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/shell/IStartupCore.h"
#include "engine/guidance/speech/CAutoVolumeTable.h"
#include "engine/routing/position/GpsModeConfig.h"
#include "gui/framework/CGUIResourceManager.h"
#include "libs/hwabstraction/DeviceSound.h"
#include "platform/audio/DeviceVolume.h"
#include "platform/drivers/BacklightDriver.h"
#include "platform/drivers/DeviceInfoDriver.h"
#include "platform/files/File.h"
#include "tests/app/shell/CommandLog.h"
#include "tests/app/shell/controller/ControllerFixture.h"
#include "tests/app/shell/map/FakeMapCore.h"
#include "tests/support/gui/ErrorCapture.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace {

// Cuts each wide character down to one char, which is enough for the plain ASCII paths used in
// these tests.
std::string StartupNarrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Every call by name in order; answers from the public fields.
class FakeStartupCore final : public IStartupCore {
public:
    // Kept apart from the fake because the command receives the fake as a unique_ptr. A test sets
    // the answers here before Run and reads the record here afterwards.
    struct State {
        std::vector<std::string> calls;
        bool mapLoaded = false;
        std::wstring currentMap;
        std::vector<std::wstring> candidates;
        // A path without an entry counts as "fail", because the lookup then yields an empty
        // string.
        std::map<std::wstring, std::string> openResults;  // "ok", "fail" or "throw"
        int mapKind = 0;
        int32_t station = 0x1234;
        int32_t frequency = 915;
        std::vector<int16_t> volumeSteps;
        GpsModeConfig gps;
        // Set by Run once the controller has started; while it is null, listenersBeforeMaps stays
        // false.
        FakeCoreAccess* controllerCore = nullptr;
        bool listenersBeforeMaps = false;
        std::wstring configuredMap;
        std::wstring voiceFolder;
    };

    explicit FakeStartupCore(State& state) : s_(state) {}

    // The comma operator logs the call and then yields true, so opening the core succeeds in every
    // test.
    bool Open() override { return Log("Open"), true; }
    void SubscribeCardRemoval(CNavAppController&) override { Log("SubscribeCardRemoval"); }
    void SubscribeSettingsToTraffic() override { Log("SubscribeSettingsToTraffic"); }
    int GetMapKind() override { return s_.mapKind; }
    bool IsMapLoaded() override {
        // Looks at the controller's core at the very moment the command asks about maps, which
        // shows whether the listener was added before that. A later call overwrites the earlier
        // result.
        s_.listenersBeforeMaps = s_.controllerCore != nullptr && s_.controllerCore->Called("AddListener(1)");
        return s_.mapLoaded;
    }
    std::wstring GetCurrentMapPath() override { return s_.currentMap; }
    std::vector<std::wstring> GetMapCandidates() override { return s_.candidates; }
    bool OpenMapSet(const std::wstring& path) override {
        // Logged before the outcome is decided, so an attempt that throws is still counted.
        Log("OpenMapSet(" + StartupNarrow(path) + ")");
        const std::string result = s_.openResults[path];
        if (result == "throw") throw std::runtime_error("damaged map");
        // From here on GetCurrentMapPath answers with the opened map, as the landmark file path,
        // which follows the map's folder, requires.
        if (result == "ok") s_.currentMap = path;
        return result == "ok";
    }
    std::wstring GetApplicationFolder() override { return L"\\App\\"; }
    void SetPoiCategoryFile(const wchar_t* path) override {
        // A null path is recorded as "none", which tells "no category file" apart from an empty
        // path.
        Log("SetPoiCategoryFile(" + (path != nullptr ? StartupNarrow(path) : std::string("none")) + ")");
    }
    void SetSpeedDependentVolume(bool on) override { Log("SetSpeedDependentVolume(" + std::to_string(on) + ")"); }
    void SetVolumeTable(const CAutoVolumeTable& table) override {
        Log("SetVolumeTable");
        // Only the speeds are kept, in table order; the reductions that go with them are not
        // recorded.
        for (const CAutoVolumeStep& step : table.Steps()) s_.volumeSteps.push_back(step.speed);
    }
    void SetVolume(int percent) override { Log("SetVolume(" + std::to_string(percent) + ")"); }
    void ApplySpeedVolume(int speed) override { Log("ApplySpeedVolume(" + std::to_string(speed) + ")"); }
    void SetMute(bool on) override { Log("SetMute(" + std::to_string(on) + ")"); }
    void SetDistanceUnit(int unit) override { Log("SetDistanceUnit(" + std::to_string(unit) + ")"); }
    void SetGpsConfiguration(const GpsModeConfig& config) override {
        Log("SetGpsConfiguration");
        s_.gps = config;
    }
    void StartGpsReplay(const std::wstring& file) override { Log("StartGpsReplay(" + StartupNarrow(file) + ")"); }
    void StartTmcReplay(const std::wstring& file) override { Log("StartTmcReplay(" + StartupNarrow(file) + ")"); }
    void GetTunerStatus(int32_t& stationId, int32_t& frequency) override {
        // The default station 0x1234 turns up again as 4660, and the frequency as 915, in the
        // tuner commands of the radio scan test.
        stationId = s_.station;
        frequency = s_.frequency;
    }
    void ControlTuner(int32_t command, int32_t flag, int32_t value) override {
        Log("ControlTuner(" + std::to_string(command) + "," + std::to_string(flag) + "," + std::to_string(value) + ")");
    }
    void SetLandmarkFile(const std::wstring& path) override { Log("SetLandmarkFile(" + StartupNarrow(path) + ")"); }
    std::wstring GetConfiguredMapFile() override { return s_.configuredMap; }
    std::wstring GetVoiceFolder() override { return s_.voiceFolder; }

private:
    void Log(const std::string& call) { s_.calls.push_back(call); }
    State& s_;
};

class StartupSettingsTest : public DeviceFixture, protected ControllerHarness {
protected:
    void SetUp() override {
        mapCore = std::make_shared<maptest::FakeMapCore>();
        CMapControlManager::SetCore(mapCore);
        CGUIResourceManager::CreateInstance();
        // A new fake is made for each command, but all of them refer to the same State. That is
        // why a test that runs several commands has to clear or replace it between rounds.
        CApplyStartupSettingsCmd::SetCoreFactory([this] { return std::make_unique<FakeStartupCore>(core); });
        // These slots are filled with commands that only note their class name in queued, so no
        // real display or idle code runs.
        for (auto* slot : {&upper::updateDayNightModeCmd, &upper::setDemoIdleTimeCmd}) {
            slot->Fill(
                [this, slot]() -> CGUICommand* { return new testsupport::LoggedCmd(queued, slot->ClassName()); });
        }
        upper::setMenuAnimationPropertyCmd.Fill([this](bool on) -> CGUICommand* {
            return new testsupport::LoggedCmd(queued, "CSetMenuAnimationPropertyCmd(" + std::to_string(on) + ")");
        });
        // Writes into the core's call list instead of a list of its own, so that its place among
        // the core calls can be checked too.
        upper::searchManagerConnect.Fill([this] { core.calls.push_back("SearchManagerConnect"); });
    }
    void TearDown() override {
        // The controller goes first, while the hooks are still in place. The slots and factories
        // are global and capture this fixture, so leaving one filled would hand the next test a
        // dangling pointer.
        Stop();
        for (auto* slot : {&upper::updateDayNightModeCmd, &upper::setDemoIdleTimeCmd}) slot->Clear();
        upper::setMenuAnimationPropertyCmd.Clear();
        upper::searchManagerConnect.Clear();
        CApplyStartupSettingsCmd::SetCoreFactory(nullptr);
        CGUIResourceManager::DeleteInstance();
        CMapControlManager::SetCore(nullptr);
    }

    // Starts the controller over the settings and runs the command to its end.
    void Run(const SettingsDocumentBodies& bodies) {
        Start(Root(), bodies);
        // The controller's fake core exists only after Start, and it must be known before the
        // command asks about maps.
        core.controllerCore = fake;
        command = new CApplyStartupSettingsCmd();
        // The handler has the command from here on; the member is kept so that a test can look for
        // that address in the queues.
        ASSERT_TRUE(CGUICommandHandler::GetInstance()->AddCommand(command));
        ASSERT_TRUE(testsupport::RunCommandQueue());
    }
    bool Called(const std::string& call) const {
        // Compares the whole text, arguments included, so "SetVolume" alone would not match
        // "SetVolume(100)".
        for (const std::string& made : core.calls) {
            if (made == call) return true;
        }
        return false;
    }
    std::vector<uint32_t> BacklightCodes() const {
        std::vector<uint32_t> codes;
        // The cast is needed because Backlight() is not a const member; the calls are only read.
        for (const auto& call : const_cast<StartupSettingsTest*>(this)->Backlight().Calls()) codes.push_back(call.code);
        return codes;
    }

    FakeStartupCore::State core;
    std::shared_ptr<maptest::FakeMapCore> mapCore;
    std::vector<std::string> queued;
    CGUICommand* command = nullptr;
    testsupport::ErrorCapture errors;
};

TEST_F(StartupSettingsTest, BringsTheNavigationSideUpInOrderAndRemovesItself) {
    // With a map already loaded the command has no reason to open one, so no OpenMapSet appears in
    // the expected calls.
    core.mapLoaded = true;
    core.currentMap = L"\\Card\\Maps\\Europe.map";
    Run({.user = "<TMC><AutoStartSimulation>tmc.txt</AutoStartSimulation></TMC>"
                 "<GPS><AutoStartSimulation>gps.nmea</AutoStartSimulation></GPS><MenueAnmiation>1</MenueAnmiation>"
                 "<Sound><DelayedVoice>1</DelayedVoice></Sound>"});

    // The images of the first dialogs are requested once each.
    CGUIResourceManager& resources = *CGUIResourceManager::GetInstance();
    // Exactly 1 rules out both a forgotten request and a doubled one. Image 84 is the
    // counter-check that its neighbour 83 did not pull it in.
    for (int32_t id : {83, 519, 188, 686, 265}) EXPECT_EQ(resources.GetImageUseCount(id), 1) << id;
    EXPECT_EQ(resources.GetImageUseCount(84), 0);

    EXPECT_EQ(core.calls,
              (std::vector<std::string>{
                  "SubscribeCardRemoval", "Open", "SetPoiCategoryFile(none)", "SubscribeSettingsToTraffic",
                  "SearchManagerConnect", "SetSpeedDependentVolume(0)", "SetVolume(100)", "ApplySpeedVolume(0)",
                  "SetMute(0)", "SetDistanceUnit(0)", "SetLandmarkFile(\\Card\\Maps\\Landmarks.sfs)",
                  "StartGpsReplay(\\Qelmo\\gps.nmea)", "StartTmcReplay(\\Qelmo\\tmc.txt)", "ControlTuner(81,1,-1)"}));
    EXPECT_TRUE(core.listenersBeforeMaps);
    EXPECT_TRUE(controller->IsDelayedVoice());
    EXPECT_EQ(mapCore->connects, 1);
    EXPECT_TRUE(controller->IsMapUsable());
    // -1 means that candidates were not counted, since a map was loaded; a search that finds
    // nothing gives 0 instead.
    EXPECT_EQ(controller->GetMapCandidateCount(), -1);
    // The path of the loaded map is also written back to the user settings.
    EXPECT_EQ(Setting(SettingsStore::kUserSettings, L"/Settings/Map/CurrentMap"), L"\\Card\\Maps\\Europe.map");
    EXPECT_EQ(queued, (std::vector<std::string>{"CUpdateDayNightModeCmd", "CSetMenuAnimationPropertyCmd(1)",
                                                "CSetDemoIdleTimeCmd"}));
    // The pointer serves only as a key for the lookup and is not dereferenced by the test, since
    // the finished command may be gone.
    EXPECT_EQ(CGUICommandHandler::GetInstance()->FindQueue(command), CGUICommandHandler::Queue::None);
}

TEST_F(StartupSettingsTest, KindOneMapsGetTheUsCategoryFile) {
    // The default kind 0 yields "none" in the first test; kind 1 yields the application folder
    // plus poi_US.cat.
    core.mapKind = 1;
    Run({});
    EXPECT_TRUE(Called("SetPoiCategoryFile(\\App\\poi_US.cat)"));
}

// codes lists the expected driver calls in order. An empty brightness means that the driver must
// never have been given one.
struct BrightnessCase {
    unsigned deviceType;
    int mode;
    std::vector<uint32_t> codes;
    std::optional<uint32_t> brightness;
};

class StartupBrightnessTest : public StartupSettingsTest, public ::testing::WithParamInterface<BrightnessCase> {};

TEST_P(StartupBrightnessTest, DrivesTheBacklightByTheMode) {
    const BrightnessCase& c = GetParam();
    // Must precede Run, because the device type decides which backlight calls the command makes.
    UseProfile(platform::DeviceProfile::Make(c.deviceType, 0));
    Run({.user = "<Display><BrightnessDay>6</BrightnessDay><BrightnessNight>2</BrightnessNight><Brightness>" +
                 std::to_string(c.mode) + "</Brightness></Display>"});
    EXPECT_EQ(BacklightCodes(), c.codes);
    const auto calls = Backlight().Calls();
    // An assertion, not an expectation, because the next lines index the first two calls.
    ASSERT_GE(calls.size(), 2u);
    // The driver takes a four-byte integer with the low byte first, so day level 6 arrives as 6,
    // 0, 0, 0 and night level 2 as 2, 0, 0, 0.
    EXPECT_EQ(calls[0].input, (std::vector<uint8_t>{6, 0, 0, 0}));
    EXPECT_EQ(calls[1].input, (std::vector<uint8_t>{2, 0, 0, 0}));
    // Where a third call exists it sets the mode: 1 for brightness mode 2, and 0 for modes 0 and
    // 1.
    if (c.codes.size() > 2) {
        EXPECT_EQ(calls[2].input, (std::vector<uint8_t>{c.mode == 2 ? uint8_t{1} : uint8_t{0}, 0, 0, 0}));
    }
    EXPECT_EQ(Backlight().Brightness(), c.brightness);
    if (c.brightness) {
        EXPECT_EQ(Backlight().Fade(), 100u);
    }
}

using platform::kBacklightSetBrightness;
using platform::kBacklightSetDayLevel;
using platform::kBacklightSetMode;
using platform::kBacklightSetNightLevel;
// Day and night levels are sent in every case. Mode 2 sets no brightness itself, and on device
// type 3 it sends no mode call either. Mode 0 applies the day level and mode 1 the night level:
// levels 6 and 2 become 60 and 20, ten times the setting.
INSTANTIATE_TEST_SUITE_P(
    Modes, StartupBrightnessTest,
    ::testing::Values(
        BrightnessCase{3, 2, {kBacklightSetDayLevel, kBacklightSetNightLevel}, std::nullopt},
        BrightnessCase{2, 2, {kBacklightSetDayLevel, kBacklightSetNightLevel, kBacklightSetMode}, std::nullopt},
        BrightnessCase{
            2, 0, {kBacklightSetDayLevel, kBacklightSetNightLevel, kBacklightSetMode, kBacklightSetBrightness}, 60u},
        BrightnessCase{
            3, 1, {kBacklightSetDayLevel, kBacklightSetNightLevel, kBacklightSetMode, kBacklightSetBrightness}, 20u}));

TEST_F(StartupSettingsTest, WithoutTheBacklightDriverOnlyTheBrightnessIsSkipped) {
    // Makes the driver impossible to open, so no call can reach it. The volume call and the last
    // queued command then show that the rest of the startup still ran to its end.
    Backlight().SetOpenFails(true);
    Run({.user = "<Display><Brightness>0</Brightness></Display>"});
    EXPECT_TRUE(Backlight().Calls().empty());
    EXPECT_TRUE(Called("SetVolume(100)"));
    EXPECT_EQ(queued.back(), "CSetDemoIdleTimeCmd");
}

struct VolumeCase {
    const char* user;
    const char* application;
    std::vector<std::string> calls;
    unsigned deviceVolume;
    std::vector<int16_t> steps;
};

class StartupVolumeTest : public StartupSettingsTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(StartupVolumeTest, SpeedDependentVolumeCapsTheVolume) {
    const VolumeCase& c = GetParam();
    Run({.application = c.application, .user = c.user});
    std::vector<std::string> sound;
    // rfind with position 0 is a prefix test. "SetVolume" also lets SetVolumeTable through, while
    // ApplySpeedVolume begins differently and is left out.
    for (const std::string& call : core.calls) {
        if (call.rfind("SetSpeed", 0) == 0 || call.rfind("SetVolume", 0) == 0) sound.push_back(call);
    }
    EXPECT_EQ(sound, c.calls);
    EXPECT_EQ(core.volumeSteps, c.steps);
    // The level is read before the test sets the expected percentage itself. Comparing the two
    // readings avoids spelling out how a percentage maps to a device level.
    const uint16_t level = platform::GetDeviceVolume();
    ASSERT_TRUE(SetVolume(c.deviceVolume));
    EXPECT_EQ(level, platform::GetDeviceVolume());
}

// In the first case the user setting 3 picks the application table with ID 3. Its speeds 90 and 50
// arrive in written order, and the volume drops from 80 to 60. With setting 0 no table is handed
// over and 80 stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Volumes, StartupVolumeTest,
    ::testing::Values(VolumeCase{"<Sound><SpeedDependent>3</SpeedDependent><Volume>80</Volume></Sound>",
                                 "<Sound><SpeedDependent ID=\"3\">90-20,50-10</SpeedDependent></Sound>",
                                 {"SetSpeedDependentVolume(1)", "SetVolumeTable", "SetVolume(60)"},
                                 60,
                                 {90, 50}},
                      VolumeCase{"<Sound><SpeedDependent>0</SpeedDependent><Volume>80</Volume></Sound>",
                                 "",
                                 {"SetSpeedDependentVolume(0)", "SetVolume(80)"},
                                 80,
                                 {}}));

TEST_F(StartupSettingsTest, TheGpsPortNeedsTypePortAndBaudRate) {
    // Type and baud rate are given but the port is left out, which is enough to suppress the whole
    // configuration.
    Run({.user = "<GPS><Type>0</Type><Baudrate>9600</Baudrate></GPS>"});
    EXPECT_FALSE(Called("SetGpsConfiguration"));
}

TEST_F(StartupSettingsTest, TheGpsPortTakesTheSettingsAndAShortenedPrefix) {
    // COMXY has five characters, and only COM fits in front of the terminator; the other values
    // must arrive unchanged.
    Run({.user = "<GPS><Type>2</Type><GPSPort>4</GPSPort><Baudrate>9600</Baudrate><TMCPort>5</TMCPort>"
                 "<DRVPrefix>COMXY</DRVPrefix></GPS>"});
    // Without this stop, a missing call would show up only as a row of mismatches in the untouched
    // default record.
    ASSERT_TRUE(Called("SetGpsConfiguration"));
    EXPECT_EQ(core.gps.mode, 2);
    EXPECT_EQ(core.gps.gpsPort, 4);
    EXPECT_EQ(core.gps.baudRate, 9600);
    EXPECT_EQ(core.gps.tmcPort, 5);
    // The record keeps the prefix terminated within its four characters.
    EXPECT_EQ(std::wstring(core.gps.portPrefix), L"COM");
}

TEST_F(StartupSettingsTest, TheRadioStationScanPicksTheTunerCommand) {
    // Scan 1 passes on the station (4660 is 0x1234) and scan 2 the frequency. Scan 0 passes -1 in
    // that place, and scan 3 sends no tuner command at all.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "ControlTuner(81,1,-1)"}, {1, "ControlTuner(80,1,4660)"}, {2, "ControlTuner(1,0,915)"}, {3, ""}};
    for (const auto& [scan, expected] : cases) {
        // The State outlives each round, so the calls of the previous scan value would otherwise
        // be counted again.
        core.calls.clear();
        Run({.user = "<TMC><RadioStationScan>" + std::to_string(scan) + "</RadioStationScan></TMC>"});
        std::vector<std::string> tuner;
        for (const std::string& call : core.calls) {
            if (call.rfind("ControlTuner", 0) == 0) tuner.push_back(call);
        }
        EXPECT_EQ(tuner, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected}) << scan;
        // Ends this round's controller so that the next Run can start one over new settings.
        Stop();
    }
}

// count is the number of candidates found, not tried; unusable is the path the controller keeps
// when opening fails.
struct MapCase {
    const char* name;
    std::vector<std::wstring> candidates;
    std::map<std::wstring, std::string> results;
    bool usable;
    int32_t count;
    std::wstring unusable;
    bool landmarks;
};

class StartupMapTest : public StartupSettingsTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(StartupMapTest, OpensTheFirstCandidateWhenNoMapIsLoaded) {
    const MapCase& c = GetParam();
    // mapLoaded keeps its default of false, which is what sends the command to the candidates.
    core.candidates = c.candidates;
    core.openResults = c.results;
    Run({});
    EXPECT_EQ(controller->IsMapUsable(), c.usable);
    EXPECT_EQ(controller->GetMapCandidateCount(), c.count);
    EXPECT_EQ(GUIStringToWString(controller->GetUnusableMapName()), c.unusable);
    // The landmark file is expected in the folder of the candidate that opened, and not at all
    // when none did.
    EXPECT_EQ(Called("SetLandmarkFile(\\Maps\\A\\Landmarks.sfs)"), c.landmarks);
    // Only the first candidate is tried.
    int opens = 0;
    for (const std::string& call : core.calls) opens += call.rfind("OpenMapSet", 0) == 0 ? 1 : 0;
    EXPECT_EQ(opens, c.candidates.empty() ? 0 : 1);
}

// A candidate that throws must end up exactly like one that merely fails: the map is unusable and
// its path is kept. In the last case the count is 2 although the second candidate is never opened.
// The names become part of the test names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Candidates, StartupMapTest,
    ::testing::Values(MapCase{"None", {}, {}, false, 0, L"", false},
                      MapCase{"OneUnopenable", {L"\\Maps\\A\\a.map"}, {}, false, 1, L"\\Maps\\A\\a.map", false},
                      MapCase{"OneThatThrows",
                              {L"\\Maps\\A\\a.map"},
                              {{L"\\Maps\\A\\a.map", "throw"}},
                              false,
                              1,
                              L"\\Maps\\A\\a.map",
                              false},
                      MapCase{"TwoFirstOpens",
                              {L"\\Maps\\A\\a.map", L"\\Maps\\B\\b.map"},
                              {{L"\\Maps\\A\\a.map", "ok"}},
                              true,
                              2,
                              L"",
                              true}),
    [](const ::testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

// The archives the program needs are checked once the maps are looked at: each one that is
// missing or cut is named in the log, and the first map and voice archive that fail are kept
// for the root dialog's messages; the map one makes the map unusable.
TEST_F(StartupSettingsTest, ArchivesThatFailTheirCheckAreNamedAndKeptForTheMessages) {
    const std::vector<uint8_t> whole = SfsArchiveWriter().AddFile("a.dat", std::string(70000, 'm')).Build();
    // Lacks the last 100 bytes but begins exactly like the whole archive, so looking at its start
    // alone would not tell them apart.
    const std::vector<uint8_t> cut(whole.begin(), whole.end() - 100);
    struct Case {
        const char* name;
        const wchar_t* map;                // the configured map file
        const std::vector<uint8_t>* data;  // its bytes; null: no file
        const wchar_t* voiceFolder;
        std::vector<std::pair<const wchar_t*, const std::vector<uint8_t>*>> voices;
        bool usable;
        std::wstring unusableMap;
        std::wstring unusableVoice;
        std::string logged;
    };
    // A configured map without an archive, as in "map data folder", passes unchecked. A voice
    // failure leaves the map usable. The voice folder may lack its final backslash: the log shows
    // it completed, while the kept name stays as it was given.
    const Case cases[] = {
        {"whole", L"\\Card\\Maps\\a.map", &whole, L"\\Voice\\", {{L"\\Voice\\en_sound.sfs", &whole}}, true, L"",
         L"", ""},
        {"map cut", L"\\Card\\Maps\\a.map", &cut, L"", {}, false, L"\\Card\\Maps\\a.map", L"",
         "CApplyStartupSettingsCmd: map archive '\\Card\\Maps\\a.map' is damaged or cut.\n"},
        {"map missing", L"\\Card\\Maps\\a.map", nullptr, L"", {}, false, L"\\Card\\Maps\\a.map", L"",
         "CApplyStartupSettingsCmd: map archive '\\Card\\Maps\\a.map' is missing.\n"},
        {"map data folder", L"\\Card\\Data", nullptr, L"", {}, true, L"", L"", ""},
        {"no voice archive", L"", nullptr, L"\\Voice", {}, true, L"", L"\\Voice",
         "CApplyStartupSettingsCmd: no voice archive in '\\Voice\\'.\n"},
        {"voice cut", L"", nullptr, L"\\Voice\\", {{L"\\Voice\\de_waves.sfs", &cut}}, true, L"",
         L"\\Voice\\de_waves.sfs", "CApplyStartupSettingsCmd: voice archive '\\Voice\\de_waves.sfs' is damaged or cut.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the files of the previous case, so "missing" really means missing. The result is
        // ignored because a file may not be there.
        for (const wchar_t* file : {L"\\Card\\Maps\\a.map", L"\\Voice\\en_sound.sfs", L"\\Voice\\de_waves.sfs"}) {
            (void)platform::DeleteFile(file);
        }
        Root().MakeDirectory(L"\\Voice");
        if (c.data != nullptr) Root().WriteFile(c.map, *c.data);
        for (const auto& [path, bytes] : c.voices) Root().WriteFile(path, *bytes);
        // Assigning into core keeps its address, which the factory's fakes refer to, and drops the
        // calls and answers of the previous case.
        core = FakeStartupCore::State{};
        // The map counts as loaded in every case, so only the archive check can make it unusable.
        core.mapLoaded = true;
        core.currentMap = L"\\Card\\Maps\\a.map";
        core.configuredMap = c.map;
        core.voiceFolder = c.voiceFolder;
        errors.Clear();
        Run({});
        EXPECT_EQ(controller->IsMapUsable(), c.usable);
        EXPECT_EQ(GUIStringToWString(controller->GetUnusableMapName()), c.unusableMap);
        EXPECT_EQ(controller->GetUnusableVoiceArchive(), c.unusableVoice);
        std::string archiveErrors;
        // Keeps only the command's own archive messages, so that other errors logged during a run
        // do not disturb the comparison.
        for (const std::string& e : errors.Errors()) {
            if (e.find("CApplyStartupSettingsCmd: ") != std::string::npos) archiveErrors += e;
        }
        EXPECT_EQ(archiveErrors, c.logged);
        Stop();
    }
}

}  // namespace
