/*
 * Pages through a list of entries, each with a title, a detail text, a value and an icon, and
 * checks what the control shows and which popup commands it asks for. The control is loaded from a
 * stream with two layouts, one plain and one with arrows, and put into a popup, which it needs to
 * find its dialog. Selecting an entry fills the visible layout first and then asks
 * infoPopupBodyFillerCmd for a command. The fixture replaces that maker with one that records its
 * arguments in fillers. Positions count from 1.
 */
#include "app/controls/animated/CNavHorizontalCyclicControl.h"

#include "app/controls/ControlCommandMaker.h"
#include "app/formatters/info/CInfoPopupBodyFormatter.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/controls/animated/AnimatedFixture.h"
#include "tests/support/writers/GuiControlWriter.h"

namespace {

using testsupport::GuiObjectDesc;

// Icon at x 4, texts at x 40 with width 100, in both layouts.
GuiObjectDesc LayoutDesc(int32_t id, bool withArrows) {
    // The order of the parts matters: icon 0, title 1, detail 2, left arrow 3 and right arrow 4
    // are the child indexes that the helpers and tests below use.
    testsupport::GuiImageDesc icon;
    icon.object = testsupport::GuiPlain(4, 2, 30, 30, id + 1);
    testsupport::GuiTextFieldDesc title;
    title.object = testsupport::GuiPlain(40, 0, 100, 16, id + 2);
    testsupport::GuiTextFieldDesc detail;
    detail.object = testsupport::GuiPlain(40, 16, 100, 16, id + 3);
    detail.label = testsupport::GuiTextDesc{};
    detail.label->singleLine = true;
    detail.label->width = 100, detail.label->height = 16;
    detail.label->textId = -1;
    std::vector<GuiObjectDesc> parts = {
        testsupport::GuiControlChild(icon, &testsupport::WriteGuiImageElement),
        testsupport::GuiControlChild(title, &testsupport::WriteGuiTextFieldElement),
        testsupport::GuiControlChild(detail, &testsupport::WriteGuiTextFieldElement),
    };
    if (withArrows) {
        for (int32_t arrow : {383, 384}) {
            testsupport::GuiButtonDesc button;
            button.object = testsupport::GuiPlain(arrow == 383 ? 0 : 180, 0, 20, 30, arrow);
            parts.push_back(testsupport::GuiControlChild(button, &testsupport::WriteGuiButtonElement));
        }
    }
    return testsupport::GuiComposite(0, 0, 200, 32, id, std::move(parts));
}

// Child 0 is the layout without arrows and child 1 the one with them, which is what the layout
// argument of the helpers selects.
testsupport::NavHorizontalCyclicDesc ControlDesc(bool singleEntryLayout) {
    testsupport::NavHorizontalCyclicDesc desc;
    desc.composite = testsupport::GuiComposite(0, 0, 200, 32, 338, {LayoutDesc(10, false), LayoutDesc(20, true)});
    desc.singleEntryLayout = singleEntryLayout;
    return desc;
}

// The arguments of one call to the maker, with the formatter's own values copied out because the
// formatter is deleted when the call returns.
struct QueuedFiller {
    int32_t value, dialogId, formatterValue, formatterMode;
};

class CyclicControlTest : public AnimatedControlsTest {
protected:
    void SetUp() override {
        AnimatedControlsTest::SetUp();
        // The function captures the fixture and sits in a static member, so TearDown must clear it
        // before the fixture goes.
        ControlCommandMaker::infoPopupBodyFillerCmd.Fill(
            [this](int32_t value, int32_t dialogId, CInfoPopupBodyFormatter* formatter) -> CGUICommand* {
                std::unique_ptr<CInfoPopupBodyFormatter> owned(formatter);
                fillers.push_back({value, dialogId, formatter->GetValue(), formatter->GetMode()});
                return probe.Make("filler " + std::to_string(value));
            });
        popup = new CGUICompositeObject(0, 0, Px(200), Px(100), root.get(), 304);
    }
    void TearDown() override {
        ControlCommandMaker::infoPopupBodyFillerCmd.Clear();
        AnimatedControlsTest::TearDown();
    }
    // Gives the control to the popup, so that the tests hold a plain pointer they must not delete.
    // Returns null when loading fails, which callers check before use.
    CNavHorizontalCyclicControl* Streamed(bool singleEntryLayout = false) {
        auto control = LoadAs<CNavHorizontalCyclicControl>(ControlDesc(singleEntryLayout),
                                                           &testsupport::WriteNavHorizontalCyclicElement);
        if (!control) return nullptr;
        popup->AddObject(control.get());
        return control.release();
    }
    static CGUICompositeObject& Layout(CNavHorizontalCyclicControl& c, int32_t i) {
        return *static_cast<CGUICompositeObject*>(c.GetChild(i));
    }
    static CGUITextField& Field(CNavHorizontalCyclicControl& c, int32_t layout, int32_t part) {
        return *static_cast<CGUITextField*>(Layout(c, layout).GetChild(part));
    }
    static std::string Label(CNavHorizontalCyclicControl& c, int32_t layout, int32_t part) {
        CGUIText* label = Field(c, layout, part).GetLabel();
        return label ? label->GetTextString().GetUtf8() : "";
    }
    // Grayed-out state of the left and the right arrow.
    static std::pair<bool, bool> Arrows(CNavHorizontalCyclicControl& c) {
        return {Layout(c, 1).GetChild(3)->IsGrayedOut(), Layout(c, 1).GetChild(4)->IsGrayedOut()};
    }
    // The detail text is made from the title, and the default image 7 gives the entry an icon.
    static void Add(CNavHorizontalCyclicControl& c, const char* title, int32_t value, int32_t image = 7) {
        c.AddEntry(CGUIString(title), CGUIString((std::string(title) + " detail").c_str()), value, image, false,
                   true);
    }

    CGUICompositeObject* popup = nullptr;
    std::vector<QueuedFiller> fillers;
};

TEST_F(CyclicControlTest, FirstEntryQueuesTheBodyFillerAndLaterOnesOnlyRefresh) {
    CNavHorizontalCyclicControl* control = Streamed();
    ASSERT_NE(control, nullptr);
    control->SetInfoMode(0);
    // The first entry becomes the current one at once, which shows it and queues one filler.
    Add(*control, "A", 41);
    ASSERT_EQ(fillers.size(), 1u);
    EXPECT_EQ(fillers[0].value, 41);
    EXPECT_EQ(fillers[0].dialogId, 304);
    EXPECT_EQ(fillers[0].formatterValue, 41);
    EXPECT_EQ(fillers[0].formatterMode, 0);
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), std::vector<std::string>{"filler 41"});
    EXPECT_EQ(Label(*control, 1, 1), "A");
    EXPECT_EQ(Label(*control, 1, 2), "A detail");
    EXPECT_EQ(Arrows(*control), std::make_pair(true, true));

    // The current entry stays A, so no second filler is made; its title gains the position, 1 of
    // 2, and the right arrow becomes usable.
    Add(*control, "B", 42);
    EXPECT_EQ(fillers.size(), 1u);
    EXPECT_EQ(Label(*control, 1, 1), "A 1 " + Text(132) + " 2");
    EXPECT_EQ(Arrows(*control), std::make_pair(true, false));
    EXPECT_EQ(control->GetCurrentValue(), 41);
}

TEST_F(CyclicControlTest, OneEntryUsesTheSingleLayoutOnlyWithItsFlag) {
    for (bool flag : {true, false}) {
        CNavHorizontalCyclicControl* control = Streamed(flag);
        ASSERT_NE(control, nullptr);
        Add(*control, "A", 41);
        const int32_t shown = flag ? 0 : 1;
        EXPECT_FALSE(Layout(*control, shown).IsInvisible());
        EXPECT_TRUE(Layout(*control, 1 - shown).IsInvisible());
        EXPECT_EQ(Label(*control, shown, 1), "A");
        // With the flag the arrow layout is hidden and its arrows keep their loaded state; without
        // it a lone entry grays both.
        EXPECT_EQ(Arrows(*control), std::make_pair(!flag, !flag));
    }
}

TEST_F(CyclicControlTest, ArrowsFollowThePositionAndTheInfoMode) {
    struct Row {
        int32_t mode;
        uint32_t index;
        std::pair<bool, bool> grayed;
    };
    // The modes differ at the last position alone: mode 0 grays the right arrow at 3 of 3, mode 1
    // leaves it active.
    const Row rows[] = {
        {0, 1, {true, false}}, {0, 2, {false, false}}, {0, 3, {false, true}},
        {1, 1, {true, false}}, {1, 2, {false, false}}, {1, 3, {false, false}},
    };
    for (const Row& row : rows) {
        CNavHorizontalCyclicControl* control = Streamed();
        ASSERT_NE(control, nullptr);
        control->SetInfoMode(row.mode);
        for (int32_t v : {1, 2, 3}) Add(*control, "E", v);
        for (uint32_t i = 1; i <= row.index; ++i) control->SetCurrentIndex(i);
        EXPECT_EQ(Arrows(*control), row.grayed) << row.mode << " at " << row.index;
        EXPECT_EQ(Label(*control, 1, 1), "E " + std::to_string(row.index) + " " + Text(132) + " 3");
    }
}

TEST_F(CyclicControlTest, EntryWithoutIconWidensTheTextsToTheIcon) {
    CNavHorizontalCyclicControl* control = Streamed();
    ASSERT_NE(control, nullptr);
    // Image 0 means no icon. The texts then start at the icon's x of 4 instead of 40 and gain the
    // 36 pixels: 100 + 36 = 136.
    Add(*control, "A", 1, 0);
    Add(*control, "B", 2, 9);
    CGUIObject& icon = *Layout(*control, 1).GetChild(0);
    EXPECT_TRUE(icon.IsInvisible());
    for (int32_t part : {1, 2}) {
        EXPECT_EQ(Field(*control, 1, part).GetRelativeX(), Px(4));
        EXPECT_EQ(Field(*control, 1, part).GetWidth(), Px(136));
    }
    control->SetCurrentIndex(2);
    EXPECT_FALSE(icon.IsInvisible());
    EXPECT_EQ(static_cast<CGUIImage&>(icon).GetImage(), 9);
    for (int32_t part : {1, 2}) {
        EXPECT_EQ(Field(*control, 1, part).GetRelativeX(), Px(40));
        EXPECT_EQ(Field(*control, 1, part).GetWidth(), Px(100));
    }
}

TEST_F(CyclicControlTest, IndexesAndValuesOutsideTheListAreRefused) {
    CNavHorizontalCyclicControl* control = Streamed();
    ASSERT_NE(control, nullptr);
    // The value 6 occurs twice, so selecting it below has to settle for the first match, position
    // 2.
    for (int32_t v : {5, 6, 6}) Add(*control, "E", v);
    control->SetCurrentIndex(1);  // current: nothing
    EXPECT_EQ(fillers.size(), 1u);
    const std::string outside =
        "CNavHorizontalCyclicControl::GetCurrentEntryIter: Internal error. Accidentially jumped outside of list.\n";
    // Valid positions are 1 to 3. The refused index must leave the current one as it was.
    for (uint32_t bad : {0u, 4u}) {
        EXPECT_EQ(ThrownText([&] { control->SetCurrentIndex(bad); }), outside);
        EXPECT_EQ(control->GetCurrentIndex(), 1u);
    }
    EXPECT_EQ(ThrownText([&] { control->GetEntryDetailText(99); }), outside);
    // An unknown value is ignored without an error, unlike a position outside the list.
    control->SelectEntryByValue(99);
    EXPECT_EQ(control->GetCurrentIndex(), 1u);
    control->SelectEntryByValue(6);
    EXPECT_EQ(control->GetCurrentIndex(), 2u);
    EXPECT_EQ(fillers.size(), 2u);
    control->RemoveAllEntries();
    EXPECT_EQ(control->GetEntryCount(), 0u);
    EXPECT_EQ(ThrownText([&] { control->GetCurrentValue(); }), outside);
    EXPECT_EQ(Label(*control, 1, 1), "E 2 " + Text(132) + " 3");  // the old texts stay
}

TEST_F(CyclicControlTest, DetailCheckLeavesTheFieldAsItWas) {
    CNavHorizontalCyclicControl* control = Streamed();
    ASSERT_NE(control, nullptr);
    control->AddEntry(CGUIString("A"), CGUIString("short"), 1, 7, false, true);
    control->AddEntry(CGUIString("B"), CGUIString(std::string(200, 'w').c_str()), 2, 7, false, true);
    EXPECT_FALSE(control->IsDetailTextShortened(1));
    EXPECT_TRUE(control->IsDetailTextShortened(2));
    // Entry 1 is still on display, so testing entry 2 has to leave its text in the field.
    EXPECT_EQ(Label(*control, 1, 2), "short");
    EXPECT_EQ(control->GetEntryDetailText(2).GetUtf8(), std::string(200, 'w'));
}

TEST_F(CyclicControlTest, WithoutADialogTheDisplayChangesButNoFillerIsQueued) {
    auto control = LoadAs<CNavHorizontalCyclicControl>(ControlDesc(false),
                                                       &testsupport::WriteNavHorizontalCyclicElement);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(ThrownText([&] { Add(*control, "A", 1); }),
              "CNavHorizontalCyclicControl::Show: Could not find the associated dialog.\n");
    // The texts are set before the dialog is looked up, so they are there although the call threw.
    EXPECT_EQ(Label(*control, 1, 1), "A");
    EXPECT_TRUE(fillers.empty());
}

TEST_F(CyclicControlTest, MissingPartsGiveTheHelperMessages) {
    struct Row {
        std::function<void(testsupport::NavHorizontalCyclicDesc&)> cut;
        std::string message;
    };
    // Each row but the last takes away one part, and the message names it. Erasing the icon also
    // moves the other parts up one place, and the error still names the image. Row four cuts the
    // layout without arrows, so both layouts are checked.
    const Row rows[] = {
        {[](auto& d) { d.composite.children.pop_back(); },
         "NHelper::GetLayout: Pointer to layout of horizontal cyclic control is NULL.\n"},
        {[](auto& d) { d.composite.children[1].children.erase(d.composite.children[1].children.begin()); },
         "NHelper::GetPOIImage: Pointer to image of horizontal cyclic control is NULL.\n"},
        {[](auto& d) { d.composite.children[1].children.pop_back(); },
         "NHelper::GetButtonRight: Pointer to right button of horizontal cyclic control is NULL.\n"},
        {[](auto& d) { d.composite.children[0].children.pop_back(); },
         "NHelper::GetTextField2: Pointer to text field #2 of horizontal cyclic control is NULL.\n"},
        {[](auto& d) { d.version = 2; },
         "CNavHorizontalCyclicControl::ReadFromStream: Incompatible class version! Current version is 1, read "
         "version is 2.\n"},
    };
    for (const Row& row : rows) {
        // A fresh description for each row keeps the cuts from adding up.
        testsupport::NavHorizontalCyclicDesc desc = ControlDesc(false);
        row.cut(desc);
        EXPECT_EQ(LoadError(desc, &testsupport::WriteNavHorizontalCyclicElement), row.message);
    }
}

}  // namespace
