/*
 * Loads a selectable list row from a stream descriptor, changes it through its setters and checks
 * what it then reports, draws and posts. RowDesc supplies one standard row that tests vary, and
 * LoadRow streams it in and hands the caller ownership. Results are read through the getters,
 * through DrawnMarks for the blits of a single draw, through Colours for the text colours and
 * through Uses for the image table's use counts. Those counts are shared by the rows alive in a
 * test, so a row has to be destroyed before its images can be expected back at zero.
 */
#include "app/controls/lists/CNavSelectionControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/framework/CGUIText.h"
#include "tests/app/controls/lists/ListsFixture.h"
#include "tests/support/writers/NavSelectionControlWriter.h"

namespace {

using testsupport::GuiTextDesc;
using testsupport::NavSelectionControlDesc;

// Marks: radio 501 off, 502 on; check box 503 off, 504 on; icons 505 and 506; all 8 x 6.
constexpr int32_t kRadioOff = 501, kRadioOn = 502, kBoxOff = 503, kBoxOn = 504, kSelectionIcon = 505, kOtherIcon = 506;
constexpr uint32_t kNormal = 0x112233, kSelected = 0x445566;

// Adds the mark images, the standard row and the readers for blits, colours and use counts to the
// list fixture, whose gfx, root, probe and errors the tests use directly.
class SelectionControlTest : public NavListTest {
protected:
    void SetUp() override {
        NavListTest::SetUp();
        // The loop relies on the six ids being consecutive, as do the range filter in DrawnMarks
        // and the final checks that each count is back at zero.
        for (int32_t id = kRadioOff; id <= kOtherIcon; ++id) {
            Resources().SetImageFile(CGUIString("mark.png"), id, false);
            gfx->SetImageSize(id, 8, 6);
        }
    }
    static GuiTextDesc Literal(const std::string& text, float x, float width) {
        GuiTextDesc desc;
        // With -1 as text id the text comes from the literal, so tests can compare strings without
        // a text table.
        desc.textId = -1;
        desc.literal = text;
        desc.singleLine = true;
        desc.x = x;
        desc.width = width;
        desc.height = 20;
        return desc;
    }
    // A row 200 x 40 at (10, 20) with label "Name" at x 30, 150 wide.
    static NavSelectionControlDesc RowDesc(bool multi, int32_t icon) {
        // Marks, offsets and sizes get differing values, so a field read in the wrong order or
        // stored in the wrong place shows up in the getters.
        NavSelectionControlDesc desc;
        desc.multiSelect = multi;
        desc.singleOff = kRadioOff;
        desc.singleOn = kRadioOn;
        desc.multiOff = kBoxOff;
        desc.multiOn = kBoxOn;
        desc.normalColour = static_cast<int32_t>(kNormal);
        desc.selectedColour = static_cast<int32_t>(kSelected);
        desc.markX = 2;
        desc.markY = 3;
        desc.tickX = 1;
        desc.tickY = -1;
        desc.icon = icon;
        desc.iconX = 8;
        desc.iconY = 4;
        desc.sizeX = 30;
        desc.sizeY = 12;
        desc.secondText = Literal("0123", 40, 100);
        desc.imageButton.button.label = Literal("Name", 30, 150);
        desc.imageButton.button.object = testsupport::GuiPlain(10, 20, 200, 40, 5);
        return desc;
    }
    // The caller owns the result; tests that give the row to a parent call release() on it first.
    std::unique_ptr<CNavSelectionControl> LoadRow(const NavSelectionControlDesc& desc) {
        return LoadAs<CNavSelectionControl>(desc, &testsupport::WriteNavSelectionControlElement);
    }
    // The mark and icon blits of one draw, as "id x y" in whole pixels.
    std::vector<std::string> DrawnMarks(CNavSelectionControl& row) {
        // Earlier calls are dropped so that the result covers this draw alone.
        gfx->ClearCalls();
        row.DoDraw();
        std::vector<std::string> drawn;
        for (const std::string& line : BlitLines()) {
            std::vector<int32_t> values;
            // Splits the comma-separated numbers after the first space. stoi stops at a decimal
            // point, so 18.5 would be reported as 18.
            for (size_t at = line.find(' ') + 1; at != std::string::npos && at < line.size();) {
                const size_t comma = line.find(',', at);
                values.push_back(std::stoi(line.substr(at, comma == std::string::npos ? std::string::npos : comma - at)));
                at = comma == std::string::npos ? comma : comma + 1;
            }
            // Value 0 is the image id and values 5 and 6 are the position, so at least seven are
            // needed. Blits of images outside 501 to 506 are left out of the result.
            if (values.size() > 6 && values[0] >= kRadioOff && values[0] <= kOtherIcon) {
                drawn.push_back(std::to_string(values[0]) + " " + std::to_string(values[5]) + " " +
                                std::to_string(values[6]));
            }
        }
        return drawn;
    }
    // Returns the four colours in the order GetTextColors gives them; selection changes the first
    // two and leaves the last two.
    static std::vector<uint32_t> Colours(const CGUIText& text) {
        uint32_t c[4];
        text.GetTextColors(c[0], c[1], c[2], c[3]);
        return {c[0], c[1], c[2], c[3]};
    }
    // The count covers every holder of the image, so it shows both a missing request and a missing
    // release.
    int32_t Uses(int32_t id) const { return Resources().GetImageUseCount(id); }
};

TEST_F(SelectionControlTest, StreamedRowsTakeTheirMarksIconAndTexts) {
    auto single = LoadRow(RowDesc(false, kSelectionIcon));
    ASSERT_NE(single, nullptr);
    EXPECT_FALSE(single->IsMultiSelect());
    EXPECT_FALSE(single->IsSelected());
    EXPECT_EQ(single->GetMarkOffImage(), kRadioOff);
    EXPECT_EQ(single->GetMarkOnImage(), kRadioOn);
    EXPECT_EQ(single->GetIcon(), kSelectionIcon);
    EXPECT_EQ(single->GetMarkOffsetX(), Px(2));
    EXPECT_EQ(single->GetTickOffsetY(), Px(-1));
    EXPECT_EQ(single->GetIconOffsetX(), Px(8));
    EXPECT_EQ(single->GetSizeX(), Px(30));
    EXPECT_EQ(single->GetLabelXWithIcon(), Px(30));
    EXPECT_EQ(single->GetLabelWidthWithIcon(), Px(150));
    ASSERT_NE(single->GetSecondText(), nullptr);
    EXPECT_EQ(single->GetSecondText()->GetTextString().GetUtf8(), std::string("0123"));
    EXPECT_EQ(single->GetSecondText()->GetOwner(), single.get());
    EXPECT_EQ(single->GetUserValue(), 0u);
    // Only the marks in use and the icon are held.
    EXPECT_EQ(Uses(kRadioOff), 1);
    EXPECT_EQ(Uses(kRadioOn), 1);
    EXPECT_EQ(Uses(kBoxOff), 0);
    EXPECT_EQ(Uses(kSelectionIcon), 1);

    // The single row is still alive here, so the counts of the two rows must not disturb each
    // other.
    auto multi = LoadRow(RowDesc(true, 0));
    ASSERT_NE(multi, nullptr);
    EXPECT_TRUE(multi->IsMultiSelect());
    EXPECT_EQ(multi->GetMarkOnImage(), kBoxOn);
    EXPECT_EQ(Uses(kBoxOn), 1);
    // No icon with an icon offset: the label takes the icon's place, its right edge kept.
    EXPECT_EQ(multi->GetLabel()->GetXOffset(), Px(8));
    // The label with icon ends at 30 + 150 = 180; starting at 8 instead, it needs 180 - 8 = 172 to
    // end at the same place.
    EXPECT_EQ(multi->GetLabel()->GetTextWidth(), Px(172));

    // Destroying the rows must give back each image they requested, or a count stays above zero.
    single.reset();
    multi.reset();
    for (int32_t id = kRadioOff; id <= kOtherIcon; ++id) EXPECT_EQ(Uses(id), 0) << id;
}

TEST_F(SelectionControlTest, BothStreamFormatsReadTheSameRow) {
    for (auto format : {testsupport::GuiStreamFormat::Binary, testsupport::GuiStreamFormat::TaggedText}) {
        // Load is called directly because LoadRow takes no format. loaded keeps ownership, and row
        // is just a typed view of it, valid within this pass of the loop.
        std::unique_ptr<CGUIObject> loaded =
            Load(RowDesc(true, kSelectionIcon), &testsupport::WriteNavSelectionControlElement, format);
        auto* row = dynamic_cast<CNavSelectionControl*>(loaded.get());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetMarkOnImage(), kBoxOn);
        EXPECT_EQ(row->GetTickOffsetX(), Px(1));
        EXPECT_EQ(row->GetSizeY(), Px(12));
        EXPECT_EQ(row->GetSelectedColor(), kSelected);
        EXPECT_EQ(row->GetSecondText()->GetTextString().GetUtf8(), std::string("0123"));
        EXPECT_EQ(row->GetID(), 5);
    }
}

TEST_F(SelectionControlTest, WithoutSecondTextTheRowKeepsABlank) {
    NavSelectionControlDesc desc = RowDesc(false, 0);
    // The descriptor then carries no second text at all, which differs from carrying an empty one.
    desc.secondText.reset();
    auto row = LoadRow(desc);
    ASSERT_NE(row->GetSecondText(), nullptr);
    EXPECT_EQ(row->GetSecondText()->GetTextString().GetUtf8(), std::string(" "));
    // The text object made for the blank is there to be filled, so a row streamed without a second
    // text can still be given one later.
    row->SetTexts(CGUIString("Anna"), CGUIString("555"));
    EXPECT_EQ(row->GetLabel()->GetTextString().GetUtf8(), std::string("Anna"));
    EXPECT_EQ(row->GetSecondText()->GetTextString().GetUtf8(), std::string("555"));
}

TEST_F(SelectionControlTest, ANewerVersionIsRefusedWithItsMessage) {
    NavSelectionControlDesc desc = RowDesc(false, 0);
    desc.version = 2;
    // Cleared so that the message found below must come from this load.
    errors.Clear();
    // A version above 1 ends the load with an exception, not with a null row.
    EXPECT_THROW(LoadRow(desc), CGUIException);
    EXPECT_TRUE(Logged("CNavSelectionControl::ReadFromStream: Incompatible class version!          Current "
                       "version is 1, read version is 2. \n"));
}

TEST_F(SelectionControlTest, TheMarkShowsTheStateAtItsOffset) {
    // Row at (10, 20): mark offset (2, 3), tick offset (1, -1), icon at (8, 4).
    const struct {
        bool multi;
        bool selected;
        // Listed in drawing order, icon before mark. The icon lands at (10 + 8, 20 + 4) = (18, 24)
        // and the mark at (10 + 2, 20 + 3) = (12, 23). The tick offset is added only for a
        // selected multi-select row, giving (13, 22); a selected radio mark stays where it was.
        std::vector<std::string> drawn;
    } cases[] = {
        {false, false, {"505 18 24", "501 12 23"}},
        {false, true, {"505 18 24", "502 12 23"}},
        {true, false, {"505 18 24", "503 12 23"}},
        {true, true, {"505 18 24", "504 13 22"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.multi) + " " + std::to_string(c.selected));
        auto row = LoadRow(RowDesc(c.multi, kSelectionIcon));
        row->SetSelected(c.selected);
        EXPECT_EQ(DrawnMarks(*row), c.drawn);
    }
}

TEST_F(SelectionControlTest, SelectionColoursFollowTheState) {
    auto row = LoadRow(RowDesc(false, 0));
    CGUIText& label = *row->GetLabel();
    // Four different values make it visible which colour is replaced and which one is copied.
    label.SetTextColors(1, 2, 3, 4);
    row->SetSelected(true);
    EXPECT_EQ(Colours(label), (std::vector<uint32_t>{kSelected, kSelected, 3, 4}));
    // The second text also ends in 3 and 4, although this test gave those colours to the label
    // alone.
    EXPECT_EQ(Colours(*row->GetSecondText()), (std::vector<uint32_t>{kSelected, kSelected, 3, 4}));
    row->ToggleSelected();
    EXPECT_FALSE(row->IsSelected());
    // Deselecting treats the two texts differently: the label's first two colours take its third,
    // here 3, while the second text takes the normal colour.
    EXPECT_EQ(Colours(label), (std::vector<uint32_t>{3, 3, 3, 4}));
    EXPECT_EQ(Colours(*row->GetSecondText()), (std::vector<uint32_t>{kNormal, kNormal, 3, 4}));

    // Equal colours: the texts keep theirs.
    row->SetSelectionColors(7, 7);
    // The label is set again because the steps above left it at 3, 3, 3, 4; now any change made by
    // selecting would show.
    label.SetTextColors(1, 2, 3, 4);
    row->SetSelected(true);
    EXPECT_EQ(Colours(label), (std::vector<uint32_t>{1, 2, 3, 4}));
}

TEST_F(SelectionControlTest, AnIconTakesTheLabelLayoutWithIcon) {
    auto row = LoadRow(RowDesc(false, 0));
    EXPECT_EQ(row->GetLabel()->GetXOffset(), Px(8));
    // Setting an icon moves the label as well: from x 8 to the stored position 30 with width 150.
    row->SetIcon(kOtherIcon);
    EXPECT_EQ(row->GetLabel()->GetXOffset(), Px(30));
    EXPECT_EQ(row->GetLabel()->GetTextWidth(), Px(150));
    EXPECT_EQ(Uses(kOtherIcon), 1);
    // Replacing an icon must release the old one as well as request the new one.
    row->SetIcon(kSelectionIcon);
    EXPECT_EQ(Uses(kOtherIcon), 0);
    EXPECT_EQ(Uses(kSelectionIcon), 1);
    // 0 keeps the stored icon but gives its place to the label.
    row->SetIcon(0);
    EXPECT_EQ(row->GetIcon(), kSelectionIcon);
    EXPECT_EQ(row->GetLabel()->GetXOffset(), Px(8));
    EXPECT_EQ(row->GetLabel()->GetTextWidth(), Px(172));
}

TEST_F(SelectionControlTest, MarksAreSwappedOnlyBySetMultiSelect) {
    auto row = LoadRow(RowDesc(false, 0));
    // Stores a new pair for multi-select and sets the flag, but the radio marks stay in use and
    // the new images are not yet requested.
    row->SetMarkImages(true, kSelectionIcon, kOtherIcon);
    EXPECT_TRUE(row->IsMultiSelect());
    EXPECT_EQ(row->GetMarkOnImage(), kRadioOn);
    EXPECT_EQ(Uses(kOtherIcon), 0);
    // The flag is already true at this point, so the call must still swap the marks and not return
    // early on an unchanged value. The swap releases the radio pair and requests the new one.
    row->SetMultiSelect(true);
    EXPECT_EQ(row->GetMarkOffImage(), kSelectionIcon);
    EXPECT_EQ(row->GetMarkOnImage(), kOtherIcon);
    EXPECT_EQ(Uses(kRadioOn), 0);
    EXPECT_EQ(Uses(kOtherIcon), 1);
    // A zero in one dimension makes the whole call ineffective: the width stays at 30 although 5
    // was a usable value.
    row->SetSize(Px(5), 0);
    EXPECT_EQ(row->GetSizeX(), Px(30));
    row->SetSize(Px(5), Px(6));
    EXPECT_EQ(row->GetSizeY(), Px(6));
}

TEST_F(SelectionControlTest, OffsetsAreScaledToTheScreen) {
    // The setters multiply x by 2 and y by 0.5, so a mark offset of (4, 4) is reported as (8, 2).
    Configure(2.0f, 0.5f);
    CNavSelectionControl row;
    row.SetMarkOffset(Px(4), Px(4));
    row.SetTickOffset(Px(2), Px(2));
    row.SetIconOffset(Px(6), Px(6));
    EXPECT_EQ(row.GetMarkOffsetX(), Px(8));
    EXPECT_EQ(row.GetMarkOffsetY(), Px(2));
    EXPECT_EQ(row.GetTickOffsetX(), Px(4));
    EXPECT_EQ(row.GetIconOffsetY(), Px(3));
}

TEST_F(SelectionControlTest, CopiesOfATemplateStartUnselected) {
    auto* templateRow = LoadRow(RowDesc(true, kSelectionIcon)).release();
    root->AddObject(templateRow);
    CGUICommand* command = probe.Make("row");
    // Command, selection and user value are set on the template so that their absence from the
    // copy proves they are reset and were not simply unset before.
    templateRow->SetCommand(command);
    templateRow->SetSelected(true);
    templateRow->SetUserValue(77);
    // Gives the template a button image too. A multi-select row does not hold the radio marks, so
    // this is the use of 501 that the copy has to double.
    templateRow->SetImages(kRadioOff, 0, 0, 0, 0);
    // Taken before copying; the copy must add exactly one use to each of these and take it away
    // again when deleted.
    const int32_t before[] = {Uses(kRadioOff), Uses(kBoxOff), Uses(kBoxOn), Uses(kSelectionIcon)};

    // The copy keeps parent, id, geometry, images and layout, but starts without command,
    // selection or user value.
    auto* row = new CNavSelectionControl(*templateRow);
    EXPECT_EQ(row->GetParent(), root.get());
    EXPECT_EQ(row->GetID(), 5);
    EXPECT_EQ(row->GetRelativeX(), Px(10));
    EXPECT_EQ(row->GetHeight(), Px(40));
    EXPECT_EQ(row->GetCommand(), nullptr);
    EXPECT_FALSE(row->IsSelected());
    EXPECT_EQ(row->GetUserValue(), 0u);
    EXPECT_TRUE(row->IsMultiSelect());
    EXPECT_EQ(row->GetStandardImage(), kRadioOff);
    EXPECT_EQ(row->GetMarkOffImage(), kBoxOff);
    EXPECT_EQ(row->GetMarkOnImage(), kBoxOn);
    EXPECT_EQ(row->GetIcon(), kSelectionIcon);
    EXPECT_EQ(row->GetTickOffsetX(), Px(1));
    EXPECT_EQ(row->GetIconOffsetY(), Px(4));
    EXPECT_EQ(row->GetSizeY(), Px(12));
    EXPECT_EQ(row->GetLabelWidthWithIcon(), Px(150));
    EXPECT_EQ(row->GetSelectedColor(), kSelected);
    // The copy has its own text objects with itself as owner, so changing or deleting one row
    // leaves the texts of the other alone.
    EXPECT_NE(row->GetLabel(), templateRow->GetLabel());
    EXPECT_EQ(row->GetLabel()->GetOwner(), row);
    EXPECT_EQ(row->GetLabel()->GetTextString().GetUtf8(), std::string("Name"));
    EXPECT_NE(row->GetSecondText(), templateRow->GetSecondText());
    EXPECT_EQ(row->GetSecondText()->GetOwner(), row);
    EXPECT_EQ(row->GetSecondText()->GetTextString().GetUtf8(), std::string("0123"));
    // The single-select pair came along: switching kinds requests it.
    row->SetMultiSelect(false);
    EXPECT_EQ(row->GetMarkOnImage(), kRadioOn);
    // Back to multi-select before counting; otherwise the copy would hold the radio pair and not
    // the boxes, and the sums below would not match.
    row->SetMultiSelect(true);

    EXPECT_EQ(Uses(kRadioOff), before[0] + 1);
    EXPECT_EQ(Uses(kBoxOff), before[1] + 1);
    EXPECT_EQ(Uses(kBoxOn), before[2] + 1);
    EXPECT_EQ(Uses(kSelectionIcon), before[3] + 1);
    delete row;
    EXPECT_EQ(Uses(kRadioOff), before[0]);
    EXPECT_EQ(Uses(kBoxOn), before[2]);
    EXPECT_EQ(Uses(kSelectionIcon), before[3]);
    // The template's command must survive the deletion of its copy.
    EXPECT_EQ(templateRow->GetCommand(), command);
    delete templateRow;
    for (int32_t id = kRadioOff; id <= kOtherIcon; ++id) EXPECT_EQ(Uses(id), 0) << id;
}

TEST_F(SelectionControlTest, ImageIdsOutsideTheTableAreNeitherRequestedNorDrawn) {
    NavSelectionControlDesc desc = RowDesc(false, 1704);
    // An unselected single-select row uses this mark, so both the mark and the icon of the row now
    // have ids outside the table.
    desc.singleOff = -48;
    auto row = LoadRow(desc);
    ASSERT_NE(row, nullptr);
    // The id is stored as given even though no image is requested for it.
    EXPECT_EQ(row->GetIcon(), 1704);
    EXPECT_EQ(DrawnMarks(*row), std::vector<std::string>{});
    row->SetIcon(5000);
    // The check box images are valid, so the mark appears at (12, 23) again; the unusable icon
    // 5000 must not keep it from being drawn.
    row->SetMultiSelect(true);
    EXPECT_EQ(DrawnMarks(*row), (std::vector<std::string>{"503 12 23"}));
    row.reset();
    EXPECT_EQ(Uses(kBoxOff), 0);
}

TEST_F(SelectionControlTest, AClickPostsTheCommandOnlyWhereTheRowIsShown) {
    // A plain composite: always.
    auto* box = new CGUICompositeObject(0, 0, Px(200), Px(200), root.get(), 0);
    auto* loose = LoadRow(RowDesc(false, 0)).release();
    box->AddObject(loose);
    loose->SetCommand(probe.Make("loose"));
    // DoClick returns false whether or not a command is posted, so the waiting queue is what tells
    // the cases apart.
    EXPECT_FALSE(loose->DoClick(0, 0));
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), std::vector<std::string>{"loose"});

    // In a list: only the four rows from the first visible one.
    auto list = MakeList(100, 4);
    std::vector<CNavSelectionControl*> rows;
    for (int i = 0; i < 6; ++i) {
        auto* row = LoadRow(RowDesc(false, 0)).release();
        row->CGUIObject::SetHeight(Px(40));
        list->AddEntry(row, -1, 0);
        row->SetCommand(probe.Make("row " + std::to_string(i)));
        rows.push_back(row);
    }
    // Rows 0 to 3 are shown at first, so row 4 posts nothing and row 3 does.
    EXPECT_FALSE(rows[4]->DoClick(0, 0));
    EXPECT_FALSE(rows[3]->DoClick(0, 0));
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), (std::vector<std::string>{"loose", "row 3"}));
    // Scrolling by 2 shows rows 2 to 5: row 0 has left the view and row 5 has entered it. Nothing
    // runs the queue, so the earlier names remain in front.
    list->ScrollDown(2);
    EXPECT_FALSE(rows[0]->DoClick(0, 0));
    EXPECT_FALSE(rows[5]->DoClick(0, 0));
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), (std::vector<std::string>{"loose", "row 3", "row 5"}));
}

}  // namespace
