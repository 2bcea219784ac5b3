/*
 * Tests the container of the GUI tree: its child list and separate drawing order, hit testing,
 * setters that reach the subtree, search by ID, layout on resize, and loading from dialog streams.
 * Child order decides indices and searches, while drawing order decides what is painted last and
 * so gets the hit. Most trees are built from a short text notation and compared through a dump
 * with one line per object. The stream tests write an element tree, load it through the real
 * readers and check both the result and the errors logged on the way out.
 */
#include "gui/framework/CGUICompositeObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/errors/CGUIException.h"
#include "foundation/errors/CGUIStreamingException.h"
#include "gui/framework/CGUIAttachedBehaviour.h"
#include "gui/framework/CGUILayouter.h"
#include "tests/gui/framework/GuiFilesFixture.h"
#include "tests/gui/framework/GuiObjectFixture.h"
#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/gui/framework/GuiTree.h"

namespace {

using testsupport::BuildGuiTree;
using testsupport::DumpGuiTree;
using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;

class CompositeTest : public GuiObjectTest {
protected:
    // The cast is not checked at run time, so it may be used only for nodes written as C in the
    // tree text.
    CGUICompositeObject* Composite(CGUIObject* object) { return static_cast<CGUICompositeObject*>(object); }
};

TEST_F(CompositeTest, ChildrenAreKeptOnceInBothOrders) {
    CGUICompositeObject parent(0, 0, Px(100), Px(100), nullptr, 1);
    EXPECT_FALSE(parent.HasFocussableFlag());
    EXPECT_TRUE(parent.IsDisabled());
    CGUIObject a(0, 0, Px(10), Px(10), &parent, 2);
    CGUIObject b(0, 0, Px(10), Px(10), nullptr, 3);
    parent.AddObject(&b);
    // Adding the same child again changes nothing, so the count stays 2: a through its
    // constructor, b through AddObject.
    parent.AddObject(&b);
    EXPECT_EQ(parent.GetNumberOfChildren(), 2);
    EXPECT_EQ(parent.GetChild(1), &b);
    EXPECT_EQ(parent.GetChildInDrawingOrder(1), &b);
    // An index outside the list gives null at either end instead of an error.
    EXPECT_EQ(parent.GetChild(2), nullptr);
    EXPECT_EQ(parent.GetChild(-1), nullptr);
    EXPECT_EQ(b.GetParent(), &parent);

    CGUIObject stranger(0, 0, Px(10), Px(10), nullptr, 4);
    EXPECT_EQ(parent.GetChildIndex(&stranger), -1);
    EXPECT_EQ(parent.GetDrawingOrderIndex(&stranger), -1);
    EXPECT_FALSE(parent.RemoveObject(&stranger));

    // Null is logged and thrown, and the list must be unchanged afterwards.
    EXPECT_THROW(parent.AddObject(nullptr), CGUIException);
    EXPECT_EQ(errors.Last(), "CGUICompositeObject::AddObject: Trying to add NULL-pointer.\n");
    EXPECT_EQ(parent.GetNumberOfChildren(), 2);

    EXPECT_TRUE(parent.RemoveObject(&a));
    EXPECT_EQ(a.GetParent(), nullptr);
    // The gap closes when a leaves, so b moves from index 1 to 0. Indices must not be kept across
    // a removal.
    EXPECT_EQ(parent.GetChildIndex(&b), 0);
}

TEST_F(CompositeTest, MovingAChildBetweenParents) {
    CGUICompositeObject first(0, 0, Px(100), Px(100), nullptr, 1);
    CGUICompositeObject second(0, 0, Px(100), Px(100), nullptr, 2);
    CGUIObject child(0, 0, Px(10), Px(10), &first, 3);
    // An object has one parent at a time: adding it here takes it out of the first composite.
    // SetParent further down does the same in the other direction.
    second.AddObject(&child);
    EXPECT_EQ(first.GetNumberOfChildren(), 0);
    EXPECT_EQ(second.GetChild(0), &child);
    child.SetParent(&first);
    EXPECT_EQ(second.GetNumberOfChildren(), 0);
    EXPECT_EQ(child.GetParent(), &first);
    EXPECT_TRUE(first.ContainsObject(&child));
    EXPECT_FALSE(second.ContainsObject(&child));
}

// Writes its ID on each draw call, so the shared list shows the paint order. The list is held by
// reference and must outlive the object.
class LoggingObject : public CGUIObject {
public:
    LoggingObject(int32_t x, int32_t y, int32_t size, CGUICompositeObject* parent, int32_t id,
                  std::vector<int32_t>& log)
        : CGUIObject(x, y, size, size, parent, id), log_(log) {}
    bool DoDraw() override {
        log_.push_back(GetID());
        return true;
    }

private:
    std::vector<int32_t>& log_;
};

TEST_F(CompositeTest, BringToFrontChangesDrawingAndHitOrder) {
    std::vector<int32_t> drawn;
    CGUICompositeObject root(0, 0, Px(100), Px(100), nullptr, 1);
    SetGUIRootObject(&root);
    LoggingObject a(Px(10), Px(10), Px(30), &root, 2, drawn);
    LoggingObject b(Px(20), Px(20), Px(30), &root, 3, drawn);
    const CGUIRect screen(0, 0, Px(480), Px(272));
    // Marks the whole screen as needing a redraw, so both objects fall inside the area to paint.
    gfx->SetInvalidatedRect(screen);
    root.HandleDraw(screen);
    EXPECT_EQ(drawn, (std::vector<int32_t>{2, 3}));
    // The point lies in both squares, 10 to 40 and 20 to 50; the one drawn last is on top and
    // takes the hit.
    EXPECT_EQ(root.GetObjectAtPoint(Px(25), Px(25)), &b);

    gfx->ResetInvalidatedRect();
    root.BringObjectToFront(&a);
    EXPECT_EQ(Invalidated(), CGUIRect(Px(10), Px(10), Px(40), Px(40)));
    EXPECT_EQ(root.GetChild(0), &a);  // child order stays
    EXPECT_EQ(root.GetDrawingOrderIndex(&a), 1);
    drawn.clear();
    // The invalidated area is now just the square of a, but b overlaps it and is painted again
    // too, before a.
    root.HandleDraw(screen);
    EXPECT_EQ(drawn, (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(root.GetObjectAtPoint(Px(25), Px(25)), &a);
    // Null is ignored here, while AddObject throws on it.
    root.BringObjectToFront(nullptr);
}

TEST_F(CompositeTest, PassThroughCompositeLetsHitsFallThrough) {
    // C is a composite and O a plain object, each followed by its ID, position and size, with
    // children in square brackets. Object 3 covers the whole root and lies above object 2.
    auto root = BuildGuiTree("C#1(0,0,100,100) [ O#2(0,0,50,50) C#3(0,0,100,100) [ O#4(60,60,10,10) ] ]");
    CGUICompositeObject* cover = Composite(root->GetObjectByID(3));
    EXPECT_EQ(root->GetObjectAtPoint(Px(20), Px(20)), cover);
    EXPECT_EQ(root->GetObjectAtPoint(Px(65), Px(65))->GetID(), 4);
    // With click-through set, the composite no longer answers for its empty area, but its child at
    // 60,60 is a separate target. The search goes on to object 2 below, or to the root where
    // nothing else lies.
    cover->SetClickThrough(true);
    EXPECT_EQ(root->GetObjectAtPoint(Px(20), Px(20))->GetID(), 2);
    EXPECT_EQ(root->GetObjectAtPoint(Px(80), Px(80)), root.get());
    Composite(root.get())->SetClickThrough(true);
    EXPECT_EQ(root->GetObjectAtPoint(Px(80), Px(80)), nullptr);
    // x 101 is outside the 100-wide root, so the result is null whatever the flags say.
    EXPECT_EQ(root->GetObjectAtPoint(Px(101), Px(80)), nullptr);
    root->GetObjectByID(2)->SetInvisible(true);
    EXPECT_EQ(root->GetObjectAtPoint(Px(20), Px(20)), nullptr);
}

TEST_F(CompositeTest, RecursiveSettersReachTheWholeSubtreeAndSetTheOwnValueLast) {
    auto root = BuildGuiTree("C#1(0,0,100,100)!e [ O#2(0,0,10,10) C#3(0,0,50,50)!e [ O#4(0,0,10,10) ] ]");
    CGUICompositeObject* top = Composite(root.get());
    // The first argument is the composite's own value and the second is for its descendants. With
    // false and true, objects 2, 3 and 4 get the state and the root ends without it, as the dump
    // shows.
    top->SetGrayedOut(false, true);
    top->SetInvisible(false, true);
    EXPECT_EQ(DumpGuiTree(root.get()),
              "C#1 0,0 100x100 drawn 0,0 100x100 []\n"
              "  O#2 0,0 10x10 drawn 0,0 10x10 [fig]\n"
              "  C#3 0,0 50x50 drawn 0,0 50x50 [ig]\n"
              "    O#4 0,0 10x10 drawn 0,0 10x10 [fig]\n");
    // A hidden composite keeps the focus of none of its descendants.
    top->SetInvisible(false, false);
    // The steps above left the subtree hidden and grayed out, so these states are cleared before
    // object 4 asks for the focus.
    top->SetGrayedOut(false, false);
    top->SetFocussable(true, true);
    top->SetDisabled(false, false);
    ASSERT_TRUE(root->GetObjectByID(4)->RequestFocus());
    // Only the root is hidden here. Object 4 keeps its own visible flag but still loses the focus,
    // because an ancestor is no longer shown.
    top->SetInvisible(true, false);
    EXPECT_EQ(handler->GetFocussedObject(), nullptr);
    EXPECT_FALSE(root->GetObjectByID(4)->IsInvisible());
}

TEST_F(CompositeTest, RecursiveSetterReachesTheChildrenBeforeTheComposite) {
    struct Watcher : CGUIObject {
        using CGUIObject::CGUIObject;
        // Looks at the parent's state at the moment the child is reached. A false value shows that
        // the composite had not yet changed itself.
        void SetGrayedOut(bool value) override {
            parentAlreadyGrayed = GetParent()->IsGrayedOut();
            CGUIObject::SetGrayedOut(value);
        }
        // Starts as true so that the test also fails if the override is not called at all.
        bool parentAlreadyGrayed = true;
    };
    CGUICompositeObject top(0, 0, Px(10), Px(10), nullptr, 1);
    Watcher child(0, 0, Px(5), Px(5), &top, 2);
    top.SetGrayedOut(true, true);
    EXPECT_FALSE(child.parentAlreadyGrayed);
    EXPECT_TRUE(child.IsGrayedOut());
    EXPECT_TRUE(top.IsGrayedOut());
}

TEST_F(CompositeTest, SearchByIdWalksTheSubtree) {
    auto root = BuildGuiTree("C#1(0,0,100,100) [ O(0,0,10,10) C#3(0,0,50,50) [ O#4(0,0,10,10) ] O#4(0,0,5,5) ]");
    EXPECT_EQ(root->GetObjectByID(1), root.get());
    // Two objects share ID 4. The subtree of object 3 is searched before its next sibling, so the
    // nested one of width 10 is found and the later one of width 5 is not.
    EXPECT_EQ(root->GetObjectByID(4)->GetWidth(), Px(10));  // the first in child order
    // The first child was given no ID in the text, and a search for 0 does not return it.
    EXPECT_EQ(root->GetObjectByID(0), nullptr);
    EXPECT_EQ(root->GetObjectByID(9), nullptr);
}

// Counts the layout calls in a variable of the test and moves nothing, so geometry cannot affect
// the counts.
class CountingLayouter : public CGUILayouter {
public:
    explicit CountingLayouter(int& count) : count_(count) {}
    void Relayout() override { ++count_; }

private:
    int& count_;
};

TEST_F(CompositeTest, ResizingLaysOutTheChildrenNotItself) {
    auto root = BuildGuiTree("C#1(0,0,100,100) [ O#2(0,0,10,10) C#3(0,0,50,50) [ O#4(0,0,10,10) ] ]");
    int own = 0;
    int child = 0;
    int grandchild = 0;
    (new CountingLayouter(own))->SetObject(root.get());
    (new CountingLayouter(child))->SetObject(root->GetObjectByID(2));
    (new CountingLayouter(grandchild))->SetObject(root->GetObjectByID(4));
    // Width and height each cause one layout round, which gives 2 calls per layouter. The round
    // skips the resized composite's own layouter and passes through object 3, which has none, down
    // to object 4.
    root->SetWidth(Px(200));
    root->SetHeight(Px(150));
    EXPECT_EQ(root->GetWidth(), Px(200));
    EXPECT_EQ(own, 0);
    EXPECT_EQ(child, 2);
    EXPECT_EQ(grandchild, 2);
}

// Dialog elements through the real readers of both formats.
class CompositeStreamTest : public CompositeTest {
protected:
    // A load leaves the reader of its format behind as a single shared instance. Both are deleted
    // here, since a test may have used either one or both.
    void TearDown() override {
        CGUIBinaryStreamReader::DeleteInstance();
        CGUITaggedTextStreamReader::DeleteInstance();
        CompositeTest::TearDown();
    }
    static testsupport::GuiObjectDesc SampleTree() {
        using testsupport::GuiComposite;
        using testsupport::GuiPlain;
        // The x of 1.5 is there to show that fractions survive loading: 1.5 * 65536 = 98304, or
        // 0x18000 in the dump.
        testsupport::GuiObjectDesc leaf = GuiPlain(1.5f, 2, 30, 40, 7);
        leaf.hasNeighbours = true;
        // The four neighbours have different values so that a swap is noticed. The dump lists
        // right, left, down, up, hence n=1,2,-4,3.
        leaf.right = 1, leaf.left = 2, leaf.up = 3, leaf.down = -4;
        leaf.grayedOut = true;
        testsupport::GuiObjectDesc hidden = GuiPlain(0, 0, 5, 5, 8);
        hidden.invisible = true;
        return GuiComposite(0, 0, 480, 272, 1, {GuiComposite(10, 20, 100, 50, 2, {leaf}), hidden});
    }
    static std::vector<uint8_t> Write(GuiStreamFormat format, const testsupport::GuiObjectDesc& tree) {
        GuiStreamWriter out(format);
        testsupport::WriteGuiElement(out, tree);
        // The writer reports a bad tree through its error text, which separates a faulty test
        // input from a reader failure.
        EXPECT_EQ(out.Error(), "");
        return out.Bytes();
    }
    // Binds the bytes to the format's reader and loads one element.
    std::unique_ptr<CGUIObject> Load(GuiStreamFormat format, const std::vector<uint8_t>& bytes) {
        return LoadElementFromBytes(format, bytes);
    }
};

TEST_F(CompositeStreamTest, TreeLoadsToTheSameDumpInBothFormats) {
    const std::string expected =
        "C#1 0,0 480x272 drawn 0,0 480x272 [f]\n"
        "  C#2 10,20 100x50 drawn 10,20 100x50 [f]\n"
        "    O#7 0x18000,2 30x40 drawn 0x18000,2 30x40 [fg] n=1,2,-4,3\n"
        "  O#8 0,0 5x5 drawn 0,0 5x5 [fi]\n";
    // One expected text serves both formats, so a difference between the readers shows up as a
    // difference in the dump.
    for (GuiStreamFormat format : {GuiStreamFormat::Binary, GuiStreamFormat::TaggedText}) {
        auto tree = Load(format, Write(format, SampleTree()));
        EXPECT_EQ(DumpGuiTree(tree.get()), expected);
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(CompositeStreamTest, ChildCountZeroReadsNoChildren) {
    testsupport::GuiObjectDesc empty = testsupport::GuiComposite(0, 0, 10, 10, 5);
    GuiStreamWriter out(GuiStreamFormat::Binary);
    testsupport::WriteGuiElement(out, empty);
    // If a count of zero still led to a read, these bytes would be taken for the start of a child
    // element.
    out.Int(12345);  // not read
    auto tree = Load(GuiStreamFormat::Binary, out.Bytes());
    EXPECT_EQ(Composite(tree.get())->GetNumberOfChildren(), 0);
}

TEST_F(CompositeStreamTest, NewerCompositeVersionIsRefused) {
    testsupport::GuiObjectDesc desc = testsupport::GuiComposite(0, 0, 10, 10, 5);
    desc.compositeVersion = 2;
    EXPECT_THROW(Load(GuiStreamFormat::Binary, Write(GuiStreamFormat::Binary, desc)), CGUIException);
    // The first line names the cause and the last comes from the outermost load call, after the
    // exception has passed up.
    EXPECT_EQ(errors.Errors().front(), "CGUICompositeObject::ReadFromStream: Incompatible class version! Current "
                                       "version is 1, read version is 2.\n");
    EXPECT_EQ(errors.Last(), "CGUIFactory::LoadDialogFromStream: Could not load dialog from streaming file.\n");
}

TEST_F(CompositeStreamTest, UnknownControlIdFailsWithOneLinePerEnclosingElement) {
    testsupport::GuiObjectDesc tree = SampleTree();
    // Changes the leaf two composites down. The leaf accounts for three lines, and each of the two
    // enclosing composites adds a pair as the exception passes through: 3 + 2 * 2 = 7.
    tree.children[0].children[0].controlId = 99;
    EXPECT_THROW(Load(GuiStreamFormat::Binary, Write(GuiStreamFormat::Binary, tree)), CGUIException);
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{
                  "CGUIFactory::LoadDialogFromStream: Cannot construct object that is associated with control ID "
                  "99. Unknown ID.\n",
                  "CGUIFactory::LoadDialogFromStream(): User factory failed to stream control. ControlID 99. "
                  "LoadControl() of user factory failed.\n",
                  "CGUIFactory::LoadDialogFromStream: Could not load dialog from streaming file.\n",
                  "CGUIFactory::LoadControl: Exception while reading attributes of control with ID -21.\n",
                  "CGUIFactory::LoadDialogFromStream: Could not load dialog from streaming file.\n",
                  "CGUIFactory::LoadControl: Exception while reading attributes of control with ID -21.\n",
                  "CGUIFactory::LoadDialogFromStream: Could not load dialog from streaming file.\n",
              }));
}

// Knows a single behaviour ID, 5, and returns null for others. It stands in for the factory a
// program would install for its own behaviours.
class BehaviourFactory : public CGUIFactory {
public:
    CGUIAttachedBehaviour* LoadBehaviour(int32_t id) override { return id == 5 ? new CGUIAttachedBehaviour() : nullptr; }
};

TEST_F(CompositeStreamTest, UserFactoryBehaviourIsAttachedOrFreedWhenItsElementIsCut) {
    CGUIFactory::SetUserFactory(new BehaviourFactory());
    testsupport::GuiObjectDesc desc = testsupport::GuiPlain(0, 0, 10, 10, 3);
    desc.behaviourId = 5;
    const std::vector<uint8_t> full = Write(GuiStreamFormat::TaggedText, desc);
    auto object = Load(GuiStreamFormat::TaggedText, full);
    ASSERT_NE(object->GetBehaviour(), nullptr);
    // Attaching works both ways: the object knows its behaviour and the behaviour points back to
    // the object.
    EXPECT_EQ(object->GetBehaviour()->GetOwner(), object.get());

    // Cut inside the behaviour's closing tag: the behaviour made so far is freed.
    const std::string text(full.begin(), full.end());
    // Leaves just the first three characters of the closing tag. The behaviour exists by then but
    // its element is incomplete, so loading has to fail.
    const size_t cut = text.find("</Behaviour>") + 3;
    EXPECT_THROW(Load(GuiStreamFormat::TaggedText, std::vector<uint8_t>(full.begin(), full.begin() + cut)),
                 CGUIStreamingException);
}

TEST_F(CompositeStreamTest, StreamCutAnywhereIsAStreamingError) {
    for (GuiStreamFormat format : {GuiStreamFormat::Binary, GuiStreamFormat::TaggedText}) {
        const std::vector<uint8_t> full = Write(format, SampleTree());
        // Tries each length from 0 to one byte short of the full stream, so the cut falls inside
        // every element, value and tag once.
        for (size_t cut = 0; cut < full.size(); ++cut) {
            const std::vector<uint8_t> part(full.begin(), full.begin() + static_cast<long>(cut));
            try {
                auto tree = Load(format, part);
                // Only the closing tag of the text form may be missing without a loss.
                EXPECT_EQ(format, GuiStreamFormat::TaggedText) << cut;
                // That tag and its line end are 11 characters, so a text load may succeed only
                // when at most the last 11 bytes are missing. In the binary form a missing byte
                // belongs to a value, so no cut may load.
                EXPECT_GE(cut, full.size() - std::string("</Control>\n").size()) << cut;
            } catch (const CGUIStreamingException& e) {
                // The exception must name a control even for an empty stream, where nothing has
                // been read yet.
                EXPECT_NE(e.GetControlID(), 0) << cut;
            } catch (...) {
                // Another exception type is recorded as a failure with its position, and the loop
                // goes on to the remaining cuts.
                ADD_FAILURE() << "other exception at " << cut;
            }
        }
    }
}

}  // namespace
