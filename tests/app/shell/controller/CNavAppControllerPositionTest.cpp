/*
 * Feeds made-up GPS fixes through the controller's position listener and checks what follows: the
 * events raised, the day/night command, the last position inside the map, the device clock and the
 * border display. Feed hands over one fix and then runs the GUI queue, so results show up in the
 * command log, the probe's run counts, the fake core's recorded calls or the settings. The border
 * tests extend the same fixture and mostly settle a country first, because a crossing needs an
 * earlier fix. Two tests feed from a second thread while the queue stays with the test's own
 * thread.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "app/shell/controller/CBorderInfoFillerCmd.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/NavClock.h"
#include "tests/app/shell/controller/FakeGpsPosition.h"
#include "tests/app/shell/controller/FakeCoreAccess.h"
#include "tests/app/shell/controller/ShellDeviceFixture.h"
#include "tests/support/gui/framework/CommandProbe.h"

namespace shelldevicetest {
namespace {

// A POSIX time zone rule: standard time is one hour ahead of UTC, and summer time runs from the
// last Sunday in March to the last Sunday in October. A fix on 1 July is therefore two hours
// ahead.
constexpr const char* kZone = "CET-1CEST,M3.5.0,M10.5.0/3";

class CNavAppControllerPositionTest : public ShellDeviceTest {
protected:
    void SetUp() override {
        ShellDeviceTest::SetUp();
        LoadSettings("<Display><BorderInfo>1</BorderInfo></Display>\n");
        // Both singletons are dropped and the factory is set before GetInstance, so that the
        // controller made below takes its core from this factory.
        CNavAppController::ResetForTesting();
        CMapControlManager::ResetForTesting();
        CNavAppController::SetCoreAccessFactory([this] {
            auto made = std::make_unique<FakeCoreAccess>();
            // The map spans longitude 5 to 15 and latitude 45 to 55, so the fix at 10, 50 used in
            // most tests lies inside it.
            made->mapBounds = GeoRect{5.0f, 45.0f, 15.0f, 55.0f};
            // Ownership goes to the caller with the returned pointer. The raw pointer is kept for
            // setting fields and reading calls; it follows the newest core when the factory runs
            // again, so a copy taken before a reset must not be used after it.
            core = made.get();
            return made;
        });
        controller = CNavAppController::GetInstance();
        ASSERT_TRUE(controller);
        // The slots are filled with commands that write to the log, so tests compare text such as
        // "close 162,0,0" instead of watching real dialogs.
        upper::updateDayNightModeCmd.Fill([this] { return new LoggedCmd(log, "day/night"); });
        upper::navCloseAnimatePopupCommandFor.Fill([this](int32_t popup, int32_t id, int32_t parameter,
                                                          CGUICommand* followUp) {
            return new LoggedCmd(log, "close " + std::to_string(popup) + "," + std::to_string(id) + "," +
                                          std::to_string(parameter) + (followUp ? ",follow-up" : ""));
        });
        for (int event : {CNavAppController::kEventPosition, CNavAppController::kEventGpsReception}) {
            ASSERT_TRUE(controller->RegisterUpdateCommand(event, probe.Make("event " + std::to_string(event))));
        }
        ASSERT_TRUE(RunQueue());
        probe.ClearRunLog();
    }
    void TearDown() override {
        // The fixture lets go of its own reference first, so that it does not keep the controller
        // alive past the reset. The factory captures this fixture and has to be emptied before the
        // fixture goes.
        controller = nullptr;
        CNavAppController::ResetForTesting();
        CNavAppController::SetCoreAccessFactory(nullptr);
        CMapControlManager::ResetForTesting();
        ShellDeviceTest::TearDown();
    }

    // One position through the listener, then the queue.
    void Feed(const FakeGpsPositionPtr& position) {
        controller->OnPositionUpdate(position ? AsPosition(position) : quor::IntfPtr<IGPSPosition>());
        // A failing ASSERT in a helper returns from the helper alone; the calling test goes on
        // with its next line.
        ASSERT_TRUE(RunQueue());
    }
    // The device's clock, GMT or local, in the pattern's form.
    static std::string DeviceTime(bool local, const wchar_t* pattern) {
        CNavTime now;
        EXPECT_TRUE(local ? GetLocalNavTime(now) : GetGMTNavTime(now));
        wchar_t text[32] = {};
        EXPECT_TRUE(now.Format(text, 32, pattern));
        // Each wide character is cut down to a char. That is enough for the digits and punctuation
        // the two patterns below produce.
        return std::string(text, text + wcslen(text));
    }
    static std::string GmtNow() { return DeviceTime(false, L"%d.%m. %H:%M:%S"); }
    static std::string LocalNow() { return DeviceTime(true, L"%H:%M"); }
    static FakeGpsPositionPtr ZonedFix(int16_t hour, int16_t minute, int16_t second) {
        FakeGpsPositionPtr fix = MakeFix(10.0f, 50.0f);
        fix->zone = kZone;
        fix->SetUtc(24, 7, 1, hour, minute, second);
        return fix;
    }
    static std::wstring UserString(const wchar_t* key) {
        std::wstring value;
        static_cast<void>(SettingsStore::GetInstance()->GetString(SettingsStore::kUserSettings, key, value));
        return value;
    }
    // Runs since the registration, which queued each command once.
    // The flash values handed to the POI warner, in order.
    std::vector<bool> Flashes() const {
        std::vector<bool> flashes;
        for (const std::string& call : core->calls) {
            // Searching backwards from position 0 makes this a prefix test. Any argument other
            // than 1 is recorded as false.
            if (call.rfind("EnableWarnings(", 0) == 0) flashes.push_back(call == "EnableWarnings(1)");
        }
        return flashes;
    }
    // The probe's count is not reset by ClearRunLog, so the run from the registration in SetUp is
    // taken off: three counted runs mean two events.
    int Runs(int event) const { return probe.Runs("event " + std::to_string(event)) - 1; }
    float LastLongitude() const {
        // Starts at -1, outside the map's 5 to 15, so a call that wrote nothing could not pass for
        // a stored position.
        float longitude = -1, latitude = -1;
        static_cast<void>(controller->GetLastGpsPosition(longitude, latitude));
        return longitude;
    }
    // A fix in the country with the code and, unless the code is 0, a name.
    static FakeGpsPositionPtr InCountry(int32_t code, const wchar_t* name) {
        FakeGpsPositionPtr fix = MakeFix(10.0f, 50.0f, code);
        // The pointer decides, not the code: a code of 10 with a null name gives a fix that has a
        // country code but no name set here.
        if (name != nullptr) fix->country = name;
        return fix;
    }

    testsupport::CommandProbe probe;
    FakeCoreAccess* core = nullptr;
    CountedPtr<CNavAppController> controller;
};

TEST_F(CNavAppControllerPositionTest, EventOneOnEveryCallEventTwoWhenKindOrFixValueChange) {
    struct Step {
        bool present;
        int kind;
        int16_t quality;
        bool reception;  // event 2 expected
    };
    // The second row brings kind 0 and quality 0 and changes nothing. Then {2, 1} changes both
    // values, its repeat neither, {2, 2} only the quality and {1, 2} only the kind, which makes
    // three reception events. In the last row no position is passed, so its numbers are not used.
    const Step steps[] = {{false, 0, 0, false}, {true, 0, 0, false}, {true, 2, 1, true}, {true, 2, 1, false},
                          {true, 2, 2, true},   {true, 1, 2, true},  {true, 1, 2, false}, {false, 2, 2, false}};
    int expectedReception = 0;
    int call = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(call);
        FakeGpsPositionPtr fix;
        if (step.present) {
            fix = MakeFix(10.0f, 50.0f, 0, step.kind);
            fix->quality = step.quality;
        }
        Feed(fix);
        ++call;
        expectedReception += step.reception ? 1 : 0;
        EXPECT_EQ(Runs(CNavAppController::kEventPosition), call);
        EXPECT_EQ(Runs(CNavAppController::kEventGpsReception), expectedReception);
    }
    // Only fixes become the current position.
    quor::IntfPtr<IGPSPosition> current;
    // The fifth row, kind 2 with quality 2, is still the current position. The two rows of kind 1
    // and the missing position after it did not replace it.
    ASSERT_TRUE(controller->GetCurrentPosition(current));
    EXPECT_EQ(current->GetFixKind(), 2);
    EXPECT_EQ(current->GetFixQuality(), 2);
}

TEST_F(CNavAppControllerPositionTest, MapStyleOnTheFirstFixThenEveryHundredth) {
    struct Case {
        const char* settings;
        bool automatic;
    };
    for (const Case& c : {Case{"", true}, Case{"<Display><Mapstyle>2</Mapstyle></Display>\n", true},
                          Case{"<Display><Mapstyle>1</Mapstyle></Display>\n", false}}) {
        SCOPED_TRACE(c.settings);
        LoadSettings(c.settings);
        // A new controller for each case starts the count of fixes afresh. The settings are loaded
        // before it is made.
        CNavAppController::ResetForTesting();
        controller = CNavAppController::GetInstance();
        log.clear();
        Feed(MakeFix(10.0f, 50.0f, 0, 0));  // no fix: not counted
        Feed(MakeFix(10.0f, 50.0f));
        EXPECT_EQ(log.size(), c.automatic ? 1u : 0u);
        // The first fix has already triggered once. These 99 bring the count to 100 without
        // another command, and the next one, the 101st, triggers again: one hundred fixes after
        // the first.
        for (int i = 0; i < 99; ++i) controller->OnPositionUpdate(AsPosition(MakeFix(10.0f, 50.0f)));
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(log.size(), c.automatic ? 1u : 0u);
        Feed(MakeFix(10.0f, 50.0f));
        EXPECT_EQ(log.size(), c.automatic ? 2u : 0u);
        for (const std::string& entry : log) EXPECT_EQ(entry, "day/night");
    }
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 2);  // the two event commands
}

TEST_F(CNavAppControllerPositionTest, LastGpsPositionInsideTheMapOnlyAndClearedWhenTheSignalIsLost) {
    Feed(MakeFix(5.0f, 50.0f));  // on the west edge
    float longitude = 0, latitude = 0;
    ASSERT_TRUE(controller->GetLastGpsPosition(longitude, latitude));
    EXPECT_EQ(longitude, 5.0f);
    EXPECT_EQ(latitude, 50.0f);
    // The edges belong to the map, so 5.0 and the corner at 15, 55 are stored. Fixes at longitude
    // 15.5 or latitude 44.9 leave the last stored position as it was.
    Feed(MakeFix(15.0f, 55.0f));  // the north-east corner
    EXPECT_EQ(LastLongitude(), 15.0f);
    Feed(MakeFix(15.5f, 50.0f));
    EXPECT_EQ(LastLongitude(), 15.0f);
    Feed(MakeFix(10.0f, 44.9f));
    EXPECT_EQ(LastLongitude(), 15.0f);
    // Event 2 keeps the stored position; event 3 clears it.
    controller->OnGPSEvent(2);
    EXPECT_EQ(LastLongitude(), 15.0f);
    controller->OnGPSEvent(3);
    EXPECT_FALSE(controller->GetLastGpsPosition(longitude, latitude));
    // The failing call also overwrites the caller's variables: they held 5 and 50 from the first
    // read and must now be zero.
    EXPECT_EQ(longitude, 0.0f);
    EXPECT_EQ(latitude, 0.0f);
}

TEST_F(CNavAppControllerPositionTest, FirstZonedFixSetsTheClockAndTheMapUpdateDateOnce) {
    // The clock is compared to the second, so these checks need a device clock that does not run
    // on by itself between two reads.
    const std::string before = GmtNow();
    Feed(MakeFix(10.0f, 50.0f));  // no zone: the clock waits
    EXPECT_EQ(GmtNow(), before);
    EXPECT_FALSE(controller->IsTimeSetFromGps());

    Feed(ZonedFix(15, 30, 0));
    EXPECT_TRUE(controller->IsTimeSetFromGps());
    EXPECT_EQ(GmtNow(), "01.07. 15:30:00");
    // 15:30 UTC on 1 July falls in the zone's summer time, two hours ahead, so the local clock
    // shows 17:30.
    EXPECT_EQ(LocalNow(), "17:30");
    wchar_t expected[128] = {};
    // The expected text is built with serialize, the stored form of the date, so the test does not
    // spell out the format. The year given to the fix as 24 is 2024 here.
    ASSERT_TRUE(CNavTime(2024, 7, 1, 15, 30, 0, 0).serialize(expected, 128));
    // Saved: read back from the files.
    ASSERT_EQ(SettingsStore::GetInstance()->Reload(), SettingsStore::kLoadOk);
    EXPECT_EQ(UserString(CNavAppController::kMapUpdateDateKey), expected);
    int32_t show = 0;
    EXPECT_TRUE(SettingsStore::GetInstance()->GetInt(SettingsStore::kUserSettings,
                                                     CNavAppController::kMapUpdateShowKey, show));
    EXPECT_EQ(show, 1);

    // Within 300 s of GPS time the clock is left; the date stays the first one.
    Feed(ZonedFix(15, 35, 0));
    EXPECT_EQ(GmtNow(), "01.07. 15:30:00");
    // 15:35:00 is exactly 300 s ahead of the clock's 15:30:00 and is still left alone; one second
    // more makes 301 s and sets it.
    Feed(ZonedFix(15, 35, 1));
    EXPECT_EQ(GmtNow(), "01.07. 15:35:01");
    EXPECT_EQ(UserString(CNavAppController::kMapUpdateDateKey), expected);
}

TEST_F(CNavAppControllerPositionTest, AStoredMapUpdateDateIsKept) {
    LoadSettings("<MapUpdateFlag><Date>kept</Date><Show>0</Show></MapUpdateFlag>\n");
    Feed(ZonedFix(15, 30, 0));
    EXPECT_EQ(GmtNow(), "01.07. 15:30:00");
    EXPECT_EQ(UserString(CNavAppController::kMapUpdateDateKey), L"kept");
    // Starts at -1, so the 0 checked below has to come from the settings. It also shows that a
    // stored date keeps the show flag from being set to 1, while the clock is set all the same.
    int32_t show = -1;
    EXPECT_TRUE(SettingsStore::GetInstance()->GetInt(SettingsStore::kUserSettings,
                                                     CNavAppController::kMapUpdateShowKey, show));
    EXPECT_EQ(show, 0);
}

TEST_F(CNavAppControllerPositionTest, SimulationLeavesTheClockUnlessInDeveloperMode) {
    // Set on the core before the first fix, because the controller has to find the simulation
    // running when the fix arrives.
    core->simulationRunning = true;
    const std::string before = GmtNow();
    Feed(ZonedFix(15, 30, 0));
    EXPECT_EQ(GmtNow(), before);
    EXPECT_FALSE(controller->IsTimeSetFromGps());
    EXPECT_EQ(UserString(CNavAppController::kMapUpdateDateKey), L"");
    controller->SetDeveloperMode(true);
    // The same fix again with the simulation still running: only the developer mode differs, so it
    // alone lets the clock be set.
    Feed(ZonedFix(15, 30, 0));
    EXPECT_EQ(GmtNow(), "01.07. 15:30:00");
}

TEST_F(CNavAppControllerPositionTest, ImplausibleDatesLeaveTheClockButTheRestIsHandled) {
    struct Date {
        int16_t month, day, hour, minute, second;
    };
    // Each row takes one field out of its range and keeps the others valid, so every refusal can
    // be traced to a single field.
    const Date bad[] = {{0, 1, 12, 0, 0},  {13, 1, 12, 0, 0}, {7, 0, 12, 0, 0},  {7, 32, 12, 0, 0},
                        {7, 1, 24, 0, 0},  {7, 1, 12, 60, 0}, {7, 1, 12, 0, 61}, {-1, 1, 12, 0, 0}};
    const std::string before = GmtNow();
    float longitude = 5.0f;
    for (const Date& date : bad) {
        SCOPED_TRACE(testing::Message() << date.month << "/" << date.day << " " << date.hour << ":" << date.minute
                                        << ":" << date.second);
        // Each row gets its own longitude, from 6 for the first to 13 for the eighth. All lie
        // inside the map, so finding the new value later shows that the position was taken
        // although the date was refused.
        longitude += 1.0f;
        FakeGpsPositionPtr fix = MakeFix(longitude, 50.0f);
        fix->zone = kZone;
        fix->SetUtc(24, date.month, date.day, date.hour, date.minute, date.second);
        Feed(fix);
        EXPECT_EQ(GmtNow(), before);
        EXPECT_FALSE(controller->IsTimeSetFromGps());
        EXPECT_EQ(LastLongitude(), longitude);
    }
    // The edges of the ranges are dates.
    FakeGpsPositionPtr fix = ZonedFix(23, 59, 59);
    // Replaces the 1 July that ZonedFix put in and keeps its zone. The check uses GMT, so the
    // zone's winter offset plays no part.
    fix->SetUtc(24, 12, 31, 23, 59, 59);
    Feed(fix);
    EXPECT_TRUE(controller->IsTimeSetFromGps());
    EXPECT_EQ(GmtNow(), "31.12. 23:59:59");
}

TEST_F(CNavAppControllerPositionTest, GuiReadsThePositionWhileTheGpsThreadFeedsFixes) {
    constexpr int kFixes = 200;
    std::thread gps([this] {
        // Longitudes cycle through 5 to 14. A lost signal follows the fixes 0, 50, 100 and 150, so
        // the reader may also meet a cleared position.
        for (int i = 0; i < kFixes; ++i) {
            controller->OnPositionUpdate(AsPosition(MakeFix(5.0f + static_cast<float>(i % 10), 50.0f)));
            if (i % 50 == 0) controller->OnGPSEvent(3);
        }
    });
    // Only EXPECT is used until the join: an ASSERT would return early and destroy a thread that
    // can still be joined, which ends the whole program.
    for (int i = 0; i < kFixes; ++i) {
        quor::IntfPtr<IGPSPosition> current;
        if (controller->GetCurrentPosition(current)) {
            EXPECT_EQ(current->GetFixKind(), 2);
        }
        float longitude = 0, latitude = 0;
        static_cast<void>(controller->GetLastGpsPosition(longitude, latitude));
        // Zero is the cleared position; any other value must be one of those fed.
        EXPECT_TRUE(longitude == 0.0f || (longitude >= 5.0f && longitude <= 14.0f));
        Handler().Process();
    }
    gps.join();
    ASSERT_TRUE(RunQueue());
    quor::IntfPtr<IGPSPosition> last;
    ASSERT_TRUE(controller->GetCurrentPosition(last));
    // The last fix has index 199, and 199 % 10 is 9, so the longitude is 14.
    EXPECT_EQ(last->GetData()->longitude, 5.0f + static_cast<float>((kFixes - 1) % 10));
    // How many fixes fall between two runs of the queue depends on thread timing, so only a count
    // above zero can be expected.
    EXPECT_GT(Runs(CNavAppController::kEventPosition), 0);
}

// Border crossings (dialog state 3 or 106, an earlier fix, no demo).
class BorderCrossingTest : public CNavAppControllerPositionTest {
protected:
    void SetUp() override {
        CNavAppControllerPositionTest::SetUp();
        SetCurrentType(3);
        popup = AddObject("O#162(0,0,10,10)");
        // The label starts as "?", so FieldText shows whether anything has written a country into
        // the field.
        field = new CGUITextField(0, 0, 100 << 16, 20 << 16, CGUIString("?"), nullptr, 1117, 0);
        root->AddObject(field);
        // The clock's first-fix work reads the flash setting too; here it is done.
        controller->SetTimeSetFromGps(true);
    }
    // Settles the last country on `code`: a first fix, then one with an earlier fix.
    void Settle(int32_t code, const wchar_t* name) {
        Feed(InCountry(code, name));
        // The first fix has no earlier one and leaves the last country as it was; the second takes
        // the country over.
        Feed(InCountry(code, name));
        ASSERT_EQ(controller->GetLastCountryCode(), code);
        // Whatever settling logged or called is dropped, so a test sees the effects of its own
        // fixes alone.
        log.clear();
        core->calls.clear();
    }
    std::string FieldText() const { return field->GetLabel()->GetTextString().GetUtf8(); }

    CGUIObject* popup = nullptr;
    CGUITextField* field = nullptr;
};

TEST_F(BorderCrossingTest, OnTheMapClosesThePopupAndSwitchesToTheBorderInformation) {
    LoadSettings("<Display><BorderInfo>1</BorderInfo></Display><POIWarner><Flash>1</Flash></POIWarner>\n");
    EXPECT_EQ(controller->GetLastCountryCode(), 0);
    Feed(InCountry(10, L"Aland"));
    EXPECT_EQ(controller->GetLastCountryCode(), 0);  // no earlier fix yet
    Settle(10, L"Aland");
    Feed(InCountry(20, L"Borduria"));
    // The order is part of the check: the popup is closed before the dialog changes from state 3
    // to 106.
    EXPECT_EQ(log, (std::vector<std::string>{"close 162,0,0", SwitchEntry(3, 106, 0, false, true)}));
    EXPECT_EQ(controller->GetLastCountryCode(), 20);
    EXPECT_EQ(Flashes(), std::vector<bool>{true});
    // Staying in the country shows nothing more.
    log.clear();
    Feed(InCountry(20, L"Borduria"));
    EXPECT_TRUE(log.empty());
}

TEST_F(BorderCrossingTest, FixesFromTheGpsThreadShowTheCrossingWhenTheGuiRunsItsQueue) {
    Settle(10, L"Aland");
    std::thread gps([this] { controller->OnPositionUpdate(AsPosition(InCountry(20, L"Borduria"))); });
    // After the join the listener has returned, so an empty log shows that the crossing was only
    // queued on the GPS thread and not carried out there.
    gps.join();
    // Nothing of the GUI was touched until its queue runs.
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(log, (std::vector<std::string>{"close 162,0,0", SwitchEntry(3, 106, 0, false, true)}));
}

TEST_F(BorderCrossingTest, HiddenPopupIsLeftAndTheOpenDialogIsRefreshedInstead) {
    // With the popup hidden there is no close entry, and with state 106 already current there is
    // no switch. The crossing shows only as the new text in the field.
    popup->SetInvisible(true);
    SetCurrentType(106);
    Settle(10, L"Aland");
    Feed(InCountry(20, L"Borduria"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(FieldText(), "Borduria");
    EXPECT_EQ(controller->GetLastCountryCode(), 20);
}

TEST_F(BorderCrossingTest, WithoutBorderInfoTheFirstCountryStays) {
    LoadSettings("<Display><BorderInfo>0</BorderInfo></Display><POIWarner><Flash>1</Flash></POIWarner>\n");
    Settle(10, L"Aland");
    Feed(InCountry(20, L"Borduria"));
    // The last country stays 10, so the fixes in 20 and in 30 both count as abroad and each passes
    // the flash value on once.
    Feed(InCountry(30, L"Carpania"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(controller->GetLastCountryCode(), 10);
    // The flash setting is read again on every fix abroad.
    EXPECT_EQ(Flashes(), (std::vector<bool>{true, true}));
}

TEST_F(BorderCrossingTest, NothingWhileTheDemoRunsTheQuestionIsOpenOrElsewhere) {
    Settle(10, L"Aland");
    // Each block sets one obstacle and removes it before the next. The last country stays 10
    // throughout, so the same fix in country 20 would otherwise be a crossing every time.
    controller->SetDemoRunning(true);
    Feed(InCountry(20, L"Borduria"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(controller->GetLastCountryCode(), 10);
    // While the demo runs, the flash value is not passed on either.
    EXPECT_TRUE(Flashes().empty());
    controller->SetDemoRunning(false);

    controller->SetContinueQuestionOpen(true);
    Feed(InCountry(20, L"Borduria"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(controller->GetLastCountryCode(), 10);
    controller->SetContinueQuestionOpen(false);

    SetCurrentType(11);
    Feed(InCountry(20, L"Borduria"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(controller->GetLastCountryCode(), 10);

}

TEST_F(BorderCrossingTest, TheEarlierFixMustKnowItsCountry) {
    // Code 10 is settled without a name. The fix in 20 then finds an earlier fix with no name and
    // is ignored, while the fix in 30 finds the one from 20, which has a name. The last country
    // therefore goes from 10 straight to 30.
    Settle(10, nullptr);
    Feed(InCountry(20, L"Borduria"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(controller->GetLastCountryCode(), 10);
    Feed(InCountry(30, L"Carpania"));
    EXPECT_EQ(log, (std::vector<std::string>{"close 162,0,0", SwitchEntry(3, 106, 0, false, true)}));
    EXPECT_EQ(controller->GetLastCountryCode(), 30);
}

TEST_F(BorderCrossingTest, BorderInformationTextIsTheCurrentCountry) {
    CBorderInfoFillerCmd* filler = new CBorderInfoFillerCmd();
    ASSERT_TRUE(Handler().AddCommand(filler));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(FieldText(), "?");  // no position yet
    Feed(InCountry(10, L"Aland"));
    // A new command is made for the second run instead of using the first pointer again. The idle
    // count at the end shows that neither filler stays with the handler after it has run.
    ASSERT_TRUE(Handler().AddCommand(new CBorderInfoFillerCmd()));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(FieldText(), "Aland");
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 2);  // the event commands
}

}  // namespace
}  // namespace shelldevicetest
