/*
 * Runs the confirmation screen filler over scripted target details and checks texts, visibility,
 * geometry, the call button and the queued Bluetooth commands. SetUp replaces three Bluetooth
 * hooks with stubs that record what they are asked to make, and installs a simulated device whose
 * Bluetooth feature can be switched. A test calls Build for the objects, then Fill for the run,
 * then reads fields, buttons or Queued. Later tests cover numbers that cannot be dialled, a
 * formatter without data and a screen that lacks an object.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/fillers/CZorvatConfirmationScreenFillerCmd.h"
#include "app/formatters/base/BluetoothUpdates.h"
#include "app/formatters/base/CPhoneButtonFormatter.h"
#include "app/formatters/info/CTargetDetailsFormatter.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/support/ScriptedFormatter.h"
#include "tests/support/formatters/FakeFiller.h"

namespace {

using fillertest::StubCommand;
using fillertest::Strings;
using Screen = CZorvatConfirmationScreenFillerCmd;
using DetailsFormatter = testsupport::ScriptedFormatter<TargetDetailsData>;

TargetDetailsData Details(const char* name, const char* address, bool poi, const char* phone = "") {
    TargetDetailsData data;
    data.title = CGUIString(name);
    data.body = CGUIString(address);
    data.isPoi = poi;
    data.phone = CGUIString(phone);
    return data;
}

// Screen 563 of dialog 64 with every object the filler uses.
class ConfirmationScreenFillerTest : public fillertest::FillerTest {
protected:
    // The base is set up first and torn down last. The hooks below capture this fixture, so they
    // must not stay filled once it is gone; TearDown clears them.
    void SetUp() override {
        FillerTest::SetUp();
        UseBluetooth(true);
        // The description holds the arguments as received, with "-" for a null pointer, so a test
        // can read the dial string and name straight from the button's command.
        upper::zorvatBluetoothPlaceCallCommand.Fill([this](const CGUIString* number, const CGUIString* name) {
            auto* stub = new StubCommand("call " + std::string(number ? number->GetUtf8() : "-") + " " +
                                         std::string(name ? name->GetUtf8() : "-"));
            made.push_back(stub);
            return static_cast<CGUICommand*>(stub);
        });
        upper::zorvatBluetoothButtonEnableFillerCmd.Fill(
            [this](int32_t objectId, std::unique_ptr<CFormatter> formatter, bool a, bool b, bool c) -> CBaseFillerCmd* {
                // The formatter's type is examined before the move below, after which the pointer
                // is empty. The three flags are folded into one, true when all are set.
                phoneFillers.push_back({objectId, dynamic_cast<CPhoneButtonFormatter*>(formatter.get()) != nullptr,
                                        a && b && c});
                auto* filler = new testsupport::FakeFiller(objectId, nullptr, std::move(formatter));
                fillerPointers.push_back(filler);
                return filler;
            });
        upper::zorvatBluetoothStatusUpdateCmd.Fill([this](CBaseFillerCmd* filler) -> CGUICommand* {
            // The filler is kept as the stub's follow-up command. Queued reads it back to name the
            // target object.
            auto* stub = new StubCommand("status", filler);
            made.push_back(stub);
            return stub;
        });
    }
    void TearDown() override {
        upper::zorvatBluetoothPlaceCallCommand.Clear();
        upper::zorvatBluetoothButtonEnableFillerCmd.Clear();
        upper::zorvatBluetoothStatusUpdateCmd.Clear();
        FreeDLL();
        platform::DeviceInfoSimulator::Uninstall();
        FillerTest::TearDown();
    }
    static void UseBluetooth(bool on) {
        // The hardware library is freed before the device profile changes, so that a library
        // loaded under the old profile does not stay in use. TearDown keeps the same order with
        // Uninstall.
        FreeDLL();
        platform::DeviceInfoSimulator::Install(
            platform::DeviceProfile::Make(2, on ? uint32_t{platform::kFeatureBluetooth} : 0u));
    }
    void Build(bool withKept = true) {
        screen = Dialog(Screen::kScreen);
        // Must run before Fill and before any look at fields, since operator[] on the map would
        // insert a null pointer for an ID that was not built.
        for (int32_t id : {Screen::kName, Screen::kNameSecond, Screen::kAddress, Screen::kAddressSecond,
                           Screen::kPhoneCaption, Screen::kPhone, Screen::kPhoneSecond}) {
            fields[id] = Field(screen, id);
        }
        // Leaving this one object out is how a test provokes the filler's catch branch.
        if (withKept) Field(screen, Screen::kKept);
        group = Dialog(Screen::kPoiGroup, screen);
        // The call button is a child of the POI group, not of the screen, so hiding the group
        // takes the button with it.
        call = Button(group, Screen::kCallButton);
    }
    void Fill(TargetDetailsData data, bool result = true) {
        auto formatter = std::make_unique<DetailsFormatter>();
        // Without a pushed record the scripted formatter has nothing to deliver and its GetData
        // returns false.
        if (result) formatter->Push(std::move(data));
        Run(new Screen(Screen::kScreen, std::move(formatter)));
    }
    std::string Label(int32_t id) { return LabelOf(fields[id]); }
    // The waiting commands by kind, a wrapper with the object of its filler.
    Strings Queued() {
        Strings names;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            const auto described = [](const char* kind, CFillerUpdateCmd* update) {
                return std::string(kind) + " " + std::to_string(update->GetFiller()->GetTargetID());
            };
            if (auto* stub = dynamic_cast<StubCommand*>(command)) {
                // The cast assumes that a waiting stub came from the status hook, whose follow-up
                // is a filler. The call stub is made for the button and is not expected in the
                // queue.
                names.push_back(stub->description + " " +
                                std::to_string(static_cast<CBaseFillerCmd*>(stub->followUp)->GetTargetID()));
            } else if (auto* e18 = dynamic_cast<CBluetoothEvent18UpdateCmd*>(command)) {
                names.push_back(described("event18", e18));
            } else if (auto* e13 = dynamic_cast<CBluetoothEvent13UpdateCmd*>(command)) {
                names.push_back(described("event13", e13));
            } else if (auto* call12 = dynamic_cast<CBluetoothFillerCmd*>(command)) {
                names.push_back(described("call", call12));
            } else if (auto* filler = dynamic_cast<testsupport::FakeFiller*>(command)) {
                names.push_back("filler " + std::to_string(filler->GetTargetID()));
            } else {
                names.push_back(fillertest::Describe(command));
            }
        }
        return names;
    }

    struct PhoneFiller {
        int32_t objectId;
        bool phoneFormatter;
        bool flags;
        // Member-wise equality lets a whole vector of recorded fillers be compared in one
        // expectation.
        bool operator==(const PhoneFiller&) const = default;
    };
    CGUICompositeObject* screen = nullptr;
    CGUICompositeObject* group = nullptr;
    CNavGenericButton* call = nullptr;
    std::map<int32_t, CGUITextField*> fields;
    std::vector<PhoneFiller> phoneFillers;
    std::vector<testsupport::FakeFiller*> fillerPointers;
};

TEST_F(ConfirmationScreenFillerTest, AStreetAddressShowsNameAndAddressOnly) {
    Build();
    // Read before the run, because the expected height is whatever the field was built with. A POI
    // gets fixed heights instead, as the next test shows.
    const int32_t nameHeight = fields[Screen::kName]->GetHeight();
    Fill(Details("Home", "Main St 1\n12345 Town", false));
    EXPECT_TRUE(group->IsInvisible());
    EXPECT_TRUE(fields[Screen::kPhoneCaption]->IsInvisible());
    EXPECT_TRUE(fields[Screen::kPhone]->IsInvisible());
    EXPECT_FALSE(fields[Screen::kName]->IsInvisible());
    EXPECT_EQ(Label(Screen::kName), "Home");
    EXPECT_EQ(Label(Screen::kNameSecond), "Home");
    EXPECT_EQ(Label(Screen::kAddress), "Main St 1\n12345 Town");
    EXPECT_EQ(Label(Screen::kAddressSecond), "Main St 1\n12345 Town");
    // The dialog file's geometry stays.
    EXPECT_EQ(fields[Screen::kName]->GetHeight(), nameHeight);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(ConfirmationScreenFillerTest, APoiWithoutPhoneShowsItsGroupWithTheCallButtonGrayed) {
    Build();
    Fill(Details("Museum", "Island 1", true));
    EXPECT_FALSE(group->IsInvisible());
    EXPECT_TRUE(fields[Screen::kPhoneCaption]->IsInvisible());
    EXPECT_TRUE(fields[Screen::kPhone]->IsInvisible());
    EXPECT_TRUE(call->IsGrayedOut());
    EXPECT_EQ(call->GetCommand(), nullptr);
    // For a POI the filler sets its own layout: a name 38 pixels high that may wrap, and an
    // address 60 pixels high starting at 78.
    EXPECT_EQ(fields[Screen::kName]->GetHeight(), Px(38));
    EXPECT_FALSE(fields[Screen::kName]->GetLabel()->IsSingleLine());
    EXPECT_EQ(fields[Screen::kName]->GetLabel()->GetVerticalAlignment(), 0);
    EXPECT_EQ(fields[Screen::kName]->GetLabel()->GetHorizontalAlignment(), 0);
    EXPECT_EQ(fields[Screen::kAddress]->GetHeight(), Px(60));
    EXPECT_EQ(fields[Screen::kAddress]->GetRelativeY(), Px(78));
    EXPECT_TRUE(Queued().empty());
}

TEST_F(ConfirmationScreenFillerTest, AnEmptyNameHidesTheLargeName) {
    Build();
    Fill(Details("", "Main St 1", false));
    EXPECT_TRUE(fields[Screen::kName]->IsInvisible());
    // The second name field receives the empty text too; only the large one is checked for being
    // hidden.
    EXPECT_EQ(Label(Screen::kNameSecond), "");
}

TEST_F(ConfirmationScreenFillerTest, APhoneNumberIsShownAsGivenAndDialledAsADialString) {
    UseBluetooth(false);
    Build();
    Fill(Details("Museum", "Island 1", true, "+49 (30) 555-011"));
    EXPECT_EQ(Label(Screen::kPhone), "+49 (30) 555-011");
    EXPECT_EQ(Label(Screen::kPhoneSecond), "+49 (30) 555-011");
    EXPECT_EQ(fields[Screen::kPhoneCaption]->GetLabel()->GetTextID(), Screen::kPhoneCaptionText);
    EXPECT_FALSE(fields[Screen::kPhone]->IsInvisible());
    // Without Bluetooth the button is hidden, but it is made all the same.
    EXPECT_TRUE(call->IsInvisible());
    // The dial string keeps the leading plus and the digits and drops spaces, brackets and the
    // hyphen: "+49 (30) 555-011" becomes "+4930555011". The screen keeps the number as given.
    EXPECT_EQ(fillertest::Describe(call->GetCommand()), "call +4930555011 Museum");
    // The order matters: the status command comes first, then the two event wrappers, the call
    // wrapper and last the bare filler, all aimed at object 573.
    EXPECT_EQ(Queued(), (Strings{"status 573", "event18 573", "event13 573", "call 573", "filler 573"}));
    // Five queued commands take five separate fillers, so the hook must have been called five
    // times with the same arguments.
    EXPECT_EQ(phoneFillers, std::vector<PhoneFiller>(5, PhoneFiller{Screen::kCallButton, true, true}));
    Forget();
}

TEST_F(ConfirmationScreenFillerTest, ANumberWithoutADialStringIsShownButCannotBeCalled) {
    // The entries fail for different reasons: letters or control characters, no digit at all, or,
    // with forty plain digits, length alone. The literal after \x01 is split because a hex escape
    // would otherwise swallow the digits 555.
    const char* numbers[] = {"030;ATH\r", "030 FLORIST", "030\x01" "555", " - ", "1234567890123456789012345678901234567890",
                             "+"};
    for (const char* number : numbers) {
        Build();
        Fill(Details("Florist", "Market 2", true, number));
        EXPECT_EQ(Label(Screen::kPhone), number);
        EXPECT_FALSE(fields[Screen::kPhone]->IsInvisible()) << number;
        EXPECT_TRUE(call->IsGrayedOut()) << number;
        // Bluetooth is on here, so the button stays visible but gray; hiding it is reserved for a
        // device without Bluetooth.
        EXPECT_FALSE(call->IsInvisible()) << number;
        EXPECT_EQ(call->GetCommand(), nullptr) << number;
        EXPECT_TRUE(Queued().empty()) << number;
        EXPECT_TRUE(phoneFillers.empty()) << number;
        // Frees the whole screen so that the next round does not build a second set of objects
        // with the same IDs. The fixture's pointers are stale until Build sets them again.
        delete screen;
    }
}

TEST_F(ConfirmationScreenFillerTest, AFailedFormatterIsLoggedAfterTheBluetoothStep) {
    UseBluetooth(false);
    Build();
    Fill(TargetDetailsData{}, false);
    // The button is hidden although no data arrived, which shows that the Bluetooth step runs
    // before the formatter's result is judged.
    EXPECT_TRUE(call->IsInvisible());
    // Two messages are expected in this order: one for the false result, then one from the catch
    // that ends the run.
    EXPECT_EQ(errors.Errors(),
              (Strings{"CZorvatConfirmationScreenFillerCmd::Do: GetData()-call of formatter returned false!\n",
                       "An Exception is caught in CZorvatConfirmationScreenFillerCmd::Do: Something bad happened.\n"}));
    EXPECT_EQ(Label(Screen::kName), "-");
}

TEST_F(ConfirmationScreenFillerTest, AMissingObjectEndsTheRunInTheCatch) {
    Build(false);
    Fill(Details("Home", "Main St 1", false));
    EXPECT_EQ(errors.Last(), "An Exception is caught in CZorvatConfirmationScreenFillerCmd::Do: Something bad happened.\n");
    // The name field exists and data was delivered, yet "-" shows that nothing was written. The
    // missing object must therefore be noticed before the first text is set.
    EXPECT_EQ(Label(Screen::kName), "-");
}

}  // namespace
