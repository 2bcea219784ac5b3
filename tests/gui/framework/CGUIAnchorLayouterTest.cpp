/*
 * Checks where an owner ends up when its parent is resized under different anchor settings. The
 * fixture builds a parent and an owner, Attach puts a layouter on the owner, a size change on the
 * composite parent starts the layout, and Geometry reads the result back in whole pixels. Sizes
 * set through the CGUIObject base change the parent without laying anything out, which lets a test
 * alter one dimension silently and trigger the layout with the other. Further tests cover the
 * stream order of the four flags and layouters that lack an owner, a parent or a known parent
 * size.
 */
#include "gui/framework/behaviours/CGUIAnchorLayouter.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/gui/framework/GuiFilesFixture.h"
#include "tests/gui/framework/InputFixture.h"

namespace {

using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;

// A 100 x 100 parent with a 20 x 20 owner at (10, 10).
class AnchorLayouterTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        parent = AddComposite("P", 0, 0, 100, 100, 1);
        owner = Add("O", 10, 10, 20, 20, 2, parent);
    }
    // Owner and parent must have their starting geometry before this call, because the margins
    // come from it: x 10 and width 20 in a parent of 100 give a right margin of 100 - 10 - 20 =
    // 70.
    CGUIAnchorLayouter* Attach(bool top, bool bottom, bool left, bool right) {
        auto* layouter = new CGUIAnchorLayouter(owner);
        owner->SetLayouter(layouter);
        layouter->SetAnchors(top, bottom, left, right);
        return layouter;
    }
    // x, y, width, height in whole pixels.
    std::string Geometry(CGUIObject* object) const {
        // The shift drops the 16 fraction bits, so 5.5 would show as 5, while a whole negative
        // value such as -40 stays -40.
        return std::to_string(object->GetRelativeX() >> 16) + "," + std::to_string(object->GetRelativeY() >> 16) + " " +
               std::to_string(object->GetWidth() >> 16) + "x" + std::to_string(object->GetHeight() >> 16);
    }

    testsupport::LoggingComposite* parent = nullptr;
    testsupport::LoggingObject* owner = nullptr;
};

TEST_F(AnchorLayouterTest, ParentGrowingMovesOrStretchesTheOwnerByItsAnchors) {
    const struct {
        bool top, bottom, left, right;
        const char* expected;  // after the parent became 200 x 50
    } cases[] = {
        {false, false, false, true, "110,5 20x20"},  // right margin 70 kept; y scaled by 0.5
        {false, false, true, true, "10,5 120x20"},   // stretched between left and right
        {false, false, false, false, "20,5 20x20"},  // scaled on both axes
        {true, false, true, false, "10,10 20x20"},   // held at top and left
        {false, true, true, false, "10,-40 20x20"},  // bottom margin 70 kept
        {true, true, true, false, "10,10 20x-30"},   // stretched: 50 - 10 - 70
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The previous case left the owner moved and the parent at 200 x 50, so both are put back
        // before Attach takes new margins.
        owner->SetRelativeX(Px(10));
        owner->SetRelativeY(Px(10));
        owner->SetWidth(Px(20));
        owner->SetHeight(Px(20));
        parent->CGUIObject::SetWidth(Px(100));
        parent->CGUIObject::SetHeight(Px(100));
        auto* layouter = Attach(c.top, c.bottom, c.left, c.right);
        EXPECT_EQ(layouter->GetRightMargin(), Px(70));
        // No layout runs here; the SetWidth below then lays out once with both new sizes. For the
        // right anchor alone x becomes 200 - 70 - 20 = 110, and for the bottom anchor y becomes 50
        // - 70 - 20 = -40, which is not clamped.
        parent->CGUIObject::SetHeight(Px(50));
        parent->SetWidth(Px(200));  // the composite lays its children out
        EXPECT_EQ(Geometry(owner), c.expected);
        // The owner lives on into the next case, so it must drop its pointer before the layouter
        // is deleted.
        owner->SetLayouter(nullptr);
        delete layouter;
    }
}

TEST_F(AnchorLayouterTest, RelayoutNeitherInvalidatesNorLaysOutTheOwnersChildren) {
    auto* box = AddComposite("B", 10, 10, 20, 20, 3, parent);
    auto* child = Add("C", 0, 0, 20, 20, 4, box);
    auto* childLayouter = new CGUIAnchorLayouter(child);
    child->SetLayouter(childLayouter);
    childLayouter->SetAnchors(true, false, true, true);  // would stretch with the box
    auto* layouter = new CGUIAnchorLayouter(box);
    box->SetLayouter(layouter);
    layouter->SetAnchors(false, false, true, true);
    gfx->ResetInvalidatedRect();
    parent->CGUIObject::SetWidth(Px(200));
    // Called directly, since the base-class SetWidth above starts no layout. The box grows to 200
    // - 10 - 70 = 120, yet its child stays at 20.
    layouter->Relayout();
    EXPECT_EQ(Geometry(box), "10,10 120x20");
    EXPECT_EQ(Geometry(child), "0,0 20x20");
    EXPECT_FALSE(Invalidated().IsValid());
}

TEST_F(AnchorLayouterTest, StreamReadsRightLeftBottomTop) {
    UseReader(GuiStreamFormat::Binary);
    GuiStreamWriter w(GuiStreamFormat::Binary);
    w.Bool(true).Bool(false).Bool(false).Bool(true);
    BytesStream stream(w.Bytes());
    CGUIStreamReader::GetInstance()->SetStream(&stream.file);
    CGUIAnchorLayouter layouter;
    layouter.ReadFromStream();
    // The stream is a local, so the reader lets go of it before it leaves scope.
    CGUIStreamReader::GetInstance()->ReleaseStream();
    CGUIBinaryStreamReader::DeleteInstance();
    EXPECT_EQ(layouter.GetAnchors(), CGUIAnchorLayouter::kRight | CGUIAnchorLayouter::kTop);
    // The number pins the bit values themselves, so renumbering the constants fails here even if
    // their names still match.
    EXPECT_EQ(layouter.GetAnchors(), 9);
}

TEST_F(AnchorLayouterTest, NoOwnerOrNoSizeToScaleFromLeavesThingsAlone) {
    CGUIAnchorLayouter lone;
    lone.SetAnchors(false, true, false, true);
    lone.Relayout();  // no owner: nothing to do
    EXPECT_EQ(lone.GetRightMargin(), 0);

    // Given its owner later, as a dialog stream does: no parent size was ever taken.
    auto* layouter = new CGUIAnchorLayouter();
    layouter->SetObject(owner);
    EXPECT_EQ(owner->GetLayouter(), layouter);
    // This first layout has no earlier parent size to compare with, so the owner stays put and 200
    // x 100 becomes the base. The next steps scale from it: y = 10 * 300 / 100 = 30, then x = 10 *
    // 400 / 200 = 20.
    parent->SetWidth(Px(200));
    EXPECT_EQ(Geometry(owner), "10,10 20x20");
    parent->SetHeight(Px(300));  // the parent's size is known by now
    EXPECT_EQ(Geometry(owner), "10,30 20x20");
    parent->SetWidth(Px(400));
    EXPECT_EQ(Geometry(owner), "20,30 20x20");

    // An owner without a parent.
    auto orphan = std::make_unique<CGUIObject>();
    auto* orphanLayouter = new CGUIAnchorLayouter(orphan.get());
    orphan->SetLayouter(orphanLayouter);
    orphanLayouter->Relayout();
    EXPECT_EQ(orphan->GetRelativeX(), 0);
}

}  // namespace
