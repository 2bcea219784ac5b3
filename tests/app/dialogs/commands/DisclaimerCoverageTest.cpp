// The disclaimer's OK button and the map coverage watch: the map update reminder by the
// stored date, the offer of the last navigation, and the watch fed from a second thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CZorvatDisclaimerOKBtnCommand.h"
#include "app/dialogs/commands/MapCoverageCommands.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/events/EventSource.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUIText.h"
#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/NavClock.h"
#include "platform/time/Clock.h"
#include "tests/app/dialogs/commands/EraseCommandsFixture.h"
#include "tests/app/shell/controller/FakeCoreAccess.h"
#include "tests/app/shell/controller/FakeGpsPosition.h"
#include "tests/support/SettingsDocuments.h"

namespace disclaimercoveragetest {
namespace {

using erasecommandstest::Strings;
using shelldevicetest::AsPosition;
using shelldevicetest::MakeFix;

// Positions raised by the test on a thread of its own, as the positioning thread does.
class ThreadFeed final : public MapCoveragePositionFeed {
public:
    bool Add(const void* owner, Callback callback) override { return source.AddCall(owner, std::move(callback)); }
    void Remove(const void* owner) override {
        source.RemoveTarget(owner);
        source.AwaitNotifications();
    }
    bool IsMapChanging() override { return mapChanging.load(); }

    void RaiseOnThread(float longitude, float latitude, float quality = 1.0f) {
        auto fix = MakeFix(longitude, latitude);
        fix->data.quality = quality;
        const quor::IntfPtr<IGPSPosition> position = AsPosition(fix);
        std::thread thread([this, position] { source.Raise(position); });
        thread.join();
    }

    EventSource<const quor::IntfPtr<IGPSPosition>&> source;
    std::atomic<bool> mapChanging{false};
};

class DisclaimerCoverageTest : public erasecommandstest::EraseCommandsTest {
protected:
    void SetUp() override {
        EraseCommandsTest::SetUp();
        feed = std::make_shared<ThreadFeed>();
        SetMapCoveragePositionFeed(feed);
        CNavAppController::ResetForTesting();
        CNavAppController::SetCoreAccessFactory([this] {
            auto core = std::make_unique<FakeCoreAccess>();
            core_ = core.get();
            return core;
        });
        ASSERT_TRUE(CNavAppController::GetInstance());
        upper::navHandleSettingsPopupCmdFor.Fill([this](int32_t first, int32_t second, int32_t third) {
            return probe.Make("settings handler " + std::to_string(first) + " " + std::to_string(second) + " " +
                              std::to_string(third));
        });
        upper::zorvatHandleConfirmationOptionsCmdFor.Fill([this](int32_t option, int32_t menu, int32_t object) {
            return probe.Make("options " + std::to_string(option) + " " + std::to_string(menu) + " " +
                              std::to_string(object));
        });
    }
    void TearDown() override {
        CNavMapCoverageCheckCmd::RemoveInstalledWatch();
        SetMapCoveragePositionFeed(nullptr);
        upper::zorvatHandleConfirmationOptionsCmdFor.Clear();
        upper::navHandleSettingsPopupCmdFor.Clear();
        CNavAppController::ResetForTesting();
        CNavAppController::SetCoreAccessFactory(nullptr);
        SettingsStore::ResetInstanceForTesting();
        EraseCommandsTest::TearDown();
    }

    void UseSettings(const SettingsDocumentBodies& bodies) {
        SettingsStore::ResetInstanceForTesting();
        WriteSettingsDocuments(device, L"\\Qelmo\\Settings", bodies);
        CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        store->SetBasePath(L"\\Qelmo\\");
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
    // The user settings with a map date that many seconds old (none when negative).
    static std::string MapDate(int64_t age, const char* show = nullptr) {
        CNavTime now;
        EXPECT_TRUE(GetGMTNavTime(now));
        std::string body;
        if (age >= 0) {
            wchar_t text[128] = {};
            EXPECT_TRUE(CNavTime(now.GetTime() - age).serialize(text, 128));
            body += "<MapUpdateFlag><Date>" + std::string(text, text + wcslen(text)) + "</Date>";
            if (show) body += std::string("<Show>") + show + "</Show>";
            body += "</MapUpdateFlag>\n";
        }
        return body;
    }
    static std::string LastNavigation(const std::string& position) {
        return "<LastNavDestinationPoint>T:9=Home</LastNavDestinationPoint>\n<LastGpsPosition>" + position +
               "</LastGpsPosition>\n";
    }
    std::vector<std::string> Names() const {
        Strings names;
        for (auto* close : WaitingOf<CNavCloseAnimatePopupCommand>()) {
            std::string name = "close " + std::to_string(close->GetPopupId());
            auto* check = dynamic_cast<CNavMapCoverageCheckCmd*>(close->GetFollowUp());
            name += check ? ", then check" : ", then ?";
            if (check && check->GetFollowUp()) name += ", then " + Name(check->GetFollowUp());
            names.push_back(name);
        }
        for (const std::string& name : Waiting()) {
            if (name.rfind("options", 0) == 0) names.push_back(name);
        }
        return names;
    }
    bool ShowFlag() {
        bool show = true;
        if (!SettingsStore::GetInstance()->GetBool(SettingsStore::kUserSettings, CNavAppController::kMapUpdateShowKey,
                                                   show)) {
            return true;
        }
        return show;
    }
    // The notices queued since the last call.
    std::vector<CNavMapCoverageNoticeCmd*> Notices() {
        std::vector<CNavMapCoverageNoticeCmd*> found;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            auto* notice = dynamic_cast<CNavMapCoverageNoticeCmd*>(command);
            if (notice == nullptr || std::find(seen_.begin(), seen_.end(), command) != seen_.end()) continue;
            found.push_back(notice);
            seen_.push_back(command);
        }
        return found;
    }
    std::vector<CGUICommand*> seen_;
    void Confirm() { RunNow(new CZorvatDisclaimerOKBtnCommand()); }

    std::shared_ptr<ThreadFeed> feed;
    FakeCoreAccess* core_ = nullptr;
    testsupport::CommandProbe probe;
};

constexpr int64_t kReminderAge = 456LL * 24 * 3600;

TEST_F(DisclaimerCoverageTest, TheReminderComesOnlyAfterMoreThanItsAgeAndOnlyOnce) {
    platform::VirtualClock clock;
    UseSettings({.userData = LastNavigation("8.500000|49.000000"), .user = MapDate(kReminderAge)});
    Confirm();
    EXPECT_EQ(Names(), (Strings{"close 1128, then check", "options 8 0 504"}));
    EXPECT_TRUE(ShowFlag());

    UseSettings({.userData = LastNavigation("8.500000|49.000000"), .user = MapDate(kReminderAge + 1)});
    Confirm();
    EXPECT_EQ(Names(), (Strings{"close 1128, then check, then popup 83 over 14 fade 0, then <none>"}));
    EXPECT_FALSE(ShowFlag());
    // Shown once: later starts go on to the last navigation.
    Confirm();
    EXPECT_EQ(Names(), (Strings{"close 1128, then check", "options 8 0 504"}));
}

TEST_F(DisclaimerCoverageTest, BadDatesAndPositionsNeverRemindNorOffer) {
    platform::VirtualClock clock;
    struct Case {
        std::string user;
        std::string position;
        bool offer;
    };
    const Case cases[] = {
        {"<MapUpdateFlag><Date>1|2|3</Date></MapUpdateFlag>\n", "8.500000|49.000000", true},
        {MapDate(-1), "8.5", false},
        {MapDate(-1), "8.5|", false},
        {MapDate(-1), "x|49", false},
        {MapDate(-1), "8,5|49", false},
        {MapDate(-1), "30.0|49.0", false},
        {MapDate(-1), "-10.000000|40.000000", true},
        {MapDate(-(1)), "0.000000|0.000000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        UseSettings({.userData = LastNavigation(c.position), .user = c.user});
        Confirm();
        Strings expected{"close 1128, then check"};
        if (c.offer) expected.push_back("options 8 0 504");
        EXPECT_EQ(Names(), expected);
        EXPECT_TRUE(ShowFlag());
    }
    // No destination stored: nothing offered.
    UseSettings({.userData = "<LastGpsPosition>8.500000|49.000000</LastGpsPosition>\n"});
    Confirm();
    EXPECT_EQ(Names(), Strings{"close 1128, then check"});
}

TEST_F(DisclaimerCoverageTest, ParsingIgnoresTheLocaleAndWantsBothNumbers) {
    float x = 0, y = 0;
    EXPECT_TRUE(ParseLongitudeLatitude(L"8.500000|49.000000", x, y));
    EXPECT_FLOAT_EQ(x, 8.5f);
    EXPECT_FLOAT_EQ(y, 49.0f);
    for (const wchar_t* bad : {L"8.5", L"", L"|", L"8.5|49|1", L"nan|1", L"1e99|1", L"8.5 |49"}) {
        SCOPED_TRACE(std::wstring(bad).size());
        EXPECT_FALSE(ParseLongitudeLatitude(bad, x, y));
    }
}

TEST_F(DisclaimerCoverageTest, TheWatchOffersTheSettingsPopupOnceForTheFirstFixOutsideTheMap) {
    ASSERT_TRUE(CDialogStateStack::GetInstance()->SetCurrentType(90));
    RunNow(new CNavMapCoverageCheckCmd(nullptr));
    CNavMapCoverageListener* watch = CNavMapCoverageCheckCmd::GetInstalledWatch();
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(feed->source.Count(), 1u);
    // A second confirmation keeps the one watch.
    RunNow(new CNavMapCoverageCheckCmd(nullptr));
    EXPECT_EQ(CNavMapCoverageCheckCmd::GetInstalledWatch(), watch);
    EXPECT_EQ(feed->source.Count(), 1u);

    feed->RaiseOnThread(30.0f, 70.0f, -1.0f);
    EXPECT_FALSE(watch->IsFixValid());
    feed->RaiseOnThread(0.0f, 50.0f);
    feed->RaiseOnThread(5.0f, 50.0f);
    EXPECT_FALSE(watch->IsOutsideMap());
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(feed->source.Count(), 1u);

    feed->RaiseOnThread(30.0f, 70.0f);
    feed->RaiseOnThread(31.0f, 70.0f);
    const auto notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    RunNow(notices[0]);
    EXPECT_EQ(feed->source.Count(), 0u);
    EXPECT_EQ(CNavMapCoverageCheckCmd::GetInstalledWatch(), nullptr);
    const auto boxes = WaitingOf<CMessageBoxRequester>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->GetLeftCommand(), nullptr);
    EXPECT_EQ(Name(boxes[0]->GetRightCommand()),
              "popup 119 over " + std::to_string(CMyGUI::GetDialogObjectHandle(90)) + " fade 0, then settings handler 0 0 0");
    EXPECT_FALSE(thrown);
    EXPECT_TRUE(errors.Errors().empty());
}

}  // namespace
}  // namespace disclaimercoveragetest

namespace disclaimercoveragetest {
namespace {

TEST_F(DisclaimerCoverageTest, TheDemoSuppressesTheBoxForGoodAndAMapChangeKeepsWatching) {
    ASSERT_TRUE(CDialogStateStack::GetInstance()->SetCurrentType(90));
    enum class Why { DemoRunning, DemoButton, MapChange };
    for (Why why : {Why::DemoRunning, Why::DemoButton, Why::MapChange}) {
        SCOPED_TRACE(static_cast<int>(why));
        CNavMapCoverageCheckCmd::RemoveInstalledWatch();
        CNavAppController::GetInstance()->SetDemoRunning(why == Why::DemoRunning);
        CGUIObject* button = nullptr;
        if (why == Why::DemoButton) {
            button = new CNavScrollableList(0, 0, Px(20), Px(20), 0, dialog, CNavMapCoverageNoticeCmd::kDemoButton,
                                            false, 0, false, false, false);
            button->SetInvisible(false);
        }
        RunNow(new CNavMapCoverageCheckCmd(nullptr));
        feed->RaiseOnThread(30.0f, 70.0f);
        // The map change starts before the GUI thread looks.
        feed->mapChanging = why == Why::MapChange;
        auto notices = Notices();
        ASSERT_EQ(notices.size(), 1u);
        RunNow(notices[0]);
        EXPECT_TRUE(WaitingOf<CMessageBoxRequester>().empty());
        if (why == Why::MapChange) {
            // Still watching: once the change is over the next fix outside is offered.
            EXPECT_EQ(feed->source.Count(), 1u);
            feed->RaiseOnThread(30.0f, 70.0f);
            EXPECT_TRUE(Notices().empty());
            feed->mapChanging = false;
            feed->RaiseOnThread(30.0f, 70.0f);
            notices = Notices();
            ASSERT_EQ(notices.size(), 1u);
            RunNow(notices[0]);
            EXPECT_EQ(WaitingOf<CMessageBoxRequester>().size(), 1u);
        }
        EXPECT_EQ(feed->source.Count(), 0u);
        EXPECT_EQ(CNavMapCoverageCheckCmd::GetInstalledWatch(), nullptr);
        // Later fixes find no watch.
        feed->RaiseOnThread(31.0f, 70.0f);
        EXPECT_TRUE(Notices().empty());
        for (CGUICommand* box : WaitingOf<CMessageBoxRequester>()) RemoveFromCommandHandler(box);
        if (button != nullptr) {
            button->GetParent()->RemoveObject(button);
            delete button;
        }
    }
    CNavAppController::GetInstance()->SetDemoRunning(false);
}

}  // namespace
}  // namespace disclaimercoveragetest

namespace disclaimercoveragetest {
namespace {

TEST_F(DisclaimerCoverageTest, ACurrentFixAwayFromZeroOffersTheLastNavigationWithoutAStoredPosition) {
    struct Case {
        float longitude;
        float latitude;
        int kind;
        bool offer;
    };
    const Case cases[] = {{30.0f, 70.0f, 2, true}, {0.0f, 0.0f, 2, false}, {0.0f, 49.0f, 2, true},
                          {30.0f, 70.0f, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.longitude << "," << c.latitude << " kind " << c.kind);
        CNavAppController::ResetForTesting();
        ASSERT_TRUE(CNavAppController::GetInstance());
        auto fix = MakeFix(c.longitude, c.latitude, 0, c.kind);
        fix->data.quality = 1.0f;
        CNavAppController::GetInstance()->OnPositionUpdate(AsPosition(fix));
        UseSettings({.userData = "<LastNavDestinationPoint>T:9=Home</LastNavDestinationPoint>\n"});
        Confirm();
        Strings expected{"close 1128, then check"};
        if (c.offer) expected.push_back("options 8 0 504");
        EXPECT_EQ(Names(), expected);
        ITargetPtr last;
        EXPECT_EQ(CNavAppController::GetInstance()->GetLastTarget(last) && last, c.offer);
    }
}

}  // namespace
}  // namespace disclaimercoveragetest
