/*
 * Feeds scripted records to the fillers of the map screen and checks what they do to its buttons,
 * text lines and option menus. Small helpers build a record, wrap it in a scripted formatter and
 * run a new filler once; the tests then read visibility, greying, texts and the error log. The
 * second fixture builds on the first and replaces the popup command factories with probes, so that
 * the command chain of the route button can be compared as text. Those factories and the simulated
 * device are shared beyond one test, so its TearDown has to undo them before the base fixture
 * goes.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CZorvatMapButtonTMCFillerCmd.h"
#include "app/dialogs/fillers/CZorvatMapDirectionFieldFillerCmd.h"
#include "app/dialogs/fillers/CZorvatMapSpeedFillerCmd.h"
#include "app/dialogs/fillers/ZorvatMapOptionsFiller.h"
#include "app/formatters/map/CDirectionFieldFormatter.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "app/formatters/status/StatusBarFormatters.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "tests/app/dialogs/fillers/MapScreenFixture.h"
#include "tests/support/gui/framework/CommandProbe.h"

namespace {

using mapscreentest::MapScreenTest;

// Sizes are held with the pixel count above 16 fraction bits, so 999 becomes 999 * 65536 =
// 65470464.
constexpr int32_t MapButtonPixels(int32_t value) { return value << 16; }

class MapButtonFillersTest : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        // Tests start in the navigation view, the one mode in which the speed field may show;
        // those that need another mode set it themselves.
        SetMapMode(CNavMap::kNavigationView);
    }
    CGUICompositeObject& SpeedField() { return static_cast<CGUICompositeObject&>(Obj(kSpeedField)); }
    CGUIObject& SpeedLine() { return *SpeedField().GetChild(1); }
    CGUIObject& DirectionLine() { return *SpeedField().GetChild(2); }
    // Looked up through the field's current parent on each call, so it no longer means the
    // stacking column once a test has moved the field.
    CGUIObject& Column() { return *SpeedField().GetParent(); }
    // The cast to a reference throws if the line is not a text field, which fails the test instead
    // of reading a wrong object.
    static std::string FieldText(CGUIObject& line) {
        return dynamic_cast<CGUITextField&>(line).GetLabel()->GetTextString().GetUtf8();
    }
    void RunDirection(int32_t direction) {
        DirectionFieldData data;
        data.direction = direction;
        RunOnce(new CZorvatMapDirectionFieldFillerCmd(kSpeedField, Scripted(data)));
    }
    // Only the hidden flag varies. Value and unit are separate in the record, and the filler joins
    // them with a space into "50 km/h".
    void RunSpeed(bool hidden) {
        MapSpeedData data;
        data.hidden = hidden;
        data.value = CGUIString("50");
        data.unit = CGUIString("km/h");
        RunOnce(new CZorvatMapSpeedFillerCmd(kSpeedField, Scripted(data)));
    }
};

TEST_F(MapButtonFillersTest, TrafficButtonShowsOnlyInState4) {
    struct Case {
        int32_t state;
        bool hiddenBefore;
        bool hiddenAfter;
    } const cases[] = {{4, true, false}, {4, false, false}, {5, false, true}, {3, false, true}, {1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Obj(kTmcButton).SetInvisible(c.hiddenBefore);
        TmcState state;
        state.iconState = c.state;
        RunOnce(new CZorvatMapButtonTMCFillerCmd(kTmcButton, Scripted(state)));
        EXPECT_EQ(Obj(kTmcButton).IsInvisible(), c.hiddenAfter);
    }
}

TEST_F(MapButtonFillersTest, DirectionTextFollowsTheSectorInEveryMapMode) {
    struct Case {
        int32_t direction;
        // The text number is 95 plus the direction, so 7 gives T102. Heading 337 is converted
        // first and has to come out as direction 0 to give T95.
        const char* text;
    } const cases[] = {{DirectionIndexOfHeading(337), "T95"}, {1, "T96"}, {2, "T97"}, {4, "T99"}, {7, "T102"}};
    // The direction text must not depend on the map mode, unlike the speed field, which shows in
    // only one of them.
    for (int32_t mode : {0, 1, 2}) {
        SetMapMode(mode);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " direction " << c.direction);
            RunDirection(c.direction);
            EXPECT_EQ(FieldText(DirectionLine()), c.text);
            EXPECT_FALSE(DirectionLine().IsInvisible());
        }
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(MapButtonFillersTest, NoFixHidesTheDirectionLineAndRestacksTheColumn) {
    RunDirection(2);
    // An impossible height is planted so that a change proves the column was stacked again after
    // the line went away; the exact new height does not matter here.
    Column().SetHeight(MapButtonPixels(999));
    RunDirection(CDirectionFieldFormatter::kNoFix);
    EXPECT_TRUE(DirectionLine().IsInvisible());
    EXPECT_NE(Column().GetHeight(), MapButtonPixels(999));

    RunDirection(4);
    EXPECT_FALSE(DirectionLine().IsInvisible());
    EXPECT_EQ(FieldText(DirectionLine()), "T99");
    // A value outside the sectors leaves the text.
    RunDirection(9);
    EXPECT_EQ(FieldText(DirectionLine()), "T99");
}

TEST_F(MapButtonFillersTest, DirectionFieldWithoutItsLineOrStackingParentIsAnError) {
    CGUIObject& field = Obj(kSpeedField);
    // The field is moved to the root, which cannot stack its children, so the filler finds the
    // line but no column to rearrange.
    field.GetParent()->RemoveObject(&field);
    root->AddObject(&field);
    RunDirection(CDirectionFieldFormatter::kNoFix);
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{
                  "CZorvatMapDirectionFieldFillerCmd::Do: The speed field has no stacking parent.\n",
                  "CZorvatMapDirectionFieldFillerCmd::Do: An exception was caught. Something bad happened.\n"}));
    // The line is still visible, so the parent is checked before anything is hidden and the
    // failure leaves the field as it was.
    EXPECT_FALSE(DirectionLine().IsInvisible());

    errors.Clear();
    CGUIObject* line = &DirectionLine();
    // Taken out of its parent before it is deleted, so the field has no child left at the index
    // where the filler looks for the direction line.
    SpeedField().RemoveObject(line);
    delete line;
    RunDirection(2);
    EXPECT_EQ(errors.Errors().front(),
              "CZorvatMapDirectionFieldFillerCmd::Do(), the speed text info or the height icon info does not exist.\n");
}

TEST_F(MapButtonFillersTest, SpeedShowsInTheNavigationViewAndHidesTheFieldDuringARoute) {
    RunSpeed(false);
    EXPECT_EQ(Flags(kSpeedField), "-");
    EXPECT_EQ(FieldText(SpeedLine()), "50 km/h");
    // Same mode and same text as before, so the hidden flag of the record alone makes the field
    // disappear.
    RunSpeed(true);
    EXPECT_TRUE(Obj(kSpeedField).IsInvisible());

    // The record does not ask for hiding here, so it is the map mode that hides the field.
    for (int32_t mode : {1, 2}) {
        SetMapMode(mode);
        RunSpeed(false);
        EXPECT_TRUE(Obj(kSpeedField).IsInvisible()) << mode;
    }
    // The filler needs the map object to learn the mode; without it the run fails with an error of
    // its own.
    Remove(kMap);
    RunSpeed(false);
    EXPECT_EQ(errors.Errors().front(), "CZorvatMapSpeedFillerCmd::Do: The map object pointer is NULL.\n");
}

// The option menus: the receiver decides entry 6; the route button's commands are probes
// named after the class and its arguments.
class MapOptionsFillerTest : public MapButtonFillersTest {
protected:
    void SetUp() override {
        MapButtonFillersTest::SetUp();
        // The start entry of the calculate-route menu, inside the roll menu's content.
        auto& calculateMenu = static_cast<CGUICompositeObject&>(Obj(kRollMenu));
        AddPlain(217, static_cast<CGUICompositeObject*>(calculateMenu.GetChild(0)));
        // Every test starts without a receiver, so the traffic entry depends on the device only
        // where a test changes it.
        UseTmcReceiver(false);
        // Each slot gets a lambda that returns a probe named after its arguments. The lambdas
        // capture this fixture, so they must not stay in the slots after the test; TearDown clears
        // all five.
        upper::navCloseRollMenuCommandFor.Fill(
            [this](int32_t oldButton, int32_t menu, int32_t newButton, int32_t fade, CGUICommand* followUp) {
                return Probe("CNavCloseRollMenuCommand", {oldButton, menu, newButton, fade}, followUp);
            });
        upper::navCloseAnimatePopupCommandFor.Fill(
            [this](int32_t popup, int32_t fade, int32_t focus, CGUICommand* followUp) {
                return Probe("CNavCloseAnimatePopupCommand", {popup, fade, focus}, followUp);
            });
        upper::navOpenAnimatePopupCommandFor.Fill(
            [this](int32_t popup, int32_t fade, CGUICommand* followUp, bool flag) {
                // The flag is written as 1 or 0 so that it fits among the integer arguments and
                // shows up in the probe's name.
                return Probe("CNavOpenAnimatePopupCommand", {popup, fade, flag ? 1 : 0}, followUp);
            });
        // The two additional commands take no follow-up, so they form the innermost end of a
        // chain.
        upper::navCloseMapPopupAdditionalCommand.Fill(
            [this](int32_t value) { return Probe("CNavCloseMapPopupAdditionalCommand", {value}, nullptr); });
        upper::navOpenMapPopupAdditionalCommand.Fill(
            [this](int32_t value) { return Probe("CNavOpenMapPopupAdditionalCommand", {value}, nullptr); });
    }
    void TearDown() override {
        upper::navCloseRollMenuCommandFor.Clear();
        upper::navCloseAnimatePopupCommandFor.Clear();
        upper::navOpenAnimatePopupCommandFor.Clear();
        upper::navCloseMapPopupAdditionalCommand.Clear();
        upper::navOpenMapPopupAdditionalCommand.Clear();
        FreeDLL();
        platform::DeviceInfoSimulator::Uninstall();
        MapButtonFillersTest::TearDown();
    }
    // Device type 1 has the receiver built in; type 3 without feature bits has none.
    static void UseTmcReceiver(bool present) {
        // The library is released before the profile is replaced, so that what it knew of the
        // former device does not carry over into the next check.
        FreeDLL();
        platform::DeviceInfoSimulator::Install(platform::DeviceProfile::Make(present ? 1 : 3, 0));
    }
    // Names nest because a follow-up exists before the command that takes it. Arguments 182, 0, 0
    // with the follow-up "CNavCloseMapPopupAdditionalCommand(3)" give
    // "CNavCloseAnimatePopupCommand(182,0,0,CNavCloseMapPopupAdditionalCommand(3))".
    CGUICommand* Probe(const std::string& name, std::vector<int32_t> args, CGUICommand* followUp) {
        std::string text = name + "(";
        for (size_t i = 0; i < args.size(); ++i) text += (i ? "," : "") + std::to_string(args[i]);
        if (followUp != nullptr) text += "," + dynamic_cast<testsupport::ProbeCommand&>(*followUp).Name();
        return probe.Make(text + ")");
    }

    // The parameters are named after the entries they act on, and their senses differ: a true
    // entry5, entry11 or entry217 leaves that entry usable, while a true commonGreyed greys 189,
    // 660 and 191 in the navigation menu. The mode picks the command, label and images of the
    // route button.
    static MapOptionsData Options(bool entry5, bool commonGreyed, int32_t mode = 0, bool entry11 = true,
                                  bool entry217 = true) {
        MapOptionsData data;
        data.hasPosition = entry5;
        data.routeOptionsOff = commonGreyed;
        // This field and the next are fixed, so no test varies them and differences between runs
        // come from the parameters alone.
        data.routeOptionsOff2 = true;
        data.atLastTarget = false;
        data.notBlocked = mode;
        data.routeActive = entry11;
        data.canStartRoute = entry217;
        return data;
    }
    void Run(int32_t menu, MapOptionsData data) { RunOnce(new ZorvatMapOptionsFiller(menu, Scripted(data))); }
    // Searches inside the given menu, since both the navigation and the scrolling menu have
    // entries 5 and 6 and the ID alone would not tell them apart.
    CGUIObject& Entry(int32_t menu, int32_t entry) { return *Obj(menu).GetObjectByID(entry); }
    // Returns "none" for a button without a command, so a missing command shows as a readable
    // mismatch rather than a crash.
    std::string RouteCommand() {
        auto* command = dynamic_cast<CGUIButton&>(Obj(kRouteButton)).GetCommand();
        return command == nullptr ? "none" : dynamic_cast<testsupport::ProbeCommand&>(*command).Name();
    }
    std::array<int32_t, 5> RouteImages() {
        return dynamic_cast<CNavGenericButton&>(Obj(kRouteButton)).GetIconImages();
    }
};

TEST_F(MapOptionsFillerTest, NavigationMenuGreysByTheRecordAndSetsTheRouteButtonByMode) {
    Run(kNavigationOptions, Options(false, false, 0));
    EXPECT_EQ(Flags(Entry(kNavigationOptions, 5)), "g");
    EXPECT_EQ(Flags(187), "g");
    EXPECT_EQ(Flags(188), "-");
    for (int32_t id : {189, 660, 191, 22}) EXPECT_EQ(Flags(id), "-") << id;
    // The chain reads from the outside in: close the roll menu, then close popup 182, then run the
    // additional command with 3. In mode 1 below, the same outer command opens popup 182 instead
    // and ends with 1.
    EXPECT_EQ(RouteCommand(), "CNavCloseRollMenuCommand(41,214,22,0,CNavCloseAnimatePopupCommand(182,0,0,"
                              "CNavCloseMapPopupAdditionalCommand(3)))");
    EXPECT_EQ(LabelOf(kRouteButton), "T118");
    EXPECT_EQ(RouteImages(), (std::array<int32_t, 5>{527, 528, 527, 527, 527}));

    // The same menu is run again with entry 5 allowed, which shows that the filler also takes a
    // greying back.
    Run(kNavigationOptions, Options(true, false, 1));
    EXPECT_EQ(Flags(Entry(kNavigationOptions, 5)), "-");
    EXPECT_EQ(RouteCommand(), "CNavCloseRollMenuCommand(41,214,22,0,CNavOpenAnimatePopupCommand(182,0,1,"
                              "CNavOpenMapPopupAdditionalCommand(1)))");
    EXPECT_EQ(LabelOf(kRouteButton), "T117");
    EXPECT_EQ(RouteImages(), (std::array<int32_t, 5>{327, 329, 327, 328, 327}));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(MapOptionsFillerTest, GreyedRouteButtonKeepsItsCommandLabelAndImages) {
    Run(kNavigationOptions, Options(true, false, 1));
    const std::string command = RouteCommand();
    // Mode 0 would bring label T118 and the images from 527 on. Since the button is greyed by the
    // same record, it has to keep what mode 1 gave it.
    Run(kNavigationOptions, Options(true, true, 0));
    for (int32_t id : {189, 660, 191}) EXPECT_EQ(Flags(id), "g") << id;
    // The toolbox opener stays tappable: it is the map screen's way back to the menu.
    EXPECT_EQ(Flags(22), "-");
    EXPECT_EQ(RouteCommand(), command);
    EXPECT_EQ(LabelOf(kRouteButton), "T117");
    EXPECT_EQ(RouteImages(), (std::array<int32_t, 5>{327, 329, 327, 328, 327}));
}

TEST_F(MapOptionsFillerTest, TrafficEntryIsGreyedOnlyWithoutReceiver) {
    for (bool receiver : {false, true}) {
        UseTmcReceiver(receiver);
        for (int32_t menu : {kNavigationOptions, kScrollingOptions}) {
            SCOPED_TRACE(testing::Message() << "receiver " << receiver << " menu " << menu);
            // Cleared before each run, so a greyed entry can only come from this run and not from
            // an earlier pass of the loop.
            Entry(menu, 6).SetGrayedOut(false);
            Run(menu, Options(true, false));
            EXPECT_EQ(Entry(menu, 6).IsGrayedOut(), !receiver);
        }
    }
}

TEST_F(MapOptionsFillerTest, ScrollingAndCalculateRouteMenusGreyTheirOwnEntries) {
    Run(kScrollingOptions, Options(false, true, 0, false));
    EXPECT_EQ(Flags(Entry(kScrollingOptions, 5)), "g");
    EXPECT_EQ(Flags(Entry(kScrollingOptions, 11)), "g");
    // The navigation menu's objects are not this menu's.
    EXPECT_EQ(Flags(kRouteButton), "-");
    Run(kScrollingOptions, Options(true, true, 0, true));
    EXPECT_EQ(Flags(Entry(kScrollingOptions, 11)), "-");

    // Greyed by hand first, so the later "-" proves that the calculate-route menu sets this button
    // usable, even though the record has commonGreyed set.
    Obj(kStartRouteButton).SetGrayedOut(true);
    Run(kRollMenu, Options(true, true, 0, true, false));
    EXPECT_EQ(Flags(kStartRouteButton), "-");
    // Only entry 217 follows the canStartRoute field; the start button beside it stays usable in
    // the same run.
    EXPECT_EQ(Flags(Entry(kRollMenu, 217)), "g");
    Run(kRollMenu, Options(true, true, 0, true, true));
    EXPECT_EQ(Flags(Entry(kRollMenu, 217)), "-");
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(MapOptionsFillerTest, FailuresAreLoggedAndChangeNothing) {
    const std::string caught = "An Exception is caught in ZorvatMapOptionsFillerCmd::Do: Something bad happened.\n";
    // Object 300 is added to the screen first, so the failure comes from an ID that belongs to no
    // known menu and not from a missing object.
    AddPlain(300, static_cast<CGUICompositeObject*>(nullptr));
    Run(300, Options(false, true));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{"ZorvatMapOptionsFiller::Do: Unknown ID of options menu!\n", caught}));

    errors.Clear();
    // Nothing is scripted, so GetData returns false and the filler has to report that instead of
    // using an empty record.
    RunOnce(new ZorvatMapOptionsFiller(kNavigationOptions, Scripted<MapOptionsData>()));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{"MapOptionsFiller::Do: GetData()-call of formatter returned false!\n",
                                        caught}));

    errors.Clear();
    CGUIObject* entry = &Entry(kNavigationOptions, 5);
    entry->GetParent()->RemoveObject(entry);
    delete entry;
    Run(kNavigationOptions, Options(false, true));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{
                  "ZorvatMapOptionsFiller::Do : One of the pointers of the common option menu entries is NULL!\n",
                  caught}));
    // The record asks for greyed route options, yet the button is unchanged: the common entries
    // are checked before the first of them is altered.
    EXPECT_EQ(Flags(kRouteButton), "-");

    errors.Clear();
    Remove(660);
    // Object 660 is needed for the scrolling menu too. The lookup fails before entry 5 is touched,
    // so that entry stays usable although the record has no position.
    Run(kScrollingOptions, Options(false, true));
    EXPECT_EQ(errors.Errors().front(),
              "CGeneralHelper::GetAndCheckObjectByID: The pointer of the object with ID 660 is NULL.\n");
    EXPECT_EQ(Flags(Entry(kScrollingOptions, 5)), "-");
}

TEST_F(MapOptionsFillerTest, FiveInstancesOfOneMenuEachAskTheirFormatterOncePerEvent) {
    std::vector<testsupport::ScriptedFormatter<MapOptionsData>*> formatters;
    std::vector<ZorvatMapOptionsFiller*> fillers;
    for (int i = 0; i < 5; ++i) {
        auto formatter = Scripted<MapOptionsData>();
        // A sticky record is handed out on every call, so the second event finds data as well.
        formatter->SetSticky(Options(true, false, 0));
        // The raw pointer has to be taken before the formatter is moved into the filler on the
        // next line, because the call counts are read from it later.
        formatters.push_back(formatter.get());
        fillers.push_back(new ZorvatMapOptionsFiller(kNavigationOptions, std::move(formatter)));
        fillers.back()->SetAutoUpdate(true);
    }
    for (int event = 1; event <= 2; ++event) {
        for (ZorvatMapOptionsFiller* filler : fillers) Queue(filler);
        Pump();
        // The count must equal the event number for each formatter, 1 after the first and 2 after
        // the second. A higher number would mean that fillers of the same menu set each other off,
        // a lower one that some were dropped from the queue.
        for (auto* formatter : formatters) EXPECT_EQ(formatter->Calls(), event);
    }
    EXPECT_TRUE(errors.Errors().empty());
}

}  // namespace
