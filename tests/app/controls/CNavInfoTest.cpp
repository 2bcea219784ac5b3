/*
 * Checks a box that stacks up to three text fields under a header and picks the background that
 * fits them. The number of visible fields and the header's visibility choose one of six images,
 * and the height of that image becomes the height of the box. The tests change these inputs by
 * hiding, removing and deleting children, then read back image, height and visibility. Failing
 * images and malformed streams have to end in logged exceptions, except inside a destructor.
 */
#include "app/controls/fields/CNavInfo.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/app/controls/FieldParts.h"

namespace {

// One field without and with header, two without and with, three without and with; each
// picture 10 pixels higher than the one before.
constexpr std::array<int32_t, 6> kInfoBackgrounds{41, 42, 43, 44, 45, 46};

class NavInfoTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        for (size_t i = 0; i < kInfoBackgrounds.size(); ++i) {
            Resources().SetImageFile(CGUIString("info.png"), kInfoBackgrounds[i], false);
            // Heights run from 30 to 80, so a wrong choice of image also shows up as a wrong
            // height.
            gfx->SetImageSize(kInfoBackgrounds[i], 100, 30 + 10 * static_cast<int32_t>(i));
        }
    }
    // A box with its header shown and the given number of fields, all visible.
    CNavInfo* Box(int32_t fields, bool headerShown = true) {
        auto* box = new CNavInfo(0, 0, Px(100), root.get(), 7, CGUIString("Trip"), Px(20), headerShown);
        // Each field joins the box through its parent argument, behind the header, which is child
        // 0.
        for (int32_t i = 0; i < fields; ++i) Field(box);
        box->SetBackgroundImages(kInfoBackgrounds);
        return box;
    }
    static CGUITextField* Field(CNavInfo* box) {
        return new CGUITextField(0, 0, Px(100), Px(20), CGUIString("field"), box, 0, 0);
    }
    static testsupport::NavInfoDesc Desc(std::vector<testsupport::GuiObjectDesc> children) {
        testsupport::NavInfoDesc desc;
        desc.backgrounds = kInfoBackgrounds;
        desc.reposition.composite = testsupport::GuiComposite(0, 0, 100, 20, 7, std::move(children));
        return desc;
    }
};

TEST_F(NavInfoTest, TheBackgroundFitsTheVisibleFieldsAndTheHeader) {
    const struct {
        int32_t fields;
        bool header;
        int32_t image, height;
    } cases[] = {
        {1, true, 42, 40}, {1, false, 41, 30}, {2, true, 44, 60}, {2, false, 43, 50}, {3, true, 46, 80}, {3, false, 45, 70},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CNavInfo> box(Box(c.fields, c.header));
        // The expected index is 2 * (fields - 1), plus 1 with the header: two fields and a header
        // give 3, which is image 44 with height 60.
        EXPECT_EQ(box->GetImageToBeDrawn(), c.image) << c.fields << c.header;
        EXPECT_EQ(box->GetHeight(), Px(c.height));
        EXPECT_FALSE(box->IsInvisible());
        EXPECT_EQ(box->GetHeader()->IsInvisible(), !c.header);
    }
    CNavInfo* box = Box(2);
    EXPECT_EQ(box->GetHeader()->GetHeight(), Px(20));
    EXPECT_EQ(box->GetHeader()->GetLabel()->GetVerticalAlignment(), CGUIText::kCentred);
    EXPECT_TRUE(box->IsDisabled());
    box->SetFocussable(true);
    box->SetFocussable(true, true);
    EXPECT_FALSE(box->HasFocussableFlag());
    gfx->ClearCalls();
    EXPECT_TRUE(box->DoDraw());
    EXPECT_EQ(BlitLines(), std::vector<std::string>{"BlitImgExt 44,0,0,100,60,0,0,100,60,255"});
}

TEST_F(NavInfoTest, HidingAllFieldsHidesTheBoxUntilOneComesBack) {
    CNavInfo* box = Box(2);
    box->GetChild(1)->SetInvisible(true);
    box->GetChild(2)->SetInvisible(true);
    // The box is checked after RepositionElements, which counts the visible fields anew; with none
    // left the box hides itself.
    box->RepositionElements();
    EXPECT_TRUE(box->IsInvisible());
    box->GetChild(2)->SetInvisible(false);
    box->RepositionElements();
    EXPECT_FALSE(box->IsInvisible());
    EXPECT_EQ(box->GetImageToBeDrawn(), 42);
    EXPECT_EQ(box->GetHeight(), Px(40));
    // The stacking put the visible field right under the header.
    EXPECT_EQ(box->GetChild(2)->GetRelativeY(), Px(20));
}

TEST_F(NavInfoTest, FourChildrenAtMostAndTheHeaderStays) {
    CNavInfo* box = Box(3);
    auto extra = std::make_unique<CGUITextField>(0, 0, Px(10), Px(10), CGUIString("x"), nullptr, 0, 0);
    // The header and three fields already make four children, so this one is turned away and stays
    // owned by extra.
    box->AddObject(extra.get());
    EXPECT_EQ(box->GetNumberOfChildren(), 4);
    EXPECT_EQ(box->GetChildIndex(extra.get()), -1);

    EXPECT_FALSE(box->RemoveObject(box->GetHeader()));
    EXPECT_EQ(box->GetChild(0), box->GetHeader());
    // The test takes over the field here, since a removed child is no longer the box's to delete.
    std::unique_ptr<CGUIObject> removed(box->GetChild(3));
    EXPECT_TRUE(box->RemoveObject(removed.get()));
    EXPECT_EQ(box->GetImageToBeDrawn(), 44);
    EXPECT_EQ(box->GetHeight(), Px(60));

    // Fields and even the header deleted from outside leave the box sound.
    delete box->GetChild(2);
    EXPECT_EQ(box->GetImageToBeDrawn(), 42);
    // RemoveObject refuses the header, but deleting it is accepted: GetHeader turns null and the
    // choice falls back to 41, the image for one field without header.
    delete box->GetHeader();
    EXPECT_EQ(box->GetHeader(), nullptr);
    EXPECT_EQ(box->GetImageToBeDrawn(), 41);
    box->Exit();
    EXPECT_EQ(box->GetNumberOfChildren(), 0);
    EXPECT_TRUE(box->IsInvisible());
}

TEST_F(NavInfoTest, ImageFailuresAreLoggedAndThrown) {
    CNavInfo* box = Box(2);
    gfx->SetFailingImage(44);
    errors.Clear();
    const std::string height =
        "CNavInfo::SetHeaderHeight: May the member m_eImgToBeDrawnID is DUMMY_IMAGE, image is not set. \n";
    EXPECT_EQ(ThrownText([&] { box->RepositionElements(); }), height);
    EXPECT_TRUE(Logged(height));
    const std::string draw = "CNavInfo::DoDraw: The background image does not exists. \n";
    EXPECT_EQ(ThrownText([&] { box->DoDraw(); }), draw);
    EXPECT_TRUE(Logged(draw));
    // Deleting a field then must not throw out of its destructor.
    gfx->SetFailingImage(42);
    // With one field left the box wants image 42, which now fails as well. An exception leaving
    // the destructor would end the program, so the deletion has to finish without one.
    delete box->GetChild(2);
    EXPECT_EQ(box->GetNumberOfChildren(), 2);
}

TEST_F(NavInfoTest, TheStreamKeepsTheFileVisibilityAndFourChildren) {
    using fieldparts::TextFieldChild;
    // Child 0 becomes the header, child 2 is invisible and the fifth is dropped. That leaves
    // children 1 and 3 as visible fields, hence image 44 and height 60 below.
    testsupport::NavInfoDesc desc = Desc({TextFieldChild(0, 0, 100, 20), TextFieldChild(0, 0, 100, 20),
                                          TextFieldChild(0, 0, 100, 20, true), TextFieldChild(0, 0, 100, 20),
                                          TextFieldChild(0, 0, 100, 20)});
    desc.reposition.composite.invisible = true;
    desc.reposition.composite.focussable = true;
    auto box = LoadAs<CNavInfo>(desc, &testsupport::WriteNavInfoElement);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetNumberOfChildren(), 4);
    EXPECT_EQ(box->GetHeader(), box->GetChild(0));
    // The flag from the stream wins, although visible fields would otherwise show the box.
    EXPECT_TRUE(box->IsInvisible());
    EXPECT_FALSE(box->HasFocussableFlag());
    EXPECT_EQ(box->GetImageToBeDrawn(), 44);
    EXPECT_EQ(box->GetHeight(), Px(60));
    // Image 41 is not the one chosen for drawing, so a count of 1 shows that the box holds more
    // than its current background.
    EXPECT_EQ(Resources().GetImageUseCount(41), 1);
    box.reset();
    EXPECT_EQ(Resources().GetImageUseCount(41), 0);

    const struct {
        std::vector<testsupport::GuiObjectDesc> children;
        int32_t version;
        std::string message;
    } bad[] = {
        {{}, 1, "CNavInfo::ReadFromStream: Child 0 is not a CGUITextField.\n"},
        {{fieldparts::SearchLine(0, 0, 100, 20), TextFieldChild(0, 0, 100, 20)},
         1,
         "CNavInfo::ReadFromStream: Child 0 is not a CGUITextField.\n"},
        {{}, 2, "CNavInfo::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n"},
    };
    for (const auto& c : bad) {
        errors.Clear();
        desc.version = c.version;
        desc.reposition.composite.children = c.children;
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteNavInfoElement(out, desc);
        EXPECT_THROW(LoadElementFromBytes(testsupport::GuiStreamFormat::Binary, out.Bytes()), CGUIException);
        ASSERT_FALSE(errors.Errors().empty());
        // The version is checked before the children: the last case has no children either, yet
        // reports the version. Comparing only the first logged error leaves room for further
        // messages after it.
        EXPECT_EQ(errors.Errors().front(), c.message);
        // A failed load leaves no use of the backgrounds behind.
        EXPECT_EQ(Resources().GetImageUseCount(41), 0);
    }
}

}  // namespace
