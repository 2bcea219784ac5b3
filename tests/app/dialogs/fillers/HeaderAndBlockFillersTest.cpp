/*
 * Runs two filler commands on a map screen fixture and reads back the GUI objects, the map
 * interface's block meters and the error log. CHeaderFillerCmd takes a header record from a
 * formatter and swaps the sign post header with the status indicator; the tests compare the flags
 * of both, the sign's text and colours and the height of the stacking area. CBlockDlgFillerCmd
 * takes distances, labels the block dialog's buttons and writes the meters. The meters sit in a
 * singleton shared between tests, so the block fixture sets them before and after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/guidance/CNavSignPostControl.h"
#include "app/dialogs/fillers/CBlockDlgFillerCmd.h"
#include "app/dialogs/fillers/CHeaderFillerCmd.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "app/formatters/text/CBlockDlgFormatter.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "engine/routing/component/SignPostInfo.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/fillers/MapScreenFixture.h"

namespace {

using mapscreentest::MapScreenTest;

// Sizes are fixed point with 16 fraction bits: 30 pixels are 30 << 16 = 1966080.
constexpr int32_t HeaderPixels(int32_t value) { return value << 16; }

// The road number goes into text and the main text into secondText. The sign shows the first in
// parentheses, as in "(A9)   Exit Nord", and drops the parentheses when it is empty.
HeaderData SignRecord(const char* roadNumber, const char* mainText, uint32_t sign = 0x000080,
                      uint32_t text = 0xFFFF00) {
    HeaderData data;
    data.background = sign;
    data.foreground = text;
    data.hidden = false;
    data.text = CGUIString(roadNumber);
    data.secondText = CGUIString(mainText);
    return data;
}

// Nothing but the hidden flag is set; texts and colours keep what HeaderData starts with.
HeaderData NoSignRecord() {
    HeaderData data;
    data.hidden = true;
    return data;
}

// What the header formatter does with the traffic signs off: true, the record untouched.
class UntouchedHeaderFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord&) override { return true; }
};

class HeaderFillerTest : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        // In scrolling mode the filler changes nothing, so the tests start in the navigation view.
        SetMapMode(CNavMap::kNavigationView);
    }
    // A reference cast throws on a wrong type, so a header of another class ends the test at once
    // instead of handing on a null pointer.
    CNavSignPostControl& Sign() { return dynamic_cast<CNavSignPostControl&>(Obj(kSignPostHeader)); }
    // The parent is looked up at the call: once a test has moved the header, this is no longer the
    // stacking area.
    CGUIObject& Area() { return *Sign().GetParent(); }
    // Kept for updates, as the map screen's header filler is; it goes with the handler.
    CHeaderFillerCmd* Run(std::unique_ptr<CFormatter> formatter) {
        auto* filler = new CHeaderFillerCmd(kSignPostHeader, std::move(formatter));
        // Set before the run: without it the handler would drop the filler afterwards and the
        // returned pointer could not be used.
        filler->SetAutoUpdate(true);
        RunOnce(filler);
        return filler;
    }
    // Returns one colour for the whole label after checking that its four states agree, so a
    // filler that sets the standard colour alone fails here.
    static uint32_t StandardColour(const CGUIText& text) {
        uint32_t standard = 0, highlighted = 0, grayed = 0, pressed = 0;
        text.GetTextColors(standard, highlighted, grayed, pressed);
        EXPECT_TRUE(standard == highlighted && standard == grayed && standard == pressed);
        return standard;
    }
};

// The area's height follows what is visible in it: 20 pixels with the indicator, 30 with the sign.
// The runs go from hidden to shown and back, which covers both directions of the swap.
TEST_F(HeaderFillerTest, ASignSwapsHeaderAndStatusIndicatorAndRestacksTheArea) {
    Run(Scripted(NoSignRecord()));
    EXPECT_EQ(Flags(kSignPostHeader), "i");
    EXPECT_EQ(Flags(kStatusIndicator), "-");

    Run(Scripted(SignRecord("A9", "Exit Nord")));
    EXPECT_EQ(Flags(kSignPostHeader), "-");
    EXPECT_EQ(Flags(kStatusIndicator), "i");
    EXPECT_EQ(Area().GetHeight(), HeaderPixels(30));
    EXPECT_EQ(Sign().GetSignColor(), 0x000080u);
    EXPECT_EQ(std::string(Sign().ComposeText().GetUtf8()), "(A9)   Exit Nord");
    EXPECT_EQ(StandardColour(*Sign().GetLabel()), 0xFFFF00u);
    EXPECT_EQ(StandardColour(*Sign().GetSecondText()), 0xFFFF00u);

    Run(Scripted(NoSignRecord()));
    EXPECT_EQ(Flags(kSignPostHeader), "i");
    EXPECT_EQ(Flags(kStatusIndicator), "-");
    EXPECT_EQ(Area().GetHeight(), HeaderPixels(20));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(HeaderFillerTest, AHeaderThatStaysVisibleGetsTheNewSignWithoutRestacking) {
    Run(Scripted(SignRecord("A9", "Exit Nord")));
    // 99 pixels is a marker that no stacking here results in: a restack would put the height back
    // to 30. The invalidation is cleared too, so the later check sees the second run's redraw
    // request alone.
    Area().SetHeight(HeaderPixels(99));
    ClearInvalidated();
    Run(Scripted(SignRecord("", "Centre", 0x123456, 0x00FF00)));
    EXPECT_EQ(std::string(Sign().ComposeText().GetUtf8()), "Centre");
    EXPECT_EQ(Sign().GetSignColor(), 0x123456u);
    EXPECT_EQ(StandardColour(*Sign().GetLabel()), 0x00FF00u);
    EXPECT_EQ(StandardColour(*Sign().GetSecondText()), 0x00FF00u);
    EXPECT_TRUE(IsInvalidated(kSignPostHeader));
    EXPECT_EQ(Area().GetHeight(), HeaderPixels(99));
}

// The record comes from the real CHeaderFormatter, fed through the map control. The info's second
// text is the one that lands in parentheses, so "Exit" and "A9" become "(A9)   Exit".
TEST_F(HeaderFillerTest, SignWithoutColourSettingsIsBlackWithWhiteText) {
    SignPostInfo info;
    info.signLink = 4;
    info.style = SignPostInfo::kMainRoadStyle;
    info.firstText = L"Exit";
    info.secondText = L"A9";
    mapControl->SetSignPostInfo(info);
    Run(std::make_unique<CHeaderFormatter>());
    EXPECT_EQ(Flags(kSignPostHeader), "-");
    EXPECT_EQ(Sign().GetSignColor(), 0x000000u);
    EXPECT_EQ(StandardColour(*Sign().GetLabel()), 0xFFFFFFu);
    EXPECT_EQ(std::string(Sign().ComposeText().GetUtf8()), "(A9)   Exit");
}

TEST_F(HeaderFillerTest, TrafficSignsOffLeavesTheHeaderHidden) {
    Run(std::make_unique<UntouchedHeaderFormatter>());
    EXPECT_EQ(Flags(kSignPostHeader), "i");
    EXPECT_EQ(Flags(kStatusIndicator), "-");
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(HeaderFillerTest, OutsideTheNavigationViewOrWithoutMapOrIndicatorNothingChanges) {
    SetMapMode(CNavMap::kScrollingMode);
    Run(Scripted(SignRecord("A9", "Exit")));
    EXPECT_EQ(Flags(kSignPostHeader), "i");
    EXPECT_TRUE(errors.Errors().empty());

    // These two lookups log only.
    SetMapMode(CNavMap::kNavigationView);
    Remove(kStatusIndicator);
    Run(Scripted(SignRecord("A9", "Exit")));
    // The indicator is still missing here, yet the run adds just the map's message: the map is
    // looked up first and its absence ends the run.
    Remove(kMap);
    Run(Scripted(SignRecord("A9", "Exit")));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{"CHeaderFillerCmd::Do: The StatusIndicator object pointer is NULL.\n",
                                        "CHeaderFillerCmd::Do: The map object pointer is NULL.\n"}));
    EXPECT_EQ(Flags(kSignPostHeader), "i");
}

TEST_F(HeaderFillerTest, HeaderOutsideAStackingAreaFailsBeforeAnySwap) {
    // The reference is taken before the move, and the control leaves its old parent before the
    // root gets it, so two parents do not hold it at once.
    CNavSignPostControl& sign = Sign();
    sign.GetParent()->RemoveObject(&sign);
    root->AddObject(&sign);
    Run(Scripted(SignRecord("A9", "Exit")));
    // Unlike a missing map or indicator, this failure is raised as an exception: its own message
    // comes first, then the one from the catch block.
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{"CHeaderFillerCmd::Do: The header has no stacking parent.\n",
                                        "An Exception is caught in CHeaderFillerCmd::Do: Something bad happened.\n"}));
    EXPECT_EQ(Flags(kSignPostHeader), "i");
    EXPECT_EQ(Flags(kStatusIndicator), "-");
}

TEST_F(HeaderFillerTest, TheHeaderGoesWithItsFiller) {
    CHeaderFillerCmd* filler = Run(Scripted(SignRecord("A9", "Exit")));
    ASSERT_EQ(Flags(kSignPostHeader), "-");
    // The marker height shows that finishing restacks the area; without a restack the 99 would
    // stay.
    Area().SetHeight(HeaderPixels(99));
    filler->SetAutoUpdate(false);
    static_cast<void>(filler->Finish());
    EXPECT_EQ(Flags(kSignPostHeader), "i");
    // The area is restacked without the header: only the hidden indicator is left in it.
    EXPECT_EQ(Area().GetHeight(), 0);
}

// The configured distances of a unit system, fewer than six: the rest of the record is the
// caller's, as with the real formatter.
class FourDistancesFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override {
        auto& distances = dynamic_cast<BlockDistanceRecord&>(record);
        const char* texts[] = {"500 m", "1 km", "2 km", "5 km"};
        // Text and value differ for the last two entries: i = 2 gives "2 km" with 1500. A meter
        // derived from the label instead of the value would therefore be noticed.
        for (uint32_t i = 0; i < 4; ++i) {
            distances.entries[i].text = CGUIString(texts[i]);
            distances.entries[i].value = (i + 1) * 500;
        }
        return true;
    }
};

class BlockDialogFillerTest : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        // 99 in a meter means that the filler has not written it, which tells an untouched meter
        // from one set to 0.
        SetAllMeters(99);
    }
    void TearDown() override {
        // The singleton outlives the fixture, so the next test must not find this one's values.
        SetAllMeters(0);
        MapScreenTest::TearDown();
    }
    static void SetAllMeters(int32_t value) {
        for (uint32_t i = 0; i < CNavLibMapInterface::kBlockMeterCount; ++i) Meters().SetBlockMeter(i, value);
    }
    static CNavLibMapInterface& Meters() { return CNavLibMapInterface::GetInstance(); }
    std::vector<int32_t> MeterValues() {
        std::vector<int32_t> values;
        for (uint32_t i = 0; i < CNavLibMapInterface::kBlockMeterCount; ++i) {
            values.push_back(Meters().GetBlockMeter(i));
        }
        return values;
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        // The six buttons have consecutive IDs, in the order of the distances.
        for (int32_t i = 0; i < 6; ++i) labels.push_back(LabelOf(kFirstBlockButton + i));
        return labels;
    }
    // Whether the filler was gone from the handler after its run.
    bool RunAndGone() {
        auto* filler = new CBlockDlgFillerCmd(kBlockDialog, std::make_unique<FourDistancesFormatter>());
        RunOnce(filler);
        // The pointer is just handed over for the lookup and not dereferenced here, because the
        // filler may be gone by now.
        return !IsHeld(filler);
    }
};

TEST_F(BlockDialogFillerTest, FourDistancesLabelFourButtonsAndZeroTheOtherMeters) {
    EXPECT_TRUE(RunAndGone());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"500 m", "1 km", "2 km", "5 km", "", ""}));
    // The first four are the formatter's values; the last two come from entries it left alone and
    // replace the 99 with 0.
    EXPECT_EQ(MeterValues(), (std::vector<int32_t>{500, 1000, 1500, 2000, 0, 0}));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(BlockDialogFillerTest, BrokenDialogsAreLoggedChangeNoMeterAndTheFillerStillGoes) {
    // The cases build on one another: first a button goes, then the dialog gives way to a plain
    // object with its ID, then that object goes too. Their order must stay.
    struct Case {
        int32_t removed;
        bool plainInstead;
        const char* error;
    } const cases[] = {
        {201, false, "CBlockDlgFillerCmd::Do: The button 201 of the block dialog does not exist.\n"},
        {kBlockDialog, true, "CBlockDlgFillerCmd::Do: Block dialog is not a composite object.\n"},
        {kBlockDialog, false, "CBlockDlgFillerCmd::Do: block dialog point is NULL or formatter is NULL.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        Remove(c.removed);
        if (c.plainInstead) AddPlain(c.removed);
        // Cleared after the dialog has been changed, so that the messages compared below come from
        // the run.
        errors.Clear();
        EXPECT_TRUE(RunAndGone());
        EXPECT_EQ(errors.Errors(), (std::vector<std::string>{
                                       c.error, "An Exception is caught in CBlockDlgFillerCmd::Do: something bad "
                                                "happened.\n"}));
        // The round brackets matter: (6, 99) is six meters of 99, while braces would make a list
        // of two values. Unchanged meters mean that the dialog is checked before the first one is
        // written.
        EXPECT_EQ(MeterValues(), (std::vector<int32_t>(6, 99)));
        // The button can go together with the dialog, so its label is compared as long as it
        // exists.
        if (Object(kFirstBlockButton) != nullptr) {
            EXPECT_EQ(LabelOf(kFirstBlockButton), "old");
        }
    }
}

}  // namespace
