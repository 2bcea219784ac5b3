// The complex list's stream, entries, size, header images and list background.
#include "app/controls/lists/CNavComplexList.h"

#include <gtest/gtest.h>

#include "app/controls/base/ControlStream.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "gui/framework/CGUIEventHandler.h"
#include "tests/app/controls/lists/ComplexListFixture.h"

namespace complexlist {

TEST_F(ComplexListTest, TheStreamIsReadInOrderWithItsScaling) {
    const struct {
        float scaleX, scaleY;
    } scales[] = {{1.0f, 1.0f}, {0.5f, 1.2f}};
    for (const auto& s : scales) {
        Configure(s.scaleX, s.scaleY);
        CNavComplexList* list = Make();
        ASSERT_NE(list, nullptr);
        // Open height 100 and the entry geometry scale vertically, the x values horizontally.
        EXPECT_EQ(list->GetOpenHeight(), ScaledPixelsY(100)) << s.scaleY;
        EXPECT_NEAR(list->GetOpenHeight(), 100 * 65536 * s.scaleY, 64);
        EXPECT_EQ(list->GetMinInputLength(), 2);
        EXPECT_EQ(list->GetRepeatInterval(), 150);
        EXPECT_EQ(list->GetHeaderLineCount(), 2);
        EXPECT_EQ(list->GetImages(), (std::array<int32_t, 6>{9, 10, 11, 12, 13, kListBackground}));
        EXPECT_EQ(list->GetHeader(), list->GetChild(0));
        EXPECT_EQ(list->GetList(), list->GetChild(1));
        list->AddEntry(CGUIString("a"), CGUIString("b"), CGUIString("c"), 0, 4);
        CGUIObject* entry = list->GetList()->GetEntry(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetHeight(), ScaledPixelsY(20));
        EXPECT_EQ(entry->GetRelativeX(), ScaledPixelsX(2));
        delete list;
    }
}

TEST_F(ComplexListTest, TheImagesAreHeldWhileTheControlLivesAndInputLine1ShowsThePrompt) {
    ListShape shape;
    shape.inputLine = 1;
    CNavComplexList* list = Make(shape);
    ASSERT_NE(list, nullptr);
    for (int32_t image : {9, 10, 11, 12, 13, kListBackground}) EXPECT_EQ(Resources().GetImageUseCount(image), 1);
    EXPECT_EQ(LineText(*list, 0), "T5");
    EXPECT_EQ(list->GetInputLineIndex(), 1);
    delete list;
    for (int32_t image : {9, 10, 11, 12, 13, kListBackground}) EXPECT_EQ(Resources().GetImageUseCount(image), 0);
}

TEST_F(ComplexListTest, BadStreamsGiveTheirErrorAndNoControl) {
    testsupport::NavComplexListDesc newer = Desc();
    newer.version = 2;
    testsupport::NavComplexListDesc wrongHeader = Desc();
    wrongHeader.composite.children[0] = fieldparts::TextFieldChild(0, 0, 200, 40);
    testsupport::NavComplexListDesc noList = Desc();
    noList.composite.children.pop_back();
    testsupport::NavComplexListDesc swapped = Desc();
    std::swap(swapped.composite.children[0], swapped.composite.children[1]);
    const struct {
        const testsupport::NavComplexListDesc& desc;
        std::string message;
    } cases[] = {
        {newer,
         "CNavComplexList::ReadFromStream: Incompatible class version! Current version is 1, read version is 2. \n"},
        {wrongHeader, "CNavComplexList::ReadFromStream: Child 0 is not a CNavExtended3LineTextField.\n"},
        {noList, "CNavComplexList::ReadFromStream: Child 1 is not a CNavScrollableList.\n"},
        {swapped, "CNavComplexList::ReadFromStream: Child 0 is not a CNavExtended3LineTextField.\n"},
    };
    for (const auto& c : cases) {
        errors.Clear();
        std::unique_ptr<CGUIObject> loaded;
        EXPECT_THROW(loaded = Load(c.desc, &testsupport::WriteNavComplexListElement), CGUIException);
        EXPECT_EQ(loaded, nullptr);
        EXPECT_TRUE(Logged(c.message)) << c.message << " got " << errors.Last();
        // Nothing held and nothing posted by the failed control.
        EXPECT_EQ(Resources().GetImageUseCount(9), 0);
        EXPECT_EQ(Waiting(), Strings{});
    }
}

TEST_F(ComplexListTest, TheDestructorStopsTheSearchAndRemovesTheShownOne) {
    const struct {
        int32_t objectId;
        bool entries;
        Strings posted;
    } cases[] = {
        {60, false, {"stop"}},
        {60, true, {"stop", "remove"}},
        {CNavComplexList::kQuietList, true, {"remove"}},
    };
    for (const auto& c : cases) {
        ListShape shape;
        shape.objectId = c.objectId;
        CNavComplexList* list = Make(shape);
        ASSERT_NE(list, nullptr);
        if (c.entries) AddEntries(*list, 1);
        FakeSearch* search = GiveSearch(*list);
        static_cast<void>(search);
        Forget();
        delete list;
        EXPECT_EQ(Waiting(), c.posted) << c.objectId;
        Forget();
    }
}

TEST_F(ComplexListTest, AMoreEntryAloneIsNotAddedButAsksForMore) {
    for (int32_t objectId : {60, CNavComplexList::kQuietList}) {
        ListShape shape;
        shape.objectId = objectId;
        CNavComplexList* list = Make(shape);
        Forget();
        list->AddEntry(CGUIString("more"), CGUIString(""), CGUIString(""), 0, CNavComplexList::kMoreEntryId);
        EXPECT_EQ(list->GetList()->GetNumberOfEntries(), 0);
        EXPECT_FALSE(list->HasMoreEntry());
        EXPECT_EQ(Waiting(), Strings{"resume"}) << objectId;
        Forget();

        AddEntries(*list, 2);
        list->AddEntry(CGUIString("more"), CGUIString(""), CGUIString(""), 0, CNavComplexList::kMoreEntryId);
        EXPECT_EQ(list->GetList()->GetNumberOfEntries(), 3);
        EXPECT_TRUE(list->HasMoreEntry());
        list->RemoveAllEntries();
        EXPECT_FALSE(list->HasMoreEntry());
        EXPECT_EQ(list->GetList()->GetNumberOfEntries(), 0);
        EXPECT_EQ(list->GetHeader()->GetValue(), 0);
        delete list;
        Forget();
    }
}

TEST_F(ComplexListTest, TheFirstEntryBecomesTheCandidateUnlessThreeLinesHaveNoTypedText) {
    const struct {
        int32_t lines;
        bool typed;
        bool candidate;
    } cases[] = {{2, false, true}, {3, false, false}, {3, true, true}};
    for (const auto& c : cases) {
        ListShape shape;
        shape.lineCount = c.lines;
        CNavComplexList* list = Make(shape);
        if (c.typed) {
            StartEdit(*list);
            Type(*list, 'a');
        }
        list->AddEntry(CGUIString("Berlin"), CGUIString("DE"), CGUIString("Brandenburg"), 0, 41);
        EXPECT_EQ(list->GetList()->GetFirstVisibleIndex(), c.candidate ? 1 : 0) << c.lines << c.typed;
        EXPECT_EQ(list->GetHeader()->GetValue(), c.candidate ? 41 : 0);
        if (c.candidate && list->GetInputLineIndex() == 0) {
            EXPECT_EQ(LineText(*list, 0), "Berlin");
            EXPECT_EQ(LineText(*list, 1), "DE");
        }
        // Entries show two lines; a third one stays hidden.
        auto* entry = static_cast<CNavExtended3LineTextField*>(list->GetList()->GetEntry(0));
        if (CNavSearchInputField* third = entry->GetTextLine(2)) {
            EXPECT_TRUE(third->IsInvisible());
        }
        EXPECT_FALSE(entry->HasFocussableFlag());
        delete list;
        Forget();
    }
}

TEST_F(ComplexListTest, TheHeightIsHeaderAndListWithTheBandWhenOpenOrHigh) {
    Configure(1.0f, 1.5f);
    CNavComplexList* list = Make();
    const CGUIRect screen(0, 0, Px(480), Px(272));
    const int32_t header = list->GetHeader()->GetHeight();
    list->HandleDraw(screen);
    EXPECT_EQ(list->GetHeight(), header);
    AddEntries(*list, 3);
    list->OpenList();
    list->HandleDraw(screen);
    EXPECT_EQ(list->GetHeight(), header + list->GetList()->GetHeight() + Px(12));
    list->CloseList(false);
    // A closing of no duration ends at the list's next step.
    list->GetList()->DoAnimate(1000);
    ASSERT_EQ(list->GetList()->GetHeight(), 0);
    list->HandleDraw(screen);
    EXPECT_EQ(list->GetHeight(), header);
    delete list;
}

class ComplexListDrawTest : public ComplexListTest {
protected:
    // The header images drawn by the control's own DoDraw.
    std::vector<int32_t> HeaderBlits(CNavComplexList& list) {
        gfx->ClearCalls();
        EXPECT_TRUE(list.DoDraw());
        return Blits();
    }
};

TEST_F(ComplexListDrawTest, TheHeaderImageFollowsTheState) {
    ListShape line1;
    line1.inputLine = 1;
    CNavComplexList* list = Make();
    CNavComplexList* other = Make(line1);
    EXPECT_EQ(HeaderBlits(*list), std::vector<int32_t>{9});
    list->GetHeader()->GetTextLine(0)->SetText(CGUIString("typed"));
    EXPECT_EQ(HeaderBlits(*list), std::vector<int32_t>{10});

    StartEdit(*list);
    EXPECT_EQ(HeaderBlits(*list), std::vector<int32_t>{12});
    StartEdit(*other);
    EXPECT_EQ(HeaderBlits(*other), std::vector<int32_t>{11});

    // Grayed out wins over every other state.
    other->SetGrayedOut(true);
    EXPECT_EQ(HeaderBlits(*other), std::vector<int32_t>{9});
    delete other;
    delete list;
}

TEST_F(ComplexListDrawTest, APressedHeaderDrawsImage13AndColourDOnEveryLine) {
    ListShape shape;
    shape.lineCount = 3;
    CNavComplexList* list = Make(shape);
    const CGUIRect screen(0, 0, Px(480), Px(272));
    gfx->SetInvalidatedRect(screen);
    root->HandleDraw(screen);
    // A press on the header's first line.
    Send(testsupport::PressEvent(40, 25));
    ASSERT_NE(Events().GetPressedObject(), nullptr);
    EXPECT_EQ(HeaderBlits(*list), std::vector<int32_t>{13});
    for (int32_t i = 0; i < 3; ++i) {
        uint32_t normal = 0, highlight = 0, pressed = 0;
        uint32_t grayed = 0;
        list->GetHeader()->GetTextLine(i)->GetLeadingText()->GetTextColors(normal, highlight, grayed, pressed);
        EXPECT_EQ(normal, 0xDu) << i;
    }
    Send(testsupport::ReleaseEvent(40, 25));
    delete list;
}

TEST_F(ComplexListDrawTest, TheListBackgroundBandStaysInsideTheImage) {
    const struct {
        float openHeight;
        std::string blit;
    } cases[] = {
        // 40 + 8 rows from the bottom of the 60-row image, stretched to 48 at the list.
        {40, "BlitImgExt 33,0,12,200,48,10,60,200,48,255"},
        // 100 + 8 rows asked of 60: only the 60 rows, at the band's scale.
        {100, "BlitImgExt 33,0,0,200,60,10,60,200,60,255"},
    };
    for (const auto& c : cases) {
        ListShape shape;
        shape.openHeight = c.openHeight;
        CNavComplexList* list = Make(shape);
        AddEntries(*list, 2);
        list->OpenList();
        const CGUIRect screen(0, 0, Px(480), Px(272));
        gfx->SetInvalidatedRect(screen);
        root->HandleDraw(screen);
        gfx->ClearCalls();
        EXPECT_TRUE(list->DoDraw());
        const std::vector<std::string> blits = BlitLines();
        ASSERT_FALSE(blits.empty());
        EXPECT_EQ(blits.front(), c.blit) << c.openHeight;
        delete list;
    }
}

}  // namespace complexlist
