/*
 * Checks a settings control that shows its value as a list, as inline entries or as level slots,
 * or picks between list and inline by itself. Tests get one from a written stream through
 * LoadControl or build one in code with MakeControl, then compare its getters, the recorded blits
 * and texts, and the image use counts. Selections travel further: with auto store on, they are
 * written into a settings row shared by all controls, and an apply command is queued. That shared
 * list and the command factory are static, so the fixture fills the factory before each test and
 * empties the list afterwards.
 */
#include "app/controls/settings/CNavSettingsControl.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "app/formatters/route/SettingsApplyCommands.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "gui/framework/CGUICommandHandler.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/support/writers/SettingsControlWriter.h"

// Named apart: the suite's files share unity batches.
namespace settings_control_test {

using testsupport::KeyEvent;
using testsupport::MoveEvent;
using testsupport::NavSettingsControlDesc;
using testsupport::PressEvent;

constexpr int32_t kFont = 3;
constexpr int32_t kCharWidth = 10;  // "T1" measures 20 pixels, "T100" 40
constexpr int32_t kTextHeight = 12;
// Three different colours, so the colour found on a text tells which role it was given.
constexpr uint32_t kInactive = 0x101010, kActive = 0x202020, kEntryColour = 0x303030;
// Only the kind of input matters to the test that sends it, not the key.
constexpr int32_t kAnyKey = 65;
// Face, background, indicator, list indicator and level images.
constexpr int32_t kFace = 1, kFacePressed = 2, kFaceGrayed = 4, kFaceFocused = 5;
constexpr int32_t kBack = 21, kBackPressed = 22, kBackGrayed = 23;
constexpr int32_t kInd = 31, kIndPressed = 32, kIndGrayed = 33;
constexpr int32_t kList = 34, kListPressed = 35, kListGrayed = 36;
constexpr int32_t kOn = 41, kOff = 42;

class SettingsControlTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        gfx->SetFontMetrics(kFont, kCharWidth, kTextHeight);
        // Id 3 has no constant of its own; it is the third image handed to SetImages in the copy
        // test.
        for (int32_t id : {kFace, kFacePressed, 3, kFaceGrayed, kFaceFocused, kBack, kBackPressed, kBackGrayed, kInd,
                           kIndPressed, kIndGrayed, kList, kListPressed, kListGrayed}) {
            Resources().SetImageFile(CGUIString("image.png"), id, false);
            gfx->SetImageSize(id, 6, 4);
        }
        for (int32_t id : {kOn, kOff}) Resources().SetImageFile(CGUIString("level.png"), id, false);
        // The level images differ in size from each other and from the rest, so a blit shows whose
        // size was used for a slot.
        gfx->SetImageSize(kOn, 8, 6);
        gfx->SetImageSize(kOff, 10, 5);
        // Stands in for the real factory: it records how many rows were passed and returns a probe
        // command that can be found in the queue. The lambda holds this fixture, so each SetUp has
        // to fill it anew.
        ControlCommandMaker::applySettingsListCmd.Fill([this](const SettingsRowList& rows) -> CGUICommand* {
            appliedRows.push_back(rows.size());
            return probe.Make("apply");
        });
    }
    void TearDown() override {
        // The row list is static; rows left here would be written to by later tests that use auto
        // store.
        CNavSettingsControl::SetSettingsEntries({});
        NavControlsTest::TearDown();
    }

    // A stream at (10, 20), 200 x 30 pixels, with a label 100 pixels wide, value text at
    // (5, 2), entry spacing 4 and the look of the fixture's images and colours.
    static NavSettingsControlDesc Desc(int32_t mode, std::vector<int32_t> textIds) {
        NavSettingsControlDesc desc;
        desc.imageButton.standard = kFace;
        desc.imageButton.pressed = kFacePressed;
        desc.imageButton.grayedOut = kFaceGrayed;
        desc.imageButton.focused = kFaceFocused;
        testsupport::GuiTextDesc label;
        label.textId = -1;
        label.literal = "Volume";
        label.singleLine = true;
        label.width = 100;
        label.height = 20;
        desc.imageButton.button.label = label;
        desc.imageButton.button.object = testsupport::GuiPlain(10, 20, 200, 30, 60);
        // The mode decides which of the attributes below are read back, so a test may set values
        // that its mode ignores.
        desc.mode = mode;
        desc.parentDialog = 77;
        desc.backgrounds = {kBack, kBackPressed, kBackGrayed};
        desc.backgroundX = 1;
        desc.backgroundY = 2;
        desc.indicators = {kInd, kIndPressed, kIndGrayed};
        desc.listIndicators = {kList, kListPressed, kListGrayed};
        desc.indicatorX = 3;
        desc.indicatorY = 1;
        desc.valueWidth = 150;
        desc.levelOn = kOn;
        desc.levelOff = kOff;
        desc.valueTextX = 5;
        desc.valueTextY = 2;
        desc.font = kFont;
        desc.inactiveColour = kInactive;
        desc.activeColour = kActive;
        desc.entryColour = kEntryColour;
        desc.entrySpacing = 4;
        // Each id becomes one entry, added in this order while the stream is read.
        desc.entryTextIds = std::move(textIds);
        return desc;
    }
    std::unique_ptr<CNavSettingsControl> LoadControl(const NavSettingsControlDesc& desc) {
        // The control comes back without a parent and belongs to the test, unlike one from
        // MakeControl.
        return LoadAs<CNavSettingsControl>(desc, &testsupport::WriteNavSettingsControlElement);
    }
    // In code: the same place, a literal label, the fixture's look, automatic mode.
    CNavSettingsControl* MakeControl(CGUICommand* command = nullptr) {
        // The control gets root as its parent, so tests keep only a plain pointer. It starts in
        // automatic mode with no entries and no images.
        auto* control = new CNavSettingsControl(Px(10), Px(20), Px(200), Px(30), Px(150), CGUIString("Volume"),
                                                root.get(), 60, command);
        control->SetFont(kFont);
        control->SetEntryColors(kInactive, kActive, kEntryColour);
        control->SetValueTextOffset(Px(5), Px(2));
        return control;
    }
    static std::vector<bool> Selected(CNavSettingsControl& control) {
        std::vector<bool> flags;
        for (const SettingsControlEntry& entry : control.GetEntries()) flags.push_back(entry.selected);
        return flags;
    }
    static uint32_t Colour(const CGUIText& text) {
        uint32_t colours[4];
        text.GetTextColors(colours[0], colours[1], colours[2], colours[3]);
        // Meant for texts with the same colour in all four states; the multi-select summary
        // differs in one, so its test reads the four colours itself.
        EXPECT_TRUE(colours[0] == colours[1] && colours[1] == colours[2] && colours[2] == colours[3]);
        return colours[0];
    }
    // The blits of the given images since the last call, as their lines.
    std::vector<std::string> BlitsOf(std::initializer_list<int32_t> ids) {
        std::vector<std::string> lines;
        for (const std::string& line : BlitLines()) {
            for (int32_t id : ids) {
                // The comma after the id keeps a short id from matching a longer one: "3," does
                // not match a line for image 34. A line lists the id, the source rectangle and the
                // target rectangle.
                if (line.rfind("BlitImgExt " + std::to_string(id) + ",", 0) == 0) lines.push_back(line);
            }
        }
        return lines;
    }

    std::vector<size_t> appliedRows;  // the row count of each apply command made
};

TEST_F(SettingsControlTest, AutomaticStreamGoesInlineThenFallsBackToTheListWhenAnEntryNoLongerFits) {
    auto control = LoadControl(Desc(3, {1, 2, 3}));
    ASSERT_NE(control, nullptr);
    // Three entries fit beside each other, so the automatic mode has settled on inline; kAutomatic
    // itself is no longer reported.
    EXPECT_EQ(control->GetMode(), CNavSettingsControl::kInline);
    EXPECT_EQ(control->GetCurrentEntry(), 0u);
    EXPECT_EQ(control->GetNumberOfEntries(), 3u);
    // No entry was marked in the stream, so the first one is the selection.
    EXPECT_EQ(Selected(*control), (std::vector<bool>{true, false, false}));
    // Side by side: 20 pixels each, 4 apart, from the value text offset.
    std::vector<int32_t> xs;
    for (const SettingsControlEntry& entry : control->GetEntries()) {
        xs.push_back(entry.text->GetXOffset());
        EXPECT_EQ(entry.text->GetYOffset(), Px(2));
        EXPECT_EQ(entry.text->GetTextWidth(), Px(20));
        EXPECT_EQ(Colour(*entry.text), kEntryColour);
    }
    // Each x is the previous one plus the 20 pixel text and the spacing of 4: 5, 29, 53.
    EXPECT_EQ(xs, (std::vector<int32_t>{Px(5), Px(29), Px(53)}));

    // Drawn inline: the selected entry active, the others inactive.
    gfx->ClearCalls();
    // The entries hold the entry colour until now; drawing assigns the active and inactive
    // colours, so the checks below have to follow a draw.
    control->DoDraw();
    EXPECT_EQ(Colour(*control->GetEntries()[0].text), kActive);
    EXPECT_EQ(Colour(*control->GetEntries()[1].text), kInactive);
    // The control's position plus the entry's: 10 + 29 and 20 + 2.
    EXPECT_EQ(gfx->CallsStartingWith("Text 39,22 \"T2\"").size(), 1u);
    control->SetGrayedOut(true);
    control->DoDraw();
    // Graying takes the active colour from the selected entry too.
    EXPECT_EQ(Colour(*control->GetEntries()[0].text), kInactive);
    control->SetGrayedOut(false);

    // At 77 a 40-pixel entry passes the label's 100 pixels.
    control->AddEntryByTextID(100, false);
    // 77 + 40 = 117 is past 100. The switch applies to the whole control: the entries already
    // placed side by side are moved back to the value text offset, since a list shows one at a
    // time.
    EXPECT_EQ(control->GetMode(), CNavSettingsControl::kList);
    EXPECT_EQ(control->GetNumberOfEntries(), 4u);
    EXPECT_EQ(control->GetEntryTextIDs(), (std::vector<int32_t>{1, 2, 3, 100}));
    for (const SettingsControlEntry& entry : control->GetEntries()) {
        EXPECT_EQ(entry.text->GetXOffset(), Px(5));
        EXPECT_EQ(entry.text->GetYOffset(), Px(2));
        EXPECT_EQ(Colour(*entry.text), kActive);
    }
    EXPECT_EQ(control->GetIndicatorImages(), (std::array<int32_t, 3>{kList, kListPressed, kListGrayed}));
    EXPECT_EQ(Resources().GetImageUseCount(kList), 2);  // the indicator and the list set
    // The switch replaces the inline indicator set and must give its images back, or they would
    // stay in use.
    EXPECT_EQ(Resources().GetImageUseCount(kInd), 0);
    // Throws away the blits recorded so far, so that only the next draw is compared.
    Blits();
    control->DoDraw();
    // The indicator is placed from the background, not from the control: 10 + 1 + 3 = 14 and 20 +
    // 2 + 1 = 23.
    EXPECT_EQ(BlitsOf({kList, kInd}), (std::vector<std::string>{"BlitImgExt 34,0,0,6,4,14,23,6,4,255"}));
}

TEST_F(SettingsControlTest, StreamsOfEachModeReadTheirAttributes) {
    struct Case {
        int32_t mode;
        std::vector<int32_t> textIds;
        int32_t levels;
        int32_t expectedMode;
        uint32_t entries;
    };
    // Mode 3 without entries has nothing to decide on and stays automatic. In mode 2 the entry
    // count is the number of levels, here 5, although no entry exists.
    const Case cases[] = {
        {0, {1, 100}, 0, 0, 2},
        {1, {1, 2}, 0, 1, 2},
        {2, {}, 5, 2, 5},  // ends after the number of levels
        {3, {}, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        NavSettingsControlDesc desc = Desc(c.mode, c.textIds);
        desc.levels = c.levels;
        desc.levelSpacing = 2;
        desc.levelX = 3;
        auto control = LoadControl(desc);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetMode(), c.expectedMode);
        EXPECT_EQ(control->GetNumberOfEntries(), c.entries);
        // The automatic mode does not take the parent dialog from the stream, so it stays 0.
        EXPECT_EQ(control->GetParentDialog(), c.mode == 3 ? 0 : 77);
        EXPECT_EQ(control->GetBackgroundXOffset(), Px(1));
        EXPECT_EQ(control->GetValueWidth(), Px(150));
        // Mode 0 reads no indicator images; modes 0 and 1 no level attributes.
        EXPECT_EQ(control->GetIndicatorImages()[0], c.mode == 0 ? 0 : kInd);
        EXPECT_EQ(control->GetLevelImages()[0], c.mode >= 2 ? kOn : 0);
        EXPECT_EQ(control->GetLevelSpacing(), c.mode >= 2 ? 2 : 0);
        // A level control shows no value text and reads no font, which leaves -1.
        EXPECT_EQ(control->GetFont(), c.mode == 2 ? -1 : kFont);
        if (c.mode == 0) {
            // Each at the value text offset, cut to the value width left from there.
            EXPECT_EQ(control->GetEntries()[1].text->GetXOffset(), Px(5));
            // From offset 5 the value width of 150 leaves 145 pixels, so the 40 pixels of "T100"
            // are not cut.
            EXPECT_EQ(control->GetEntries()[1].text->GetTextWidth(), Px(40));
            EXPECT_EQ(Colour(*control->GetEntries()[1].text), kActive);
        }
        if (c.mode == 3) {
            // No entries: nothing but the label is written.
            gfx->ClearCalls();
            control->DoDraw();
            EXPECT_EQ(gfx->CallsStartingWith("Text ").size(), 1u);
        }
    }
}

TEST_F(SettingsControlTest, StreamScalesOffsetsAndSpacings) {
    // Horizontal values double and vertical ones halve: the background offset (1, 2) becomes (2,
    // 1).
    Configure(2.0f, 0.5f);
    NavSettingsControlDesc desc = Desc(3, {1});
    desc.levelSpacing = 3;
    desc.entrySpacing = 5;
    auto control = LoadControl(desc);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetBackgroundXOffset(), Px(2));
    EXPECT_EQ(control->GetBackgroundYOffset(), Px(1));
    EXPECT_EQ(control->GetIndicatorXOffset(), Px(6));
    EXPECT_EQ(control->GetValueTextXOffset(), Px(10));
    EXPECT_EQ(control->GetValueWidth(), Px(300));
    // Both spacings follow the horizontal scale, 3 to 6 and 5 to 10. They are plain pixel numbers,
    // whereas the offsets are compared as Px values.
    EXPECT_EQ(control->GetLevelSpacing(), 6);
    EXPECT_EQ(control->GetEntrySpacing(), 10);
}

TEST_F(SettingsControlTest, ValueTextStartsUnderTheLabelWhenTheStreamGivesNoOffset) {
    NavSettingsControlDesc desc = Desc(3, {1, 2});
    // An x of 0 counts as not given, so the label's x is used in its place. The second entry then
    // starts at 7 + 20 + 4 = 31.
    desc.valueTextX = 0;
    desc.imageButton.button.label->x = 7;
    auto control = LoadControl(desc);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetValueTextXOffset(), Px(7));
    EXPECT_EQ(control->GetEntries()[0].text->GetXOffset(), Px(7));
    EXPECT_EQ(control->GetEntries()[1].text->GetXOffset(), Px(31));
}

TEST_F(SettingsControlTest, StreamRefusesBadVersionsModesCountsAndTextIds) {
    struct Case {
        int32_t version;
        int32_t mode;
        int32_t entryCount;
        int32_t levels;
        std::vector<int32_t> textIds;
        std::string message;
    };
    // Negative counts are refused as well as 257, for entries and for levels. The last case fails
    // later than the others: the first id is accepted and the second one is out of range while the
    // entries are being added.
    const Case cases[] = {
        {2, 3, 0, 0, {},
         "CNavSettingsControl::ReadFromStream: Incompatible class version!             Current version is 1, read "
         "version is 2. \n"},
        {1, 4, 0, 0, {}, "CNavSettingsControl::ReadFromStream: The display mode 4 is out of range.\n"},
        {1, -1, 0, 0, {}, "CNavSettingsControl::ReadFromStream: The display mode -1 is out of range.\n"},
        {1, 1, -1, 0, {}, "CNavSettingsControl::ReadFromStream: The number of entries -1 is out of range.\n"},
        {1, 0, 257, 0, {}, "CNavSettingsControl::ReadFromStream: The number of entries 257 is out of range.\n"},
        {1, 2, 0, 257, {}, "CNavSettingsControl::ReadFromStream: The number of levels 257 is out of range.\n"},
        {1, 2, 0, -3, {}, "CNavSettingsControl::ReadFromStream: The number of levels -3 is out of range.\n"},
        {1, 3, 2, 0, {1, 1047}, "CNavSettingsControl::AddEntryByTextID: The given text ID is out of range.\n"},
    };
    for (const Case& c : cases) {
        errors.Clear();
        NavSettingsControlDesc desc = Desc(c.mode, c.textIds);
        desc.version = c.version;
        desc.levels = c.levels;
        // The count is forced only when there are no ids; it can then claim entries that the
        // stream does not hold, and the check has to refuse it before reading them.
        if (c.textIds.empty()) desc.entryCount = c.entryCount;
        EXPECT_ANY_THROW(LoadControl(desc)) << c.message;
        ASSERT_FALSE(errors.Errors().empty()) << c.message;
        // The first message is compared, as callers further out may log more while the exception
        // passes through.
        EXPECT_EQ(errors.Errors().front(), c.message);
    }
    // A failed read gives back every image it had taken.
    for (int32_t id : {kFace, kBack, kInd, kList, kOn}) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;
}

TEST_F(SettingsControlTest, SetCurrentEntrySelectsOnlyThatEntryAndRefusesIndexesFromTheCountOn) {
    CNavSettingsControl* control = MakeControl();
    for (int32_t id = 1; id <= 5; ++id) control->AddEntryByTextID(id, id == 1);
    control->SetCurrentEntry(4);
    EXPECT_EQ(control->GetCurrentEntry(), 4u);
    EXPECT_EQ(Selected(*control), (std::vector<bool>{false, false, false, false, true}));
    // In single-select the value text is the entry's own text object, not a copy.
    EXPECT_EQ(control->GetValueText(), control->GetEntries()[4].text.get());

    // 5 is the first index past the end, and UINT_MAX is what -1 turns into as an unsigned index.
    // Both have to be refused before any flag is changed, which the checks after the throw
    // confirm.
    for (uint32_t bad : {5u, UINT_MAX}) {
        errors.Clear();
        EXPECT_THROW(control->SetCurrentEntry(bad), CGUIException);
        EXPECT_EQ(errors.Errors().at(0), "CNavSettingsControl::SetCurrentEntry: Set Current entry" +
                                             std::to_string(bad) + " is not possible !!! Number of Entries is : 5\n");
        EXPECT_EQ(control->GetCurrentEntry(), 4u);
        EXPECT_EQ(Selected(*control), (std::vector<bool>{false, false, false, false, true}));
    }
}

TEST_F(SettingsControlTest, MultiSelectShowsTheSummaryWithoutTouchingTheEntries) {
    CNavSettingsControl* control = MakeControl();
    control->SetIndicatorImages(kInd, kIndPressed, kIndGrayed, false);
    control->SetIndicatorImages(kList, kListPressed, kListGrayed, true);
    for (int32_t id = 1; id <= 5; ++id) control->AddEntryByTextID(id, id == 2 || id == 4);
    control->UpdateSelection();  // single-select first: entry 1 becomes the value
    ASSERT_EQ(control->GetValueText(), control->GetEntries()[1].text.get());

    // Switching is enough to rebuild the value: mode, indicator set and summary change without
    // another UpdateSelection.
    control->SetMultiSelect(true);
    EXPECT_EQ(control->GetMode(), CNavSettingsControl::kList);
    EXPECT_EQ(control->GetIndicatorImages(), control->GetListIndicatorImages());
    CGUIText* value = control->GetValueText();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetTextString().GetUtf8(), Text(374) + " 2 " + Text(132) + " 5");
    // The summary needs a text of its own. Written into the value text of the single selection, it
    // would have replaced "T2" in the entry.
    EXPECT_EQ(control->GetEntries()[1].text->GetTextString().GetUtf8(), std::string("T2"));
    EXPECT_EQ(control->GetNumberOfSelectedEntries(), 2u);
    // In this mode the getter does not return an index: 5 entries less 2 selected gives 3.
    EXPECT_EQ(control->GetCurrentEntry(), 3u);  // the unselected entries
    uint32_t colours[4];
    value->GetTextColors(colours[0], colours[1], colours[2], colours[3]);
    EXPECT_EQ((std::vector<uint32_t>{colours[0], colours[1], colours[2], colours[3]}),
              (std::vector<uint32_t>{kActive, kActive, kInactive, kActive}));
    EXPECT_EQ(value->GetXOffset(), Px(5));
    // The value width less the text offset, 150 - 5.
    EXPECT_EQ(value->GetTextWidth(), Px(145));

    // The popup changed the flags: the same summary text follows.
    control->GetEntries()[0].selected = true;
    control->UpdateSelection();
    EXPECT_EQ(control->GetValueText(), value);
    EXPECT_EQ(value->GetTextString().GetUtf8(), Text(374) + " 3 " + Text(132) + " 5");
    // Multi-select keeps the flags of SetCurrentEntry.
    control->SetCurrentEntry(1);
    // Entries 0 and 3 stay selected, where single-select would have left only entry 1.
    EXPECT_EQ(Selected(*control), (std::vector<bool>{true, true, false, true, false}));

    // Cleared entries take the entry value texts with them, not the summary.
    control->ClearEntries();
    EXPECT_EQ(control->GetValueText(), value);
    EXPECT_TRUE(control->GetEntries().empty());
    EXPECT_TRUE(control->GetEntryTextIDs().empty());
}

TEST_F(SettingsControlTest, LevelSlotsShowTheLevelAndStopBeforeItWhenGrayed) {
    CNavSettingsControl* control = MakeControl();
    control->SetLevelOffset(Px(3), Px(4));
    control->SetSpacing(2, false);
    control->SetLevelMode(5, kOn, kOff);
    // A level control has no text entries, so the call is dropped without an error and the count
    // stays the number of levels.
    control->AddEntry(CGUIString("ignored"), true, 0);
    EXPECT_TRUE(control->GetEntries().empty());
    EXPECT_EQ(control->GetNumberOfEntries(), 5u);
    EXPECT_EQ(control->GetMode(), CNavSettingsControl::kLevel);

    struct Case {
        uint32_t current;
        bool grayed;
        std::vector<std::string> blits;
    };
    // Slots from x = 10 + 3 at y = 20 + 4. Enabled: step (10 - 1) + 2 pixels, the on image's
    // size for both; grayed: step 10 + 2, the off image's size.
    const Case cases[] = {
        {2, false,
         {"BlitImgExt 41,0,0,8,6,13,24,8,6,255", "BlitImgExt 41,0,0,8,6,24,24,8,6,255",
          "BlitImgExt 41,0,0,8,6,35,24,8,6,255", "BlitImgExt 42,0,0,10,5,46,24,8,6,255",
          "BlitImgExt 42,0,0,10,5,57,24,8,6,255"}},
        {2, true, {"BlitImgExt 42,0,0,10,5,13,24,10,5,255", "BlitImgExt 42,0,0,10,5,25,24,10,5,255"}},
        {0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // The level is a slot index from 0. Enabled, the slots up to and including it are on, so
        // level 2 lights three of five. Grayed, only the slots before it are drawn, two for level
        // 2 and none for level 0.
        control->SetCurrentEntry(c.current);
        control->SetGrayedOut(c.grayed);
        Blits();
        EXPECT_TRUE(control->DoDraw());
        EXPECT_EQ(BlitsOf({kOn, kOff}), c.blits);
    }
}

TEST_F(SettingsControlTest, AutoStoreWritesTheSelectionIntoTheRowAndQueuesOneApply) {
    auto single = CountedPtr<CSettingsListEntry>(new CSettingsListEntry(L"Volume", 1));
    auto singleChoice = CountedPtr<CSelectEntry>(new CSingleSelectEntry(0));
    ASSERT_TRUE(single->SetSelectEntry(singleChoice));
    auto several = CountedPtr<CSettingsListEntry>(new CSettingsListEntry(L"Warnings", 2));
    auto severalChoice = CountedPtr<CSelectEntry>(new CMultiSelectEntry({3}));
    ASSERT_TRUE(several->SetSelectEntry(severalChoice));
    CNavSettingsControl::SetSettingsEntries({single, several});
    ASSERT_EQ(CNavSettingsControl::GetSettingsEntries().size(), 2u);
    // The references reach the same objects that the rows hold, so a stored selection can be read
    // here directly.
    auto& oneValue = static_cast<CSingleSelectEntry&>(*singleChoice);
    auto& indexes = static_cast<CMultiSelectEntry&>(*severalChoice);

    CNavSettingsControl* control = MakeControl();
    for (int32_t id = 1; id <= 5; ++id) control->AddEntryByTextID(id, false);
    control->SetSettingsEntryIndex(0);
    // Filling the control before auto store writes nothing.
    control->SetCurrentEntry(2);
    EXPECT_EQ(oneValue.GetIndex(), 0);
    EXPECT_TRUE(appliedRows.empty());

    control->SetAutoStore(true);
    control->SetCurrentEntry(3);
    EXPECT_EQ(oneValue.GetIndex(), 3);
    // One apply for one change, but it is given the whole list of 2 rows, not just the changed
    // one.
    EXPECT_EQ(appliedRows, (std::vector<size_t>{2}));
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), (std::vector<std::string>{"apply"}));

    CNavSettingsControl* multi = MakeControl();
    for (int32_t id = 1; id <= 4; ++id) multi->AddEntryByTextID(id, id == 1 || id == 3);
    multi->SetMultiSelect(true);
    multi->SetSettingsEntryIndex(1);
    multi->SetAutoStore(true);
    // The store happens here; neither the switch to multi-select nor SetAutoStore made an apply,
    // as the count of 2 below shows.
    multi->UpdateSelection();
    // Stored as indexes from 0, not as text ids: ids 1 and 3 are entries 0 and 2. They replace the
    // earlier {3}.
    EXPECT_EQ(indexes.GetIndexes(), (std::vector<int>{0, 2}));
    EXPECT_EQ(appliedRows.size(), 2u);

    // An index outside the shared list writes nothing and applies nothing.
    errors.Clear();
    // With 2 rows the last valid index is 1. The selection itself still succeeds; only the store
    // is refused and logged.
    control->SetSettingsEntryIndex(2);
    control->SetCurrentEntry(1);
    EXPECT_EQ(oneValue.GetIndex(), 3);
    EXPECT_EQ(appliedRows.size(), 2u);
    EXPECT_EQ(errors.Errors().at(0),
              "CNavSettingsControl::StoreSelection: The settings entry 2 is not in the settings entries list of 2 "
              "entries.\n");

    // A level control writes its level.
    CNavSettingsControl* level = MakeControl();
    level->SetLevelMode(5, kOn, kOff);
    // No settings index was set, so the level goes to row 0, the one the first control wrote.
    level->SetAutoStore(true);
    level->SetCurrentEntry(4);
    EXPECT_EQ(oneValue.GetIndex(), 4);
    EXPECT_EQ(appliedRows.size(), 3u);
}

TEST_F(SettingsControlTest, RegisteredApplyCommandIsTheSettingsListApply) {
    // Replaces the probe factory from SetUp with the one the program registers.
    RegisterControls();
    CGUICommand* command = ControlCommandMaker::MakeApplySettingsListCmd({});
    EXPECT_NE(dynamic_cast<CApplySettingsListCmd*>(command), nullptr);
    // The command handler disposes of the command; the test does not delete it.
    CGUICommandHandler::GetInstance()->RemoveCommand(command);
}

TEST_F(SettingsControlTest, TemplateCopyTakesTheLookButNoEntriesCommandOrLink) {
    CNavSettingsControl* model = MakeControl(probe.Make("click"));
    model->SetImages(kFace, kFacePressed, 3, kFaceGrayed, kFaceFocused);
    model->SetBackgroundImages(kBack, kBackPressed, kBackGrayed);
    model->SetIndicatorImages(kInd, kIndPressed, kIndGrayed, false);
    model->SetIndicatorImages(kList, kListPressed, kListGrayed, true);
    model->SetBackgroundOffset(Px(1), Px(2));
    model->SetIndicatorOffset(Px(3), Px(4));
    model->SetLevelOffset(Px(5), Px(6));
    // The flag picks the spacing: true for entries, false for levels. Different numbers would
    // reveal a mix-up in the copy.
    model->SetSpacing(7, true);
    model->SetSpacing(8, false);
    model->SetParentDialog(99);
    model->SetSettingsEntryIndex(3);
    model->SetAutoStore(true);
    // Gives the model an entry, and with it a settled mode, so the checks below can show that the
    // copy has neither.
    model->AddEntryByTextID(1, true);
    model->SetLevelImages(kOn, kOff);

    auto* copy = new CNavSettingsControl(*model);
    EXPECT_EQ(copy->GetParent(), model->GetParent());
    EXPECT_EQ(copy->GetID(), 60);
    EXPECT_EQ(copy->GetAbsXPos(), Px(10));
    EXPECT_EQ(copy->GetWidth(), Px(200));
    EXPECT_EQ(copy->GetCommand(), nullptr);
    // The copy goes back to automatic, as it has no entries yet and must choose its layout from
    // its own.
    EXPECT_EQ(copy->GetMode(), CNavSettingsControl::kAutomatic);
    EXPECT_TRUE(copy->GetEntries().empty());
    EXPECT_EQ(copy->GetNumberOfEntries(), 0u);
    EXPECT_EQ(copy->GetSettingsEntryIndex(), 0u);
    EXPECT_FALSE(copy->IsAutoStore());
    ASSERT_NE(copy->GetLabel(), nullptr);
    // The label is copied, not shared, and names the copy as its owner. A shared one would be gone
    // once the model is deleted.
    EXPECT_NE(copy->GetLabel(), model->GetLabel());
    EXPECT_EQ(copy->GetLabel()->GetOwner(), copy);
    EXPECT_EQ(copy->GetLabel()->GetTextString().GetUtf8(), std::string("Volume"));
    EXPECT_EQ(copy->GetStandardImage(), kFace);
    EXPECT_EQ(copy->GetFocusedImage(), kFaceFocused);
    EXPECT_EQ(copy->GetBackgroundImages(), model->GetBackgroundImages());
    EXPECT_EQ(copy->GetIndicatorImages(), model->GetIndicatorImages());
    EXPECT_EQ(copy->GetListIndicatorImages(), model->GetListIndicatorImages());
    EXPECT_EQ(copy->GetLevelImages(), model->GetLevelImages());
    EXPECT_EQ(copy->GetBackgroundXOffset(), Px(1));
    EXPECT_EQ(copy->GetIndicatorYOffset(), Px(4));
    EXPECT_EQ(copy->GetValueTextXOffset(), Px(5));
    EXPECT_EQ(copy->GetLevelYOffset(), Px(6));
    EXPECT_EQ(copy->GetEntrySpacing(), 7);
    EXPECT_EQ(copy->GetLevelSpacing(), 8);
    EXPECT_EQ(copy->GetFont(), kFont);
    EXPECT_EQ(copy->GetInactiveColour(), kInactive);
    EXPECT_EQ(copy->GetActiveColour(), kActive);
    EXPECT_EQ(copy->GetEntryColour(), kEntryColour);
    EXPECT_EQ(copy->GetValueWidth(), Px(150));
    EXPECT_EQ(copy->GetParentDialog(), 99);

    // Each holds its own use of every image.
    for (int32_t id : {kFace, kBack, kInd, kList, kOn}) EXPECT_EQ(Resources().GetImageUseCount(id), 2) << id;
    // Deleting the model first shows that the copy's images do not depend on it: the counts fall
    // from 2 to 1, and reach 0 with the copy.
    delete model;
    for (int32_t id : {kFace, kBack, kInd, kList, kOn}) EXPECT_EQ(Resources().GetImageUseCount(id), 1) << id;
    delete copy;
    for (int32_t id : {kFace, kBack, kInd, kList, kOn}) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;
}

TEST_F(SettingsControlTest, StateImagesAndTheFaceFollowTheStateAndTheInputKind) {
    std::unique_ptr<CNavSettingsControl> loaded = LoadControl(Desc(1, {1, 2}));
    ASSERT_NE(loaded, nullptr);
    // Ownership moves from the pointer to root, which events need to reach the control. Keeping
    // both owners would delete it twice.
    CNavSettingsControl* control = loaded.release();
    root->AddObject(control);  // the root owns it from here
    // Background at (10 + 1, 20 + 2), indicator 3 and 1 further, at the images' sizes; the
    // face stretched over the control.
    Blits();
    control->DoDraw();
    // The order is part of the check: background, face, indicator, each drawn over the one before.
    EXPECT_EQ(BlitLines(), (std::vector<std::string>{"BlitImgExt 21,0,0,6,4,11,22,6,4,255",
                                                     "BlitImgExt 1,0,0,6,4,10,20,200,30,255",
                                                     "BlitImgExt 31,0,0,6,4,14,23,6,4,255"}));
    // A touch focuses the control: the face stays the standard one, the pressed state
    // shows in the background and the indicator.
    Send(PressEvent(50, 30));
    control->DoDraw();
    EXPECT_EQ(Blits(), (std::vector<int32_t>{kBackPressed, kFace, kIndPressed}));
    // Letting go outside the control ends the press, so the next draws start from an unpressed
    // state.
    Send(testsupport::ReleaseEvent(400, 200));
    control->SetGrayedOut(true);
    control->DoDraw();
    EXPECT_EQ(Blits(), (std::vector<int32_t>{kBackGrayed, kFaceGrayed, kIndGrayed}));
    control->SetGrayedOut(false);

    // Focused: no focus image while the last input came from the pointer.
    ASSERT_TRUE(control->RequestFocus());
    // The pointer moves outside the control, yet it decides the look: what counts is the kind of
    // the last input, not where it happened.
    Send(MoveEvent(400, 200));
    Blits();
    control->DoDraw();
    EXPECT_EQ(Blits(), (std::vector<int32_t>{kBack, kFace, kInd}));
    // The focus has not moved since RequestFocus; the key alone brings out the focused face.
    Send(KeyEvent(kAnyKey));
    Blits();
    control->DoDraw();
    EXPECT_EQ(Blits(), (std::vector<int32_t>{kBack, kFaceFocused, kInd}));

}

TEST_F(SettingsControlTest, ListShowsTheFirstSelectedEntryUntilASelectionSetsTheValue) {
    std::unique_ptr<CNavSettingsControl> control = LoadControl(Desc(0, {1, 2}));
    ASSERT_NE(control, nullptr);
    // No value has been set yet, so the draw falls back to the first selected entry without
    // storing it as the value.
    EXPECT_EQ(control->GetValueText(), nullptr);
    gfx->ClearCalls();
    control->DoDraw();
    EXPECT_EQ(gfx->CallsStartingWith("Text 15,22 \"T1\"").size(), 1u);
    // A streamed list control has no indicator images: only the list set is read.
    EXPECT_TRUE(BlitsOf({kInd, kList}).empty());
    control->SetCurrentEntry(1);
    gfx->ClearCalls();
    control->DoDraw();
    EXPECT_EQ(gfx->CallsStartingWith("Text 15,22 \"T2\"").size(), 1u);
    // List entries share one position, so drawing the old entry as well would put two texts on top
    // of each other.
    EXPECT_TRUE(gfx->CallsStartingWith("Text 15,22 \"T1\"").empty());
}

}  // namespace settings_control_test
