/*
 * Runs the body and header fillers of the info popup against a popup built in memory and body
 * dialogs written to disk. A body run takes one record from a formatter, empties the page view
 * and, by the record's kind, puts in plain text, a POI body or a country body; for long POI texts
 * it also looks up the entry in the cyclic control. A header run reads entries until the formatter
 * has none left and adds them to that control. The tests check layout, texts, visibility and the
 * exact error messages. The header fixture builds on the body fixture and shares its popup.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/animated/CNavHorizontalCyclicControl.h"
#include "app/controls/lists/CNavPageView.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "app/dialogs/fillers/CInfoPopupBodyFillerCmd.h"
#include "app/dialogs/fillers/CInfoPopupHeaderFillerCmd.h"
#include "app/formatters/info/CInfoPopupBodyFormatter.h"
#include "app/formatters/info/CInfoPopupHeaderFormatter.h"
#include "app/shell/CDialogManager.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIImageButton.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/support/ScriptedFormatter.h"
#include "tests/support/writers/AnimatedControlWriter.h"
#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/NavFieldWriter.h"

namespace {

using testsupport::GuiObjectDesc;

// A body formatter whose record the test writes.
class ScriptedBodyFormatter : public CInfoPopupBodyFormatter {
public:
    using Fill = std::function<void(InfoPopupBodyData&)>;
    // The mode is handed to the base class, where the filler finds it; the fill function writes
    // the record itself. A result of false stands for a formatter without data.
    ScriptedBodyFormatter(int32_t mode, Fill fill, bool result = true)
        : CInfoPopupBodyFormatter(0, mode), fill_(std::move(fill)), result_(result) {}
    bool GetData(FormatterRecord& record) override {
        auto& data = dynamic_cast<InfoPopupBodyData&>(record);
        // The reset comes before the fill, so a test sets just the fields it cares about and the
        // others have their defaults.
        data.Reset();
        // The fill may be null, and calling an empty std::function would throw.
        if (fill_) fill_(data);
        return result_;
    }

private:
    Fill fill_;
    bool result_;
};

GuiObjectDesc FieldDesc(float x, float y, float width, float height, int32_t id, const char* text = "file",
                    bool singleLine = false) {
    testsupport::GuiTextFieldDesc field;
    field.object = testsupport::GuiPlain(x, y, width, height, id);
    // The label is optional in the description and must exist before its members are set below.
    field.label = testsupport::GuiTextDesc{};
    field.label->singleLine = singleLine;
    field.label->width = width, field.label->height = height;
    // With ID -1 the label shows the literal instead of a numbered text; that is how "from file"
    // gets into the bodies.
    field.label->textId = -1;
    field.label->literal = text;
    return testsupport::GuiControlChild(field, &testsupport::WriteGuiTextFieldElement);
}

GuiObjectDesc ButtonDesc(float y, int32_t id) {
    testsupport::GuiButtonDesc button;
    button.object = testsupport::GuiPlain(0, y, 30, 20, id);
    return testsupport::GuiControlChild(button, &testsupport::WriteGuiButtonElement);
}

// The children's own positions matter little: the composite places its visible children one after
// the other, so callers can put them all at 0, 0.
GuiObjectDesc Stack(float x, float y, int32_t id, int32_t direction, std::vector<GuiObjectDesc> children) {
    testsupport::NavRepositionCompositeDesc stack;
    stack.direction = direction;
    stack.composite = testsupport::GuiComposite(x, y, 100, 20, id, std::move(children));
    return testsupport::GuiControlChild(stack, &testsupport::WriteNavRepositionCompositeElement);
}

// Icon at x 4, texts at x 40 and 100 wide, the arrows 383 and 384 in the paging layout.
GuiObjectDesc CyclicLayout(int32_t id, bool withArrows) {
    // Builds one page of the cyclic control. The parts get the IDs after the layout's own: layout
    // 10 has icon 11 and texts 12 and 13.
    testsupport::GuiImageDesc icon;
    icon.object = testsupport::GuiPlain(4, 2, 30, 30, id + 1);
    std::vector<GuiObjectDesc> parts = {testsupport::GuiControlChild(icon, &testsupport::WriteGuiImageElement),
                                        FieldDesc(40, 0, 100, 16, id + 2, "", true),
                                        FieldDesc(40, 16, 100, 16, id + 3, "", true)};
    if (withArrows) {
        // The arrows have fixed IDs, so just one of the two layouts may have them. The right one
        // starts at 180 and is 20 wide, which ends at the layout's width of 200.
        for (int32_t arrow : {383, 384}) {
            testsupport::GuiButtonDesc button;
            button.object = testsupport::GuiPlain(arrow == 383 ? 0 : 180, 0, 20, 30, arrow);
            parts.push_back(testsupport::GuiControlChild(button, &testsupport::WriteGuiButtonElement));
        }
    }
    return testsupport::GuiComposite(0, 0, 200, 32, id, std::move(parts));
}

class InfoPopupFillersTest : public fillertest::FillerTest {
protected:
    // The fillers get this ID as their target, yet it is the popup 304 that they change.
    static constexpr int32_t kDialogBelow = 1020;

    void SetUp() override {
        FillerTest::SetUp();
        LoadStartupFiles("dlg\\", StandardDialogEntries());
        // The filler reads the bodies from these files during its run, so a test can rewrite or
        // delete them after the setup and the next run sees the change.
        WriteBody(130, PoiBody());
        WriteBody(131, CountryBody());
        Dialog(kDialogBelow);
        popup = Dialog(304);
        testsupport::NavHorizontalCyclicDesc cyclicDesc;
        cyclicDesc.composite =
            testsupport::GuiComposite(0, 0, 200, 32, 338, {CyclicLayout(10, false), CyclicLayout(20, true)});
        std::unique_ptr<CNavHorizontalCyclicControl> loaded =
            LoadAs<CNavHorizontalCyclicControl>(cyclicDesc, &testsupport::WriteNavHorizontalCyclicElement);
        // A failed assertion leaves SetUp here, with the page view still null.
        ASSERT_NE(loaded, nullptr);
        cyclic = loaded.release();
        popup->AddObject(cyclic);
        // The page view is 220 by 100 pixels and gets the popup as its parent through the
        // constructor, so no AddObject follows.
        pageView = new CNavPageView(0, Px(40), Px(220), Px(100), popup, 339);
        // The starting state of a popup without search results: 386, the close button, is visible,
        // while 3 and 385 are hidden until the header filler swaps them in.
        for (int32_t id : {386, 3, 385}) Button(popup, id)->SetInvisible(id != 386);
        // The cyclic control's own body fillers are not what these tests look at.
        ControlCommandMaker::infoPopupBodyFillerCmd.Fill(
            // Nothing made: the control keeps and frees the formatter.
            [](int32_t, int32_t, CInfoPopupBodyFormatter*) -> CGUICommand* { return nullptr; });
        // Messages from building the popup must not count in the tests, which compare the whole
        // log.
        errors.Clear();
    }

    // Deletes the file that WriteBody wrote, for runs in which the body cannot be loaded.
    void RemoveBody(int32_t dialogId) {
        std::remove(device.LinuxPath("gui/dlg/d" + std::to_string(dialogId) + ".dlg").c_str());
    }
    // The file name has the dialog's number and the root object has its own ID: d130 holds object
    // 1130 and d131 holds 1131.
    void WriteBody(int32_t dialogId, const GuiObjectDesc& root) {
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiDialogFile(out, root);
        WriteDisk("dlg\\d" + std::to_string(dialogId) + ".dlg", out.Bytes());
    }
    // Three buttons and three texts lie in two stacks side by side and pair up by position: 389
    // with 393, 390 with 394, 391 with 395. The long text 396 lies below them.
    static GuiObjectDesc PoiBody() {
        return testsupport::GuiComposite(
            0, 0, 215, 300, 1130,
            {Stack(0, 10, 388, 0, {ButtonDesc(0, 389), ButtonDesc(0, 390), ButtonDesc(0, 391)}),
             Stack(40, 10, 392, 0, {FieldDesc(0, 0, 150, 20, 393), FieldDesc(0, 0, 150, 20, 394), FieldDesc(0, 0, 150, 20, 395)}),
             FieldDesc(0, 200, 215, 100, 396, "from file")});
    }
    // The two stacks are empty because the filler makes their boxes and images itself. The fields
    // overlap as written (403 runs from 90 to 190, 404 starts at 110), so the body is readable
    // only after the filler has moved the parts.
    static GuiObjectDesc CountryBody() {
        return testsupport::GuiComposite(0, 0, 215, 300, 1131,
                                         {FieldDesc(0, 0, 215, 16, 398), Stack(0, 20, 400, 2, {}),
                                          FieldDesc(0, 90, 215, 100, 403), FieldDesc(0, 110, 215, 16, 404),
                                          Stack(0, 130, 405, 2, {}), FieldDesc(0, 170, 215, 100, 406)});
    }

    // One run of a body filler for the entry with the formatter's mode and record.
    void RunBody(int32_t mode, ScriptedBodyFormatter::Fill fill, int32_t key = 41) {
        // The default key 41 is the one under which the POI tests add their first entry to the
        // cyclic control.
        Run(new CInfoPopupBodyFillerCmd(key, kDialogBelow,
                                        std::make_unique<ScriptedBodyFormatter>(mode, std::move(fill))));
    }
    // Child 0 belongs to the page view itself and the filler's content comes after it. A count of
    // 2 therefore means filled and a count of 1 means empty.
    CGUICompositeObject* Content() { return dynamic_cast<CGUICompositeObject*>(pageView->GetChild(1)); }
    CGUIObject* InContent(int32_t id) {
        CGUICompositeObject* content = Content();
        return content ? content->GetObjectByID(id) : nullptr;
    }
    std::string ContentLabel(int32_t id) { return LabelOf(dynamic_cast<CGUITextField*>(InContent(id))); }
    // Which of the objects are visible, as "1" and "0".
    std::string Visible(std::initializer_list<int32_t> ids) {
        std::string shown;
        for (int32_t id : ids) {
            CGUIObject* object = InContent(id);
            // An object that is missing altogether gives "-", so it cannot be mistaken for a
            // hidden one.
            shown += object == nullptr ? "-" : object->IsInvisible() ? "0" : "1";
        }
        return shown;
    }
    CGUICompositeObject* ContentStack(int32_t id) { return dynamic_cast<CGUICompositeObject*>(InContent(id)); }
    bool UpGrayed() { return pageView->GetScrollBar()->GetUpButton()->IsGrayedOut(); }

    // Plain pointers into the GUI tree. A test that deletes one of these objects must set the
    // pointer to null or stop using it; deleting the popup affects the other two as well.
    CGUICompositeObject* popup = nullptr;
    CNavHorizontalCyclicControl* cyclic = nullptr;
    CNavPageView* pageView = nullptr;
};

// Three lines make a field of three text cells, and the content is 4 pixels higher than its field.
// The kind is not set, so the plain text is what a reset record leads to.
TEST_F(InfoPopupFillersTest, PlainTextBodyIsAsHighAsItsText) {
    RunBody(7, [](InfoPopupBodyData& data) { data.title = CGUIString("a\nb\nc"); });
    ASSERT_NE(Content(), nullptr);
    EXPECT_EQ(Content()->GetID(), 524);
    auto* field = dynamic_cast<CGUITextField*>(Content()->GetChild(0));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(LabelOf(field), "a\nb\nc");
    EXPECT_EQ(field->GetLabel()->GetFont(), 7);
    EXPECT_EQ(field->GetRelativeX(), Px(3));
    EXPECT_EQ(field->GetHeight(), Px(3 * testsupport::RecordingGfxWrap::kCellHeight));
    EXPECT_EQ(Content()->GetHeight(), Px(3 * testsupport::RecordingGfxWrap::kCellHeight + 4));
    EXPECT_EQ(pageView->GetNumberOfChildren(), 2);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(InfoPopupFillersTest, EveryRunReplacesTheContentAndGraysTheUpButton) {
    RunBody(7, [](InfoPopupBodyData& data) { data.title = CGUIString("one"); });
    // The button is made active by hand, so that the final check can pass only if the second run
    // grays it again.
    pageView->GetScrollBar()->GetUpButton()->SetGrayedOut(false);
    RunBody(2, [](InfoPopupBodyData& data) { data.kind = InfoPopupBodyData::kNameChain; });
    EXPECT_EQ(pageView->GetNumberOfChildren(), 2);
    ASSERT_NE(Content(), nullptr);
    EXPECT_EQ(Content()->GetID(), 1130);
    EXPECT_TRUE(UpGrayed());
}

TEST_F(InfoPopupFillersTest, PoiBodyShowsOnlyTheContactsItHas) {
    const struct {
        int32_t mode;
        const char* phone;
        const char* web;
        std::string buttons, texts;  // 389 to 391, 393 to 395
    } cases[] = {
        {3, "", "", "000", "000"},
        {2, "", "", "100", "100"},
        {3, "0815", "", "010", "010"},
        {5, "0815", "www.x.org", "011", "011"},
    };
    // "fits" is short enough for the cyclic control's field, so no long text is needed and 396
    // keeps the one line from the file.
    cyclic->AddEntry(CGUIString("Cafe"), CGUIString("fits"), 41, 0, false, true);
    for (const auto& c : cases) {
        RunBody(c.mode, [&c](InfoPopupBodyData& data) {
            data.kind = InfoPopupBodyData::kPoiDetails;
            data.phone = CGUIString(c.phone);
            data.webAddress = CGUIString(c.web);
        });
        // Both stacks stay visible even when they have nothing to show.
        EXPECT_EQ(Visible({388, 392}), "11") << c.mode << c.phone;
        EXPECT_EQ(Visible({389, 390, 391}), c.buttons) << c.mode << c.phone << c.web;
        EXPECT_EQ(Visible({393, 394, 395}), c.texts) << c.mode << c.phone << c.web;
        if (*c.phone) {
            EXPECT_EQ(ContentLabel(394), c.phone);
        }
        if (*c.web) {
            EXPECT_EQ(ContentLabel(395), c.web);
        }
    }
    // The visible buttons are stacked, and the long text follows them 3 pixels below.
    CGUIObject* stack = InContent(388);
    EXPECT_EQ(InContent(396)->GetRelativeY(), FixAdd(stack->GetAbsoluteBottom(), Px(3)));
    EXPECT_EQ(InContent(396)->GetHeight(), Px(testsupport::RecordingGfxWrap::kCellHeight));
    // The content ends where its last part ends, which is what the page view scrolls over.
    EXPECT_EQ(Content()->GetHeight(), InContent(396)->GetAbsoluteBottom());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(InfoPopupFillersTest, PoiLongTextIsTheCutEntryTextAndTheAdditionalText) {
    // 60 characters are too many for the single-line field of 100 pixels, so this text is cut
    // there and has to appear in full in the body.
    const std::string longDetail(60, 'x');
    cyclic->AddEntry(CGUIString("Short"), CGUIString("fits"), 41, 0, false, true);
    cyclic->AddEntry(CGUIString("Long"), CGUIString(longDetail.c_str()), 42, 0, false, true);
    // An entry that is not cut leaves the file's text alone, even when there is additional text. A
    // cut one is shown in full, followed by a line feed and the additional text if that is not
    // empty.
    const struct {
        int32_t key;
        const char* additional;
        std::string expected;
    } cases[] = {
        {41, "more", "from file"},
        {42, "", longDetail},
        {42, "more", longDetail + "\nmore"},
    };
    for (const auto& c : cases) {
        RunBody(
            2,
            [&c](InfoPopupBodyData& data) {
                data.kind = InfoPopupBodyData::kPoiDetails;
                data.spareText = CGUIString(c.additional);
            },
            c.key);
        EXPECT_EQ(ContentLabel(396), c.expected) << c.key << c.additional;
    }
}

// The line feed goes between the names: three names give "a\nb\nc", which is three text cells
// high. One at the end would add a fourth.
TEST_F(InfoPopupFillersTest, NameLinesAreJoinedWithoutATrailingLineFeed) {
    RunBody(2, [](InfoPopupBodyData& data) {
        data.kind = InfoPopupBodyData::kNameChain;
        for (const char* line : {"a", "b", "c"}) data.names.PushBack(CGUIString(line));
    });
    EXPECT_EQ(ContentLabel(396), "a\nb\nc");
    // Mode 2 shows the first button here too, while the phone and web buttons stay hidden.
    EXPECT_EQ(Visible({388, 392, 389, 390, 391}), "11100");
    // Measured first, then placed right below the buttons.
    EXPECT_EQ(InContent(396)->GetHeight(), Px(3 * testsupport::RecordingGfxWrap::kCellHeight));
    EXPECT_EQ(InContent(396)->GetRelativeY(), InContent(388)->GetAbsoluteBottom());
    // No lines: the dialog file's text stays.
    RunBody(3, [](InfoPopupBodyData& data) { data.kind = InfoPopupBodyData::kNameChain; });
    EXPECT_EQ(ContentLabel(396), "from file");
}

TEST_F(InfoPopupFillersTest, CountryBodyShowsTheSpeedGroupsBoxes) {
    // Group 1 gets boxes for the open road and the highway. Group 2 puts the city limit in front
    // of them, and its numbers sit 10 pixels lower in the box.
    const struct {
        int32_t group;
        std::vector<std::string> boxes;
        int32_t shift;
    } cases[] = {{1, {"100", "130"}, 43}, {2, {"50", "100", "130"}, 53}};
    for (const auto& c : cases) {
        RunBody(5, [&c](InfoPopupBodyData& data) {
            data.kind = InfoPopupBodyData::kCountryRules;
            data.countryClass = c.group;
            data.cityLimit = CGUIString("50");
            data.openRoadLimit = CGUIString("100");
            data.highwayLimit = CGUIString("130");
        });
        ASSERT_NE(Content(), nullptr);
        EXPECT_EQ(Content()->GetID(), 1131);
        CGUICompositeObject* limits = ContentStack(400);
        ASSERT_NE(limits, nullptr);
        std::vector<std::string> boxes;
        for (int32_t i = 0; i < limits->GetNumberOfChildren(); ++i) {
            auto* box = dynamic_cast<CGUITextField*>(limits->GetChild(i));
            // The assertion ends the test on a child of another type, since the checks below
            // dereference the box.
            ASSERT_NE(box, nullptr);
            boxes.push_back(LabelOf(box));
            EXPECT_EQ(box->GetWidth(), Px(35));
            EXPECT_EQ(box->GetHeight(), Px(67));
            EXPECT_EQ(box->GetLabel()->GetFont(), 8);
            EXPECT_EQ(box->GetLabel()->GetYOffset(), Px(c.shift));
        }
        EXPECT_EQ(boxes, c.boxes) << c.group;
        EXPECT_FALSE(limits->IsInvisible());
        EXPECT_EQ(ContentLabel(398), Text(233));
        EXPECT_EQ(ContentLabel(404), Text(234));
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(InfoPopupFillersTest, CountryBodyStacksTheRequirementsBelowTheTexts) {
    // Makes image 514 available; the rules below refer to it.
    Images({514});
    RunBody(6, [](InfoPopupBodyData& data) {
        data.kind = InfoPopupBodyData::kCountryRules;
        data.countryClass = 1;
        data.alcoholLimit = CGUIString("0.5");
        data.countryText1 = CGUIString("slow");
        data.countryText2 = CGUIString("vest\nbulbs");
        // Icon 0 does not stand for an image: it becomes a text box with the alcohol limit. 514
        // becomes an image, so the two rules give one child of each type, in the order of the
        // list.
        for (uint32_t icon : {0u, 514u}) data.rules.PushBack(icon);
    });
    CGUICompositeObject* requirements = ContentStack(405);
    ASSERT_NE(requirements, nullptr);
    ASSERT_EQ(requirements->GetNumberOfChildren(), 2);
    auto* alcohol = dynamic_cast<CGUITextField*>(requirements->GetChild(0));
    ASSERT_NE(alcohol, nullptr);
    EXPECT_EQ(LabelOf(alcohol), "0.5");
    EXPECT_EQ(alcohol->GetWidth(), Px(35));
    EXPECT_EQ(alcohol->GetHeight(), Px(35));
    EXPECT_EQ(alcohol->GetLabel()->GetFont(), 2);
    EXPECT_EQ(alcohol->GetLabel()->GetYOffset(), Px(23));
    EXPECT_EQ(alcohol->GetLabel()->GetHorizontalAlignment(), CGUIText::kCentred);
    EXPECT_EQ(alcohol->GetLabel()->GetVerticalAlignment(), CGUIText::kTop);
    auto* image = dynamic_cast<CGUIImage*>(requirements->GetChild(1));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetImage(), 514);

    // Each part 3 (the requirements title 5) pixels below the one before, none of the limits set.
    CGUIObject* limits = InContent(400);
    CGUIObject* extended = InContent(403);
    // Without speed limits the stack shrinks to nothing, so its top edge and its bottom edge are
    // the same and the next text can be measured from the top.
    EXPECT_EQ(limits->GetHeight(), 0);
    EXPECT_EQ(ContentLabel(403), "slow");
    EXPECT_EQ(extended->GetRelativeY(), FixAdd(limits->GetAbsoluteY(), Px(3)));
    EXPECT_EQ(InContent(404)->GetRelativeY(), FixAdd(extended->GetAbsoluteBottom(), Px(5)));
    EXPECT_EQ(requirements->GetRelativeY(), FixAdd(InContent(404)->GetAbsoluteBottom(), Px(3)));
    CGUIObject* last = InContent(406);
    EXPECT_EQ(ContentLabel(406), "vest\nbulbs");
    // Two lines, two cells: the field takes the height of its text instead of the 100 pixels in
    // the file.
    EXPECT_EQ(last->GetHeight(), Px(2 * testsupport::RecordingGfxWrap::kCellHeight));
    EXPECT_EQ(last->GetRelativeY(), FixAdd(requirements->GetAbsoluteBottom(), Px(3)));
    // The last field closes the content, so the whole chain of positions above decides how far the
    // page view scrolls.
    EXPECT_EQ(Content()->GetHeight(), last->GetAbsoluteBottom());
}

TEST_F(InfoPopupFillersTest, LongListsAndOddIconsFitThePageView) {
    Images({514});
    RunBody(5, [](InfoPopupBodyData& data) {
        data.kind = InfoPopupBodyData::kCountryRules;
        // 500 images and 500 limit boxes. This record sets no alcohol limit, yet a 0 still adds
        // its box, which is why the count below is the full 1000.
        for (int i = 0; i < 1000; ++i) data.rules.PushBack(i % 2 == 0 ? 514u : 0u);
        // Outside the image IDs: left out.
        for (uint32_t icon : {1704u, static_cast<uint32_t>(-48)}) data.rules.PushBack(icon);
    });
    ASSERT_NE(ContentStack(405), nullptr);
    EXPECT_EQ(ContentStack(405)->GetNumberOfChildren(), 1000);

    RunBody(3, [](InfoPopupBodyData& data) {
        data.kind = InfoPopupBodyData::kNameChain;
        for (int i = 0; i < 1000; ++i) data.names.PushBack(CGUIString("line"));
    });
    // Every line, though the dialog file's field is 100 pixels high; the view can go down.
    EXPECT_EQ(InContent(396)->GetHeight(), Px(1000 * testsupport::RecordingGfxWrap::kCellHeight));
    EXPECT_EQ(Content()->GetHeight(), InContent(396)->GetAbsoluteBottom());
    // The content is higher than the page view's 100 pixels, so scrolling down must be possible.
    EXPECT_FALSE(pageView->GetScrollBar()->GetDownButton()->IsGrayedOut());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(InfoPopupFillersTest, UnknownInfoTypesAndModesLeaveThePageViewEmpty) {
    for (int32_t kind : {InfoPopupBodyData::kExtPoiPages, InfoPopupBodyData::kNothing}) {
        // Puts content into the view first; otherwise an empty view at the end would prove
        // nothing.
        RunBody(7, [](InfoPopupBodyData& data) { data.title = CGUIString("x"); });
        errors.Clear();
        RunBody(2, [kind](InfoPopupBodyData& data) { data.kind = kind; });
        // An unknown kind is logged without an exception, so the catch block's message is missing,
        // unlike with the unexpected mode below.
        EXPECT_EQ(errors.Errors(), std::vector<std::string>{"CInfoPopupBodyFillerCmd::Do: Invalid info type.\n"});
        EXPECT_EQ(pageView->GetNumberOfChildren(), 1) << kind;
    }
    errors.Clear();
    RunBody(4, [](InfoPopupBodyData& data) { data.kind = InfoPopupBodyData::kPoiDetails; });
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{"CInfoPopupBodyFillerCmd::Do: Unexpected search mode.\n",
                                                         "CInfoPopupBodyFillerCmd::Do: An exception was raised.\n"}));
    // A formatter without a record changes nothing.
    RunBody(7, [](InfoPopupBodyData& data) { data.title = CGUIString("x"); });
    // The result of false ends the run before the view is emptied, so the content of the run
    // before is still there.
    Run(new CInfoPopupBodyFillerCmd(1, kDialogBelow, std::make_unique<ScriptedBodyFormatter>(7, nullptr, false)));
    EXPECT_EQ(pageView->GetNumberOfChildren(), 2);
}

TEST_F(InfoPopupFillersTest, MissingObjectsEndTheBodyWithTheCatchText) {
    const auto poi = [](InfoPopupBodyData& data) { data.kind = InfoPopupBodyData::kPoiDetails; };
    const auto country = [](InfoPopupBodyData& data) { data.kind = InfoPopupBodyData::kCountryRules; };
    // A case damages one thing and names the first message expected from it. The two that delete
    // an object come last, because the loop restores the files but not the objects.
    const struct {
        std::function<void()> change;
        ScriptedBodyFormatter::Fill fill;
        const char* message;
    } cases[] = {
        {[this] { WriteBody(130, testsupport::GuiComposite(0, 0, 10, 10, 1130)); }, poi,
         "CInfoPopupBodyFillerCmd::Do: Pointer to button reposition object is NULL.\n"},
        {[this] { RemoveBody(130); }, poi,
         "CInfoPopupBodyFillerCmd::Do: Pointer to POI body content is NULL.\n"},
        {[this] { RemoveBody(131); }, country,
         "CInfoPopupBodyFillerCmd::Do: Pointer to country detail is NULL.\n"},
        {[this] { WriteBody(131, testsupport::GuiComposite(0, 0, 10, 10, 1131, {FieldDesc(0, 0, 9, 9, 398)})); }, country,
         "CInfoPopupBodyFillerCmd::Do: Pointer to speed limit object is NULL.\n"},
        {[this] {
             delete cyclic;
             cyclic = nullptr;
         }, poi, "CInfoPopupBodyFillerCmd::Do: Pointer to horizontal cyclic control is NULL.\n"},
        {[this] {
             // The cyclic control is already gone from the case before, yet the page view is the
             // one reported: it is looked up first.
             delete pageView;
             pageView = nullptr;
         }, poi, "CInfoPopupBodyFillerCmd::Do: Pointer to page view is NULL.\n"},
    };
    for (const auto& c : cases) {
        // Fills the view again, so that the later count of 1 shows that the failing run had
        // emptied it.
        if (pageView != nullptr) RunBody(7, [](InfoPopupBodyData& data) { data.title = CGUIString("x"); });
        c.change();
        errors.Clear();
        RunBody(3, c.fill);
        // A file that cannot be read is told by the factory first.
        std::vector<std::string> logged = errors.Errors();
        // Keeps the last two messages, the filler's own: of three logged, the first is dropped.
        // The size test keeps end() - 2 inside the vector.
        if (logged.size() > 2) logged.erase(logged.begin(), logged.end() - 2);
        EXPECT_EQ(logged,
                  (std::vector<std::string>{c.message, "CInfoPopupBodyFillerCmd::Do: An exception was raised.\n"}));
        if (pageView != nullptr) {
            EXPECT_EQ(pageView->GetNumberOfChildren(), 1) << c.message;
        }
        // Both files are written back whatever the case did, so the next one starts with complete
        // bodies.
        WriteBody(130, PoiBody());
        WriteBody(131, CountryBody());
    }
    // The pointers to the popup's parts are null by now, so nothing below reaches into the deleted
    // tree.
    delete popup;
    errors.Clear();
    RunBody(7, [](InfoPopupBodyData& data) { data.title = CGUIString("x"); });
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{"CInfoPopupBodyFillerCmd::Do: Pointer to pop-up is NULL.\n",
                                                         "CInfoPopupBodyFillerCmd::Do: An exception was raised.\n"}));
}

TEST_F(InfoPopupFillersTest, TheCyclicControlMakesTheRegisteredBodyFiller) {
    // The setup has put a function into the slot that makes nothing; registering replaces it with
    // the real one.
    RegisterDialogs();
    auto formatter = std::make_unique<CInfoPopupBodyFormatter>(3, 7);
    // The formatter is released into the call and belongs to the filler that is made from it.
    CGUICommand* made = ControlCommandMaker::MakeInfoPopupBodyFillerCmd(3, 304, formatter.release());
    auto* filler = dynamic_cast<CInfoPopupBodyFillerCmd*>(made);
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(filler->GetItemKey(), 3);
    EXPECT_EQ(filler->GetTargetID(), 304);
    EXPECT_EQ(filler->GetSearchMode(), 7);
    Run(made);
    // Legend title 3 is text 293.
    EXPECT_EQ(LabelOf(dynamic_cast<CGUITextField*>(Content()->GetChild(0))), Text(293));
    // Emptying the slot again is part of the test and keeps the real function from staying behind
    // for later ones.
    UnregisterDialogs();
    EXPECT_FALSE(ControlCommandMaker::infoPopupBodyFillerCmd.IsFilled());
}

// Header.

InfoPopupHeaderEntry Entry(int32_t kind, int32_t key, const char* name, bool clear = false, bool selected = false) {
    // The second text is made from the name, so "B" gives "B place" and a test can tell whose
    // detail an entry has.
    InfoPopupHeaderEntry entry;
    entry.kind = kind;
    entry.key = key;
    entry.name = CGUIString(name);
    entry.secondText = CGUIString((std::string(name) + " place").c_str());
    entry.clear = clear;
    entry.selected = selected;
    return entry;
}

class InfoPopupHeaderTest : public InfoPopupFillersTest {
protected:
    // One run consumes the whole list: the filler asks the formatter again until it has no entry
    // left.
    void RunHeader(std::vector<InfoPopupHeaderEntry> entries) {
        auto formatter = std::make_unique<testsupport::ScriptedFormatter<InfoPopupHeaderEntry>>();
        for (auto& entry : entries) formatter->Push(std::move(entry));
        Run(new CInfoPopupHeaderFillerCmd(1, kDialogBelow, std::move(formatter)));
    }
    std::vector<int32_t> Keys() {
        std::vector<int32_t> keys;
        // The keys in the control's own order, which also shows what was left out.
        for (const CyclicEntry& entry : cyclic->GetEntries()) keys.push_back(entry.value);
        return keys;
    }
    CGUIObject* InPopup(int32_t id) { return popup->GetObjectByID(id); }
};

TEST_F(InfoPopupHeaderTest, EntriesFillTheControlInOrderAndTheSelectedOneIsShown) {
    // Two entries are marked as selected and the first of them, 12, is the one shown. The clear
    // flag is on the first entry, so the control is emptied before anything is added.
    RunHeader({Entry(5, 11, "A", true), Entry(5, 12, "B", false, true), Entry(5, 13, "C", false, true)});
    EXPECT_EQ(Keys(), (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(cyclic->GetCurrentValue(), 12);
    ASSERT_EQ(cyclic->GetEntries().size(), 3u);
    EXPECT_EQ(cyclic->GetEntries()[1].detail.GetUtf8(), std::string("B place"));
    EXPECT_TRUE(cyclic->GetEntries()[1].showPosition);
    // Not search results: the popup's buttons stay.
    EXPECT_NE(InPopup(386), nullptr);
    EXPECT_TRUE(InPopup(3)->IsInvisible());

    // A clear flag empties the control first; without one the entries are added.
    RunHeader({Entry(5, 21, "D", true), Entry(5, 22, "E")});
    EXPECT_EQ(Keys(), (std::vector<int32_t>{21, 22}));
    // Nothing was marked as selected, so the first entry is the current one.
    EXPECT_EQ(cyclic->GetCurrentValue(), 21);
    RunHeader({Entry(5, 23, "F")});
    EXPECT_EQ(Keys(), (std::vector<int32_t>{21, 22, 23}));
    // Key 0 is added only for the route plan.
    RunHeader({Entry(6, 0, "Start", true), Entry(6, 1, "Stop")});
    EXPECT_EQ(Keys(), (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(InfoPopupHeaderTest, SearchResultsSwapTheCloseButtonOnceAndTheEndGraysTheRightArrow) {
    auto formatter = std::make_unique<testsupport::ScriptedFormatter<InfoPopupHeaderEntry>>();
    // The script belongs to the filler after the move. This pointer stays usable for the second
    // batch because the automatic update keeps the filler alive between the runs.
    auto* script = formatter.get();
    auto* filler = new CInfoPopupHeaderFillerCmd(1, kDialogBelow, std::move(formatter));
    filler->SetAutoUpdate(true);
    script->Push(Entry(2, 31, "A", true)).Push(Entry(2, 32, "B"));
    Run(filler);
    // The close button is removed from the popup, not hidden, and the two hidden buttons take its
    // place.
    EXPECT_EQ(InPopup(386), nullptr);
    EXPECT_FALSE(InPopup(3)->IsInvisible());
    EXPECT_FALSE(InPopup(385)->IsInvisible());
    EXPECT_EQ(filler->GetSearchResultCount(), 2);
    EXPECT_FALSE(InPopup(384)->IsGrayedOut());

    // The search's next results: the close button is gone already, so nothing fails.
    script->Push(Entry(2, 33, "C")).Push(Entry(2, 0, "end"));
    Run(filler);
    // The end mark counts as a result: 2 + 2 = 4, although the control has three entries.
    EXPECT_EQ(filler->GetSearchResultCount(), 4);
    EXPECT_EQ(Keys(), (std::vector<int32_t>{31, 32, 33}));
    EXPECT_TRUE(InPopup(384)->IsGrayedOut());
    EXPECT_TRUE(errors.Errors().empty());
    EXPECT_EQ(filler->Finish(), 0);
}

TEST_F(InfoPopupHeaderTest, MissingButtonsOrPopupEndTheRunWithTheCatchText) {
    // One of the buttons needed for the swap is missing, while the close button is still there.
    delete InPopup(385);
    RunHeader({Entry(2, 31, "A", true)});
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{"CInfoPopupHeaderFillerCmd::Do: Pointer to 'select' button is NULL.\n",
                                        "CInfoPopupHeaderFillerCmd::Do: An exception occurred.\n"}));
    // Nothing was changed before the buttons were all found.
    EXPECT_NE(InPopup(386), nullptr);
    EXPECT_TRUE(Keys().empty());
    errors.Clear();
    // From here on the cyclic pointer is stale as well, so Keys() must not be called any more.
    delete popup;
    RunHeader({Entry(5, 31, "A", true)});
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{"CInfoPopupHeaderFillerCmd::Do: Pointer to popup is NULL.\n",
                                                         "CInfoPopupHeaderFillerCmd::Do: An exception occurred.\n"}));
}

}  // namespace
