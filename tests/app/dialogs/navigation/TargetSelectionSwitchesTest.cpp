// The target selection dialog's switch (8) with its status panels, and the switches to the
// route overview (9), the POI search (4), the recent destinations (5) and the settings
// (11): dialog files written by the kit, the phone and status slots filled with recorders,
// the device profile with and without Bluetooth.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/device/CZorvatTimerButton.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CZorvatTargetInputButtonsFiller.h"
#include "app/dialogs/fillers/TargetSelectionFillers.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavSwitchToTargetSelectionDialogCommand.h"
#include "app/formatters/input/PoiListCommands.h"
#include "app/formatters/search/CPoiByNameSearchRequest.h"
#include "app/formatters/search/SearchResultRowFormatters.h"
#include "app/shell/CFillerUpdateCmd.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIText.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/drivers/DeviceInfoDriver.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "platform/drivers/StreamDriver.h"
#include "platform/windows/AppManagerSimulator.h"
#include "tests/app/dialogs/navigation/NavigationSwitchFixture.h"
#include "tests/support/writers/DeviceControlWriter.h"
#include "tests/support/writers/GuiControlWriter.h"

namespace targetselectionswitchtest {

using Strings = std::vector<std::string>;
using inputlistfixture::ListChild;

// Gives the demangled class name of an object, for rows like "CStatusGPSFillerCmd 310". The type
// is passed in by the caller, because typeid on a dereferenced null pointer would throw. If
// demangling fails, the mangled name is used, so a test still gets a readable difference instead
// of an empty string.
std::string TypeName(const void* object, const std::type_info& type) {
    if (object == nullptr) return "<none>";
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Copied into a std::string before the free below: __cxa_demangle returns a malloc buffer that
    // the caller owns. After a failure name is null, and free accepts that.
    std::string made = status == 0 && name ? name : type.name();
    std::free(name);
    return made;
}

// Stands in for the real formatters in the slots. GetData reports no data, so a filler that runs
// with it gets nothing to show.
class StubFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord&) override { return false; }
};

// What the phone and status slots make: named, so the queue reads as the rows.
class NamedFiller : public CBaseFillerCmd {
public:
    // Passes the object ID to the base as the target, which Name() later prints behind the label,
    // and passes no formatter.
    NamedFiller(std::string name, int32_t objectId) : CBaseFillerCmd(objectId, nullptr), name_(std::move(name)) {}
    void Do() override {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// Derives from CFillerUpdateCmd so that Name() can reach the wrapped filler through GetFiller(),
// just as it does for the real update commands that are not replaced by a slot.
class NamedUpdate : public CFillerUpdateCmd {
public:
    NamedUpdate(std::string name, CBaseFillerCmd* filler) : CFillerUpdateCmd(filler), name_(std::move(name)) {}
    void Do() override {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// A command with a label and an optional follow-up. The follow-up is kept as a plain pointer and
// is there to be printed: Do() does not run it.
class NamedCommand : public CGUICommand {
public:
    NamedCommand(std::string name, CGUICommand* followUp) : name_(std::move(name)), followUp_(followUp) {}
    void Do() override {}
    const std::string& Name() const { return name_; }
    CGUICommand* FollowUp() const { return followUp_; }

private:
    std::string name_;
    CGUICommand* followUp_;
};

std::string Name(CGUICommand* command) {
    if (command == nullptr) return "<none>";
    if (auto* named = dynamic_cast<NamedCommand*>(command)) {
        return named->Name() + (named->FollowUp() ? "(" + Name(named->FollowUp()) + ")" : "");
    }
    if (auto* update = dynamic_cast<CFillerUpdateCmd*>(command)) {
        auto* named = dynamic_cast<NamedUpdate*>(command);
        return (named ? named->Name() : TypeName(command, typeid(*command))) + "(" + Name(update->GetFiller()) + ")";
    }
    if (auto* filler = dynamic_cast<CBaseFillerCmd*>(command)) {
        auto* named = dynamic_cast<NamedFiller*>(command);
        return (named ? named->Name() : TypeName(command, typeid(*command))) + " " +
               std::to_string(filler->GetTargetID());
    }
    return TypeName(command, typeid(*command));
}

// Base of the tests in this file. SetUp fills the global command slots with recorders, writes the
// dialog files and shows dialog 8. A test then runs a switch through SwitchToMenu or Switch and
// reads the waiting queue as text through Waiting, WaitingOf and Count. Mark sets the point from
// which those look, so a test with several switches can judge one at a time.
class TargetSelectionSwitchTest : public NavigationSwitchTest {
protected:
    static constexpr int32_t kPhoneFeature = platform::kFeatureBluetooth;

    // The order matters: the device profile, the slots and the dialog files have to be in place
    // before ShowDialog builds dialog 8 from them. The profile starts with no features, so a test
    // has no Bluetooth until it calls UseBluetooth(true).
    void SetUp() override {
        NavigationSwitchTest::SetUp();
        FreeDLL();
        deviceInfo_ = platform::DeviceInfoSimulator::Install(platform::DeviceProfile::Make(2, 0));
        // The first-display flag belongs to the command class and outlives a test. It is reset
        // here and again in TearDown, so the result does not depend on which tests ran before.
        CNavSwitchToTargetSelectionDialogCommand::ResetFirstDisplayForTesting();
        FillSlots();
        WriteTargetSelectionDialog();
        // Objects 640 and 308 are the targets of the time and battery fillers. The other status
        // rows the tests expect, such as 805 or 310, have no object in these files: the tests look
        // at the queued commands, not at what they draw.
        WriteDialogOf(143, {testsupport::GuiPlain(0, 0, 10, 10, 640)});
        WriteDialogOf(63, {testsupport::GuiPlain(0, 0, 10, 10, 308)});
        WriteDialogOf(151, {});
        // Removes a dialog 8 that is already in the tree, so that the next line builds it from the
        // file just written. Deleting a null result would be harmless.
        delete Object(Handle(8));
        ShowDialog(8);
        // Messages logged during the setup must not count, since tests check that the log is empty
        // or compare its last entry.
        errors.Clear();
    }
    // The base fixture is taken down while the slots are still filled and the device simulator is
    // still installed. As in SetUp, FreeDLL comes before the simulator is changed.
    void TearDown() override {
        NavigationSwitchTest::TearDown();
        ClearSlots();
        FreeDLL();
        platform::DeviceInfoSimulator::Uninstall();
        CNavSwitchToTargetSelectionDialogCommand::ResetFirstDisplayForTesting();
    }

    // Changes the device in the middle of a test. It keeps the same simulator object, gives it a
    // new profile between FreeDLL and the new driver registration, and takes effect for the next
    // switch. Call it before the switch that should see the change.
    void UseBluetooth(bool on) {
        FreeDLL();
        deviceInfo_->SetProfile(platform::DeviceProfile::Make(2, on ? kPhoneFeature : 0));
        platform::InstallStreamDriver(platform::kDeviceInfoDriverName, deviceInfo_);
    }

    // Builds the menu root 14 with what the switch works on: the input buttons 26 and 20, the
    // phone button 649, button 512, which takes the phone button's room when there is no
    // Bluetooth, and the disclaimer's timer button 1129.
    void WriteTargetSelectionDialog() {
        testsupport::ZorvatTimerButtonDesc timer;
        timer.generic.icons = {9, 9, 9, 9, 9};
        timer.generic.imageButton.button.object = testsupport::GuiPlain(200, 200, 80, 30, 1129);
        testsupport::GuiObjectDesc menu = testsupport::GuiComposite(
            0, 0, 480, 272, 14,
            {GenericButton(26), GenericButton(20), GenericButton(649), GenericButton(512),
             testsupport::GuiControlChild(timer, &testsupport::WriteZorvatTimerButtonElement)});
        WriteDialogOf(8, {menu});
    }

    // Fills a slot and notes how to clear it, so ClearSlots undoes exactly what was filled. The
    // slot is captured by reference and must outlive the fixture, which the namespace-level slots
    // in upper do.
    template <class Slot, class Make>
    void Fill(Slot& slot, Make make) {
        slot.Fill(make);
        filled_.push_back([&slot] { slot.Clear(); });
    }
    // Replaces the makers of phone and status commands with ones that return labelled objects. The
    // labels are part of the expected rows, so renaming one here means changing the tests too,
    // including their prefix lists.
    void FillSlots() {
        for (upper::FormatterSlot* slot :
             {&upper::timeFormatter, &upper::statusBluetoothFormatter, &upper::statusBluetoothDeviceFormatter,
              &upper::volumeFormatter, &upper::statusBatteryFormatter, &upper::statusTMCFormatter,
              &upper::abstractRouteFormatter}) {
            Fill(*slot, []() -> CFormatter* { return new StubFormatter(); });
        }
        const std::pair<upper::FillerSlot*, const char*> fillers[] = {
            {&upper::zorvatStatusBluetoothFillerCmd, "bluetooth"},
            {&upper::zorvatStatusBluetoothConnectedDeviceFillerCmd, "bluetooth device"},
            {&upper::zorvatBluetoothCallStatusFillerCmd, "call status"},
            {&upper::zorvatBluetoothPhoneButtonFillerCmd, "phone button"},
        };
        for (const auto& [slot, name] : fillers) {
            // A separate string because a C++17 lambda cannot capture a structured binding. The
            // maker then owns its copy of the label.
            std::string named = name;
            // The formatter arrives as a unique_ptr without a name and is destroyed when the call
            // ends; the filler made here does not need it.
            Fill(*slot, [named](int32_t id, std::unique_ptr<CFormatter>) -> CBaseFillerCmd* {
                return new NamedFiller(named, id);
            });
        }
        const std::pair<upper::UpdateCommandSlot*, const char*> updates[] = {
            {&upper::timeUpdateCmd, "time"},
            {&upper::bluetoothIconUpdateCmd, "bluetooth icon"},
            {&upper::zorvatBluetoothStatusUpdateCmd, "bluetooth status"},
            {&upper::volumeUpdateCmd, "volume"},
            {&upper::statusBatteryUpdateCmd, "battery"},
            {&upper::abstractRouteUpdateCmd, "route"},
            {&upper::mapButtonTMCUpdateCmd, "tmc button"},
            {&upper::bluetoothFillerCmd, "manager"},
            {&upper::bluetoothEvent13UpdateCmd, "event 13"},
            {&upper::bluetoothEvent18UpdateCmd, "event 18"},
        };
        for (const auto& [slot, name] : updates) {
            std::string named = name;
            Fill(*slot, [named](CBaseFillerCmd* filler) -> CGUICommand* { return new NamedUpdate(named, filler); });
        }
        Fill(upper::zorvatDisclaimerOKBtnCommand, []() -> CGUICommand* { return new NamedCommand("ok", nullptr); });
        // Keeps the command it is given as the follow-up, so a test can see that the disclaimer's
        // "ok" was wrapped and not replaced.
        Fill(upper::zorvatBluetoothRealStartCmd,
             [](CGUICommand* followUp) -> CGUICommand* { return new NamedCommand("real start", followUp); });
        // Stores a copy of the request and returns a command that does nothing, so no list box
        // opens. The copy holds the raw formatter pointer, which stays valid until ClearSlots
        // deletes it.
        Fill(upper::listBoxRequester, [this](const upper::ListBoxRequest& request) -> CGUICommand* {
            listBoxes.push_back(request);
            return new NamedCommand("list box", nullptr);
        });
    }
    // Clears the slots first and then deletes the formatters of the recorded requests, which the
    // recorder took over. Both lists are emptied, so a second call does nothing.
    void ClearSlots() {
        for (auto& clear : filled_) clear();
        filled_.clear();
        for (const upper::ListBoxRequest& request : listBoxes) delete request.formatter;
        listBoxes.clear();
    }

    // The commands queued since the last mark.
    void Mark() { mark_ = Handler().GetCommands(CGUICommandHandler::Queue::Waiting).size(); }
    // Gives the commands of one type queued after the mark. The mark is a position and not a
    // command: with a mark of 3 and five waiting commands, those at index 3 and 4 are looked at.
    // This holds while the queue grows at its end; after the queue has been processed, a new Mark
    // is needed.
    template <class T>
    std::vector<T*> SinceMark() const {
        std::vector<T*> found;
        size_t index = 0;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (index++ < mark_) continue;
            if (auto* typed = dynamic_cast<T*>(command)) found.push_back(typed);
        }
        return found;
    }
    // The same range as SinceMark, written out by Name(). Without an earlier Mark the position is
    // 0 and the whole waiting queue is listed.
    Strings Waiting() const {
        Strings names;
        size_t index = 0;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (index++ >= mark_) names.push_back(Name(command));
        }
        return names;
    }
    // The waiting commands whose names start with one of the prefixes, in order.
    Strings WaitingOf(const Strings& prefixes) {
        Strings found;
        for (const std::string& name : Waiting()) {
            for (const std::string& prefix : prefixes) {
                // With a start position of 0, rfind can match at the beginning and nowhere else,
                // which makes it a starts-with test.
                if (name.rfind(prefix, 0) == 0) {
                    found.push_back(name);
                    // Ends the inner loop so that a name fitting two prefixes is listed once.
                    break;
                }
            }
        }
        return found;
    }
    // Counts exact matches, adding the comparison's result as 0 or 1. A row with another target ID
    // or another wrapper is not counted.
    static int Count(const Strings& names, const std::string& name) {
        int n = 0;
        for (const std::string& each : names) n += each == name;
        return n;
    }

    // Picks the old dialog for a switch made in a loop. In the first round the dialog is not in
    // the tree yet, so the switch starts from 8; later it starts from the dialog itself. Naming a
    // dialog that is gone would make the switch do nothing.
    int32_t From(int32_t dialogId) { return Object(Handle(dialogId)) ? dialogId : 8; }
    // Goes to dialog 8 with 0 as the trigger. The argument is the dialog being left; -1 stands for
    // none.
    void SwitchToMenu(int32_t oldDialogId) { Switch(NavSwitchTargets().Create(8, oldDialogId, 0)); }

    // Adds a running, visible animation with the ID 372, which the first switch to the menu has to
    // remove. The size of image 5 is set first, and both pictures use that image.
    CNavPictureAnimator* AddStartupAnimation() {
        gfx->SetImageSize(5, 10, 10);
        auto* animation =
            new CNavPictureAnimator(Px(10), Px(20), Px(30), Px(30), root.get(), 372, 2, 0, 10, false, nullptr);
        for (int32_t i = 0; i < 2; ++i) EXPECT_TRUE(animation->SetPicture(i, 5, CGUIString("p5.png")));
        animation->SetInvisible(false);
        animation->StartAnimation(true);
        return animation;
    }

    // Requests seen by the list box recorder, in call order.
    std::vector<upper::ListBoxRequest> listBoxes;

private:
    // Length of the waiting queue at the last Mark.
    size_t mark_ = 0;
    // Shared with the driver registration, so UseBluetooth can change the profile of the simulator
    // that is already in use.
    std::shared_ptr<platform::DeviceInfoSimulator> deviceInfo_;
    // One clearing step for each call of Fill.
    std::vector<std::function<void()>> filled_;
};

TEST_F(TargetSelectionSwitchTest, FirstSwitchEndsTheStartupAnimationAndArmsTheDisclaimerOnce) {
    CNavPictureAnimator* wait = AddWaitAnimation();
    CNavPictureAnimator* startup = AddStartupAnimation();
    ASSERT_TRUE(startup->IsRunning());
    // No old dialog, as at program start. The switch accepts -1, while a dialog ID without an
    // object makes it stop early.
    SwitchToMenu(-1);
    ASSERT_FALSE(thrown) << errors.Last();
    // The animation's object has left the tree, so startup must not be used from here on.
    EXPECT_EQ(Object(372), nullptr);
    EXPECT_FALSE(wait->IsRunning());
    // The first switch halts the wait animation but leaves it visible. The stricter Stopped check
    // comes after the second switch.
    EXPECT_FALSE(wait->IsInvisible());
    ASSERT_NE(Object(Handle(151)), nullptr);
    // Dialog 151 hangs directly under the root, unlike the panels 143 and 63, which go into the
    // menu.
    EXPECT_EQ(Object(Handle(151))->GetParent(), root.get());
    const auto checks = QueuedOf<CTargetSelectionCheckMapFillerCmd>();
    Mark();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_TRUE(checks[0]->GetRelease());
    EXPECT_EQ(checks[0]->GetTargetID(), 14);
    auto* timer = dynamic_cast<CZorvatTimerButton*>(Object(1129));
    ASSERT_NE(timer, nullptr);
    // The delay is a fixed-point value with 16 fraction bits: 15000 << 16 is 983040000, which
    // still fits into 32 signed bits.
    EXPECT_EQ(timer->GetDelay(), 15000 << 16);
    EXPECT_EQ(Name(timer->GetCommand()), "ok");
    EXPECT_FALSE(CNavSwitchToTargetSelectionDialogCommand::IsFirstDisplay());
    // The panels are in the menu's root, 143 first.
    auto* menu = dynamic_cast<CGUICompositeObject*>(Object(14));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Object(Handle(143))->GetParent(), menu);
    // Compares the order among the menu's children, where 143 has to stand before 63.
    EXPECT_LT(menu->GetChildIndex(Object(Handle(143))), menu->GetChildIndex(Object(Handle(63))));

    // Again, from the menu itself: ungrayed at once, the new timer not armed.
    Mark();
    // Grayed by hand, so that the check below proves that the switch itself lifts the gray.
    Object(14)->SetGrayedOut(true);
    SwitchToMenu(8);
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_FALSE(Object(14)->IsGrayedOut());
    // QueuedOf does not stop at the mark. The one command found is still that of the first switch,
    // so the second one added none.
    EXPECT_EQ(QueuedOf<CTargetSelectionCheckMapFillerCmd>().size(), 1u);
    // Looked up again because the switch has built the dialog anew; the earlier pointer belongs to
    // the old button.
    timer = dynamic_cast<CZorvatTimerButton*>(Object(1129));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->GetDelay(), 0);
    EXPECT_EQ(Name(timer->GetCommand()), "ok");
    EXPECT_TRUE(Stopped(wait));
    EXPECT_TRUE(errors.Errors().empty()) << errors.Last();
}

TEST_F(TargetSelectionSwitchTest, EnteredFromItselfPostsToTheAppManagerAndOpensThePopup) {
    {
        // The simulator lives in this block, so its window is gone for the second switch below.
        platform::AppManagerSimulator appManager;
        SwitchToMenu(8);
        ASSERT_FALSE(thrown) << errors.Last();
        platform::Message m;
        std::vector<uint32_t> posted;
        // Reads until the queue is empty. The comparison after the loop therefore also proves that
        // exactly one message was posted.
        while (platform::PeekMessage(&m, appManager.Window())) {
            posted.push_back(m.message);
            EXPECT_EQ(m.wParam, 0u);
            EXPECT_EQ(m.lParam, 0);
        }
        EXPECT_EQ(posted, std::vector<uint32_t>{5034});
        const auto popups = QueuedOf<CNavOpenAnimatePopupCommand>();
        EXPECT_EQ(popups.size(), 1u);
    }
    // Without the window nothing is posted and nothing fails.
    Mark();
    SwitchToMenu(8);
    EXPECT_FALSE(thrown) << errors.Last();
    // Counts over the whole queue: one popup command from the first switch and one from this one.
    EXPECT_EQ(QueuedOf<CNavOpenAnimatePopupCommand>().size(), 2u);
}

// Dialog 7 is not in the tree, so the switch ends quietly before it touches anything. Mode 3 and
// the flag are set beforehand because a switch that goes through clears the flag, as the Bluetooth
// test below shows.
TEST_F(TargetSelectionSwitchTest, GoneOldDialogChangesNothing) {
    ASSERT_TRUE(Stack()->SetTargetActionMode(3));
    Stack()->SetFollowUpFlagA(true);
    Mark();
    SwitchToMenu(7);
    EXPECT_FALSE(thrown);
    EXPECT_TRUE(Waiting().empty());
    EXPECT_EQ(Stack()->GetTargetActionMode(), 3);
    EXPECT_TRUE(Stack()->GetFollowUpFlagA());
    EXPECT_NE(Object(Handle(8)), nullptr);
}

TEST_F(TargetSelectionSwitchTest, StatusPanelsAndPhoneButtonFollowTheBluetoothHardware) {
    // The GPS and TMC prefixes reach into the brackets on purpose.
    // "CStatusGPSUpdateCmd(CTargetSelectionFillerCmd 14)" refreshes the menu, is not a status row
    // and is counted separately below.
    const Strings statusPrefixes = {"time", "bluetooth", "volume", "battery", "CStatusGPSUpdateCmd(CStatusGPS",
                                    "CStatusTMCUpdateCmd(CStatusTMC"};
    for (bool bluetooth : {false, true}) {
        SCOPED_TRACE(bluetooth);
        // Marks before the switch, so the second round does not see the commands of the first.
        Mark();
        UseBluetooth(bluetooth);
        // Both flags are set in each round to make their clearing visible.
        Stack()->SetFollowUpFlagA(true).SetFollowUpFlagB(true);
        SwitchToMenu(8);
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_FALSE(Stack()->GetFollowUpFlagA());
        EXPECT_FALSE(Stack()->GetFollowUpFlagB());
        Strings status = {"time(CZorvatTimeFillerCmd 640)"};
        // With Bluetooth, two more rows come between the time and the volume. The list is compared
        // as a whole, so the order counts too.
        if (bluetooth) {
            status.push_back("bluetooth icon(bluetooth 642)");
            status.push_back("bluetooth status(bluetooth device 643)");
        }
        for (const char* row : {"volume(CZorvatVolumeFillerCmd 805)", "battery(CStatusBatteryFillerCmd 308)",
                                "CStatusGPSUpdateCmd(CStatusGPSFillerCmd 310)",
                                "CStatusTMCUpdateCmd(CStatusTMCFillerCmd 309)"}) {
            status.push_back(row);
        }
        EXPECT_EQ(WaitingOf(statusPrefixes), status);

        const Strings all = Waiting();
        // The menu's filler is queued three times: once to run by itself, once behind the GPS
        // update and once behind the TMC update.
        EXPECT_EQ(Count(all, "CTargetSelectionFillerCmd 14"), 1);
        EXPECT_EQ(Count(all, "CStatusGPSUpdateCmd(CTargetSelectionFillerCmd 14)"), 1);
        EXPECT_EQ(Count(all, "CStatusTMCUpdateCmd(CTargetSelectionFillerCmd 14)"), 1);
        EXPECT_EQ(Count(all, "CEnterDestinationButtonFillerCmd 26"), 1);
        Strings inputButtons;
        // Written as "target: switch value alternative object", so "26: 26 374" is button 26 with
        // switch value 26 and alternative object 374.
        for (auto* filler : SinceMark<CZorvatTargetInputButtonsFiller>()) {
            inputButtons.push_back(std::to_string(filler->GetTargetID()) + ": " + std::to_string(filler->GetSwitchValue()) +
                                   " " + std::to_string(filler->GetAlternativeObjectId()));
        }
        EXPECT_EQ(inputButtons, (Strings{"26: 26 374", "20: 20 973"}));

        // Collects what concerns the phone button, either as the plain filler or wrapped in one of
        // three update commands. The brackets in the prefixes keep out other fillers behind the
        // same updates.
        Strings phone = WaitingOf({"phone button", "event 18(phone", "event 13(phone", "manager(phone"});
        auto* disclaimer = dynamic_cast<CGUIButton*>(Object(1129));
        ASSERT_NE(disclaimer, nullptr);
        auto* substitute = dynamic_cast<CGUIImageButton*>(Object(512));
        ASSERT_NE(substitute, nullptr);
        if (bluetooth) {
            EXPECT_EQ(phone, (Strings{"phone button 649", "event 18(phone button 649)", "event 13(phone button 649)",
                                      "manager(phone button 649)"}));
            // With Bluetooth, the disclaimer's button first runs the real start and carries the
            // former "ok" command as its follow-up.
            EXPECT_EQ(Name(disclaimer->GetCommand()), "real start(ok)");
            EXPECT_FALSE(Object(649)->IsInvisible());
            EXPECT_EQ(substitute->GetWidth(), Px(80));
        } else {
            EXPECT_TRUE(phone.empty());
            EXPECT_EQ(Name(disclaimer->GetCommand()), "ok");
            EXPECT_TRUE(Object(649)->IsInvisible());
            // Without Bluetooth the phone button is hidden and button 512 grows from 80 to 410,
            // with other images. The round with Bluetooth comes second and finds 80 again, so the
            // change does not carry over into the newly built dialog.
            EXPECT_EQ(substitute->GetWidth(), Px(410));
            EXPECT_EQ(substitute->GetStandardImage(), 694);
            EXPECT_EQ(substitute->GetPressedImage(), 696);
            EXPECT_EQ(substitute->GetHighlightedImage(), 694);
            EXPECT_EQ(substitute->GetGrayedOutImage(), 695);
        }
    }
}

// The file for dialog 8 holds object 15 but no root 14. The switch reports this by throwing, and
// it must still stop the wait animation, or that would keep running after the failure.
TEST_F(TargetSelectionSwitchTest, MissingMenuRootIsThrownAndTheWaitAnimationStops) {
    CNavPictureAnimator* wait = AddWaitAnimation();
    WriteDialogOf(8, {testsupport::GuiPlain(0, 0, 10, 10, 15)});
    SwitchToMenu(8);
    EXPECT_TRUE(thrown);
    EXPECT_EQ(errors.Last(), "CNavSwitchToTargetSelectionDialogCommand::Do: Cannot get object handle.\n");
    EXPECT_TRUE(Stopped(wait));
}

// Uses the base setup unchanged, so the switches to the overview start from a shown dialog 8.
class RouteOverviewSwitchTest : public TargetSelectionSwitchTest {};

TEST_F(RouteOverviewSwitchTest, CallStatusOnlyWithBluetoothAndMapOptionsModeFour) {
    WriteDialogOf(9, {testsupport::GuiComposite(0, 0, 480, 272, 411)});
    for (bool bluetooth : {false, true}) {
        SCOPED_TRACE(bluetooth);
        Mark();
        UseBluetooth(bluetooth);
        // Set to 1 in each round, so the 4 expected afterwards must come from this switch and not
        // from the round before.
        ASSERT_TRUE(Stack()->SetMapOptionsMode(1));
        // The first round leaves dialog 9 in the tree, so the second can enter the overview from
        // itself.
        Switch(NavSwitchTargets().Create(9, bluetooth ? 9 : 8, 0));
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(Stack()->GetMapOptionsMode(), 4);
        const Strings all = Waiting();
        EXPECT_EQ(Count(all, "route(CAbstractRouteFillerCmd 411)"), 1);
        EXPECT_EQ(Count(all, "tmc button(CZorvatMapButtonTMCFillerCmd 666)"), 1);
        EXPECT_EQ(Count(all, "bluetooth icon(bluetooth 642)"), bluetooth ? 1 : 0);
        EXPECT_EQ(Count(all, "bluetooth status(bluetooth device 643)"), bluetooth ? 1 : 0);
        const Strings call = WaitingOf({"call status", "manager(call", "event 13(call"});
        if (bluetooth) {
            // The order is part of the check: the manager's update, then the plain filler, then
            // the update for event 13, all with the same target 667.
            EXPECT_EQ(call, (Strings{"manager(call status 667)", "call status 667", "event 13(call status 667)"}));
        } else {
            EXPECT_TRUE(call.empty());
        }
        auto* overview = dynamic_cast<CGUICompositeObject*>(Object(411));
        ASSERT_NE(overview, nullptr);
        // The status panels are now children of the overview's root 411.
        EXPECT_EQ(Object(Handle(143))->GetParent(), overview);
        EXPECT_EQ(Object(Handle(63))->GetParent(), overview);
    }
}

// Root 411 is missing from the file, which has 412 instead.
TEST_F(RouteOverviewSwitchTest, MissingOverviewIsThrownAndTheWaitAnimationStops) {
    CNavPictureAnimator* wait = AddWaitAnimation();
    WriteDialogOf(9, {testsupport::GuiPlain(0, 0, 10, 10, 412)});
    Switch(NavSwitchTargets().Create(9, 8, 0));
    EXPECT_TRUE(thrown);
    EXPECT_EQ(errors.Last(),
              "CNavSwitchToAbstractRoutePlanningDialogCommand::Do: Did not find the abstract route planning "
              "dialog object.\n");
    EXPECT_TRUE(Stopped(wait));
    // The route update was queued before the missing root was noticed and stays in the queue. Its
    // target 411 therefore need not exist.
    EXPECT_EQ(Count(Waiting(), "route(CAbstractRouteFillerCmd 411)"), 1);
}

class MenuSwitchTest : public TargetSelectionSwitchTest {};

// The trigger chooses both the text and the command of button 503. Triggers 99 and 96 differ in
// the text but share the command to dialog 64, 225 goes to dialog 3, and 17 is a trigger that
// leaves the button without a command.
TEST_F(MenuSwitchTest, RecentTargetsStartButtonByTrigger) {
    struct Case {
        int32_t trigger;
        int32_t textId;
        std::string command;
    } const cases[] = {
        {99, 107, "zorvat 5>64 638"},
        {96, 108, "zorvat 5>64 638"},
        {225, 235, "nav 5>3 503"},
        {17, 100, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        WriteDialogOf(5, {testsupport::GuiComposite(0, 0, 480, 200, 320, {ListChild({140, 0, 1})}), GenericButton(503)});
        // The first round starts from 8 and the later ones from dialog 5 itself.
        Switch(NavSwitchTargets().Create(5, From(5), c.trigger));
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(Stack()->GetTargetInputMode(), 1);
        auto* button = dynamic_cast<CGUIButton*>(Object(503));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->GetLabel(), nullptr);
        EXPECT_EQ(button->GetLabel()->GetTextID(), c.textId);
        EXPECT_EQ(Describe(button->GetCommand()), c.command);
        CNavComplexList* list = List(140);
        ASSERT_NE(list, nullptr);
        EXPECT_NE(dynamic_cast<CNavListSearchCommand1*>(list->GetSearchCommand()), nullptr);
        // The last layout noted: list 140 with 141 and 142, laid out for the dialog object 320.
        EXPECT_EQ(layouts.back(), "140 141 142 for 320");
    }
}

// Covers two different gaps. Without the dialog object 320 the switch sets the input mode, leaves
// button 503 alone and reports nothing. With 320 but without the button it throws. The wait
// animation stops both times.
TEST_F(MenuSwitchTest, RecentTargetsWithoutTheirDialogOnlySetTheInputMode) {
    CNavPictureAnimator* wait = AddWaitAnimation();
    WriteDialogOf(5, {GenericButton(503)});
    Switch(NavSwitchTargets().Create(5, 8, 99));
    EXPECT_FALSE(thrown);
    EXPECT_EQ(Stack()->GetTargetInputMode(), 1);
    EXPECT_EQ(Describe(dynamic_cast<CGUIButton*>(Object(503))->GetCommand()), "<none>");
    EXPECT_TRUE(Stopped(wait));
    EXPECT_TRUE(errors.Errors().empty()) << errors.Last();

    WriteDialogOf(5, {testsupport::GuiComposite(0, 0, 480, 200, 320)});
    Switch(NavSwitchTargets().Create(5, 5, 99));
    EXPECT_TRUE(thrown);
    EXPECT_EQ(errors.Last(),
              "CNavSwitchToRecentTargetsCommand::Do: The 'start navigation' button has not been found.\n");
    EXPECT_TRUE(Stopped(wait));
}

// The restore command is expected after the TMC update and before input is enabled again, and only
// when the switch comes from dialog 55.
TEST_F(MenuSwitchTest, SettingsRestoreThePageOnlyAfterDialog55) {
    WriteDialogOf(11, {testsupport::GuiComposite(0, 0, 480, 272, 471)});
    WriteDialogOf(55, {});
    for (int32_t from : {8, 55}) {
        SCOPED_TRACE(from);
        Mark();
        // Dialog 55 has to be in the tree, since a switch from a missing dialog does nothing. Its
        // file can be empty because its presence is enough.
        if (from == 55) ShowDialog(55);
        Switch(NavSwitchTargets().Create(11, from, 0));
        ASSERT_FALSE(thrown) << errors.Last();
        const Strings order = WaitingOf({"CStatusTMCUpdateCmd", "CRestoreSettingsCmd", "CEnableInputCmd"});
        if (from == 55) {
            EXPECT_EQ(order, (Strings{"CStatusTMCUpdateCmd(CStatusTMCFillerCmd 309)", "CRestoreSettingsCmd",
                                      "CEnableInputCmd"}));
        } else {
            EXPECT_EQ(order, (Strings{"CStatusTMCUpdateCmd(CStatusTMCFillerCmd 309)", "CEnableInputCmd"}));
        }
        EXPECT_EQ(Object(Handle(143))->GetParent(), Object(471));
    }
    // With an empty file, root 471 cannot be found. The switch starts from 11, which the loop left
    // in the tree.
    WriteDialogOf(11, {});
    Switch(NavSwitchTargets().Create(11, 11, 0));
    EXPECT_TRUE(thrown);
    EXPECT_EQ(errors.Last(), "CNavSwitchToSettingsDialogCommand::Do: Cannot get object handle.\n");
}

// The input mode becomes 3 in any case, but a name is asked for when the new dialog contains
// object 115.
TEST_F(MenuSwitchTest, PoiSearchAsksForANameOnlyWithObject115) {
    WriteDialogOf(4, {});
    Switch(NavSwitchTargets().Create(4, 8, 0));
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_EQ(Stack()->GetTargetInputMode(), 3);
    EXPECT_TRUE(listBoxes.empty());

    WriteDialogOf(4, {testsupport::GuiPlain(0, 0, 10, 10, 115)});
    Switch(NavSwitchTargets().Create(4, 4, 0));
    ASSERT_FALSE(thrown) << errors.Last();
    ASSERT_EQ(listBoxes.size(), 1u);
    // A reference into the recorder's list; it stays valid because no further request is made in
    // this test.
    const upper::ListBoxRequest& box = listBoxes[0];
    EXPECT_EQ(box.title, L"");
    EXPECT_EQ(box.text, L"Abort Button");
    EXPECT_EQ(box.immediate, nullptr);
    EXPECT_NE(dynamic_cast<CPoiListResultCmd*>(box.callback), nullptr);
    EXPECT_NE(dynamic_cast<CPoiCategoryFormatter*>(box.formatter), nullptr);
    EXPECT_NE(dynamic_cast<CPoiByNameSearchRequest*>(box.request.Get()), nullptr);
    EXPECT_EQ(box.secondValue, 0);
    EXPECT_TRUE(box.flag);
    // The command returned by the recorder was itself queued, exactly once.
    EXPECT_EQ(Count(Waiting(), "list box"), 1);
}

}  // namespace targetselectionswitchtest
