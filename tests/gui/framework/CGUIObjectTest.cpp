#include "gui/framework/CGUIObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/errors/CGUIException.h"
#include "foundation/errors/CGUIStreamingException.h"
#include "gui/framework/CGUIAttachedBehaviour.h"
#include "gui/framework/CGUICompositeObject.h"
#include "tests/gui/framework/GuiObjectFixture.h"
#include "tests/support/gui/framework/ScriptedStreamReader.h"

namespace {

using testsupport::ScriptedStreamReader;
using Value = ScriptedStreamReader::Value;

class ObjectModelTest : public GuiObjectTest {
protected:
    void SetUp() override {
        GuiObjectTest::SetUp();
        ASSERT_TRUE(ScriptedStreamReader::CreateInstance());
    }
    void TearDown() override {
        ScriptedStreamReader::DeleteInstance();
        GuiObjectTest::TearDown();
    }
    // The CGUIObject attributes: geometry 1,2 3x4, ID 9, flags, neighbours, no
    // behaviour and no layouter.
    static std::vector<Value> ObjectScript(int32_t version, bool neighbours) {
        std::vector<Value> s = {version, 1.0f, 2.0f, 3.5f, 4.0f, 9, true, false, true, false, neighbours};
        if (neighbours) s.insert(s.end(), {Value(11), Value(12), Value(13), Value(14)});
        s.insert(s.end(), {Value(0), Value(0)});
        return s;
    }
    ScriptedStreamReader& Reader() { return *ScriptedStreamReader::GetScripted(); }
};

TEST_F(ObjectModelTest, ReadsItsAttributesWithNeighboursInStreamOrder) {
    for (int32_t version : {-3, 0, 1}) {
        Reader().SetScript(ObjectScript(version, true));
        CGUIObject object;
        object.ReadFromStream();
        EXPECT_EQ(Reader().Remaining(), 0u);
        EXPECT_EQ(object.GetRelativeX(), 0x10000);
        EXPECT_EQ(object.GetWidth(), 0x38000);
        EXPECT_EQ(object.GetDrawnWidth(), 0x38000);
        EXPECT_EQ(object.GetID(), 9);
        EXPECT_TRUE(object.HasFocussableFlag());
        EXPECT_TRUE(object.IsGrayedOut());
        EXPECT_FALSE(object.IsInvisible());
        // Streamed right, left, up, down.
        EXPECT_EQ(object.GetNeighbour(CGUIObject::kRight), 11);
        EXPECT_EQ(object.GetNeighbour(CGUIObject::kLeft), 12);
        EXPECT_EQ(object.GetNeighbour(CGUIObject::kUp), 13);
        EXPECT_EQ(object.GetNeighbour(CGUIObject::kDown), 14);
    }
    Reader().SetScript(ObjectScript(1, false));
    CGUIObject object;
    object.ReadFromStream();
    for (auto n : {CGUIObject::kRight, CGUIObject::kLeft, CGUIObject::kDown, CGUIObject::kUp}) {
        EXPECT_EQ(object.GetNeighbour(n), 0);
    }
}

TEST_F(ObjectModelTest, RefusesANewerClassVersionWithoutReadingOn) {
    Reader().SetScript(ObjectScript(2, false));
    CGUIObject object;
    EXPECT_THROW(object.ReadFromStream(), CGUIException);
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{"CGUIObject::ReadFromStream: Incompatible class version! "
                                                         "Current version is 1, read version is 2.\n"}));
    EXPECT_EQ(Reader().Remaining(), ObjectScript(2, false).size() - 1);
    EXPECT_EQ(object.GetID(), 0);
}

TEST_F(ObjectModelTest, UnknownBehaviourIdWithoutUserFactoryLogsAndReadsOn) {
    std::vector<Value> script = ObjectScript(1, false);
    script[script.size() - 2] = 7;  // behaviour ID
    Reader().SetScript(script);
    CGUIObject object;
    object.ReadFromStream();
    EXPECT_EQ(object.GetBehaviour(), nullptr);
    EXPECT_EQ(errors.Last(),
              "CGUIFactory::LoadBehaviourFromStream: Invalid behaviour ID 7. There is no user factory.\n");
}

TEST_F(ObjectModelTest, EveryCutOfTheAttributesIsAStreamingError) {
    const std::vector<Value> full = ObjectScript(1, true);
    for (size_t cut = 0; cut < full.size(); ++cut) {
        Reader().SetScript(std::vector<Value>(full.begin(), full.begin() + static_cast<long>(cut)));
        CGUIObject object;
        EXPECT_THROW(object.ReadFromStream(), CGUIStreamingException) << cut;
    }
}

TEST_F(ObjectModelTest, HugeStreamCoordinatesSaturate) {
    std::vector<Value> script = ObjectScript(1, false);
    script[1] = 1e12f;
    script[2] = -1e12f;
    Reader().SetScript(script);
    CGUIObject object;
    object.ReadFromStream();
    EXPECT_EQ(object.GetRelativeX(), INT32_MAX);
    EXPECT_EQ(object.GetRelativeY(), INT32_MIN);
}

TEST_F(ObjectModelTest, HitTestCountsEdgesAndNeverHitsWithoutArea) {
    CGUIObject object(Px(10), Px(10), Px(20), Px(20), nullptr, 0);
    struct Case {
        int32_t x, y;
        bool hit;
    };
    for (const Case& c : {Case{10, 10, true}, Case{30, 30, true}, Case{31, 30, false}, Case{30, 31, false},
                          Case{9, 20, false}}) {
        EXPECT_EQ(object.GetObjectAtPoint(Px(c.x), Px(c.y)) == &object, c.hit) << c.x << "," << c.y;
    }
    EXPECT_EQ(object.GetObjectAtPoint(0x1E0001, Px(30)), nullptr);  // 1/65536 past the edge
    CGUIObject flat(Px(10), Px(10), 0, Px(20), nullptr, 0);
    EXPECT_EQ(flat.GetObjectAtPoint(Px(10), Px(15)), nullptr);
    EXPECT_EQ(object.GetObjectByID(0), nullptr);
    object.SetID(4);
    EXPECT_EQ(object.GetObjectByID(4), &object);
    EXPECT_EQ(object.GetObjectByID(5), nullptr);
}

class CountingObject : public CGUIObject {
public:
    using CGUIObject::CGUIObject;
    bool DoDraw() override {
        ++draws;
        return true;
    }
    int draws = 0;
};

TEST_F(ObjectModelTest, InvisibleObjectIsNeitherHitDrawnNorInvalidated) {
    CountingObject object(Px(10), Px(10), Px(20), Px(20), nullptr, 0);
    object.SetInvisible(true);
    gfx->ResetInvalidatedRect();
    object.InvalidateArea();
    EXPECT_FALSE(Invalidated().IsValid());
    EXPECT_EQ(object.GetObjectAtPoint(Px(15), Px(15)), nullptr);
    gfx->SetInvalidatedRect(Px(0), Px(0), Px(480), Px(272));
    EXPECT_TRUE(object.HandleDraw(CGUIRect(Px(0), Px(0), Px(480), Px(272))));
    EXPECT_EQ(object.draws, 0);

    gfx->ResetInvalidatedRect();
    object.SetInvisible(false);  // invalidates after the flag changed
    EXPECT_EQ(Invalidated(), CGUIRect(Px(10), Px(10), Px(30), Px(30)));
    EXPECT_TRUE(object.HandleDraw(CGUIRect(Px(0), Px(0), Px(480), Px(272))));
    EXPECT_EQ(object.draws, 1);
    EXPECT_EQ(gfx->GetCliprect(), CGUIRect(Px(10), Px(10), Px(30), Px(30)));
    // Outside the invalidated area nothing is drawn.
    gfx->SetInvalidatedRect(Px(100), Px(100), Px(120), Px(120));
    EXPECT_FALSE(object.HandleDraw(CGUIRect(Px(0), Px(0), Px(480), Px(272))));
    EXPECT_EQ(object.draws, 1);
}

TEST_F(ObjectModelTest, InvalidatedAreaIsCutToTheParent) {
    CGUICompositeObject parent(Px(0), Px(0), Px(50), Px(50), nullptr, 1);
    CGUIObject child(Px(40), Px(40), Px(30), Px(30), &parent, 2);
    gfx->ResetInvalidatedRect();
    child.InvalidateArea();
    EXPECT_EQ(Invalidated(), CGUIRect(Px(40), Px(40), Px(50), Px(50)));
    // Areas add up.
    CGUIObject other(Px(0), Px(0), Px(5), Px(5), &parent, 3);
    EXPECT_EQ(Invalidated(), CGUIRect(Px(0), Px(0), Px(50), Px(50)));
}

TEST_F(ObjectModelTest, FocusIsTakenAndRefusedByThePlainRules) {
    struct Stubborn : CGUIObject {
        using CGUIObject::CGUIObject;
        bool ReleaseFocus() override { return false; }
    };
    CGUIObject a(0, 0, Px(10), Px(10), nullptr, 1);
    Stubborn b(0, 0, Px(10), Px(10), nullptr, 2);
    EXPECT_TRUE(a.RequestFocus());
    EXPECT_TRUE(a.IsFocussed());
    EXPECT_TRUE(a.RequestFocus());
    EXPECT_TRUE(b.RequestFocus());
    EXPECT_FALSE(a.RequestFocus());  // b refuses to let go
    EXPECT_EQ(handler->GetFocussedObject(), &b);
    b.SetFocussable(false);
    EXPECT_EQ(handler->GetFocussedObject(), nullptr);
    a.SetDisabled(true);
    EXPECT_FALSE(a.RequestFocus());
}

TEST_F(ObjectModelTest, HidingAParentDropsTheFocusOfItsDescendant) {
    CGUICompositeObject parent(0, 0, Px(50), Px(50), nullptr, 1);
    CGUIObject child(0, 0, Px(10), Px(10), &parent, 2);
    ASSERT_TRUE(child.RequestFocus());
    CGUIObject unrelated(0, 0, Px(10), Px(10), nullptr, 3);
    unrelated.SetGrayedOut(true);  // not focused: the focus stays
    EXPECT_EQ(handler->GetFocussedObject(), &child);
    parent.CGUIObject::SetInvisible(true);
    EXPECT_EQ(handler->GetFocussedObject(), nullptr);
}

TEST_F(ObjectModelTest, DestructionClearsEveryReference) {
    auto parent = std::make_unique<CGUICompositeObject>(0, 0, Px(50), Px(50), nullptr, 1);
    auto* child = new CGUIObject(0, 0, Px(10), Px(10), parent.get(), 2);
    ASSERT_TRUE(child->RequestFocus());
    delete child;
    EXPECT_EQ(parent->GetNumberOfChildren(), 0);
    EXPECT_EQ(handler->GetFocussedObject(), nullptr);
}

class CountedBehaviour : public CGUIAttachedBehaviour {
public:
    CountedBehaviour(CGUIObject* owner, int& alive) : CGUIAttachedBehaviour(owner), alive_(alive) { ++alive_; }
    ~CountedBehaviour() override { --alive_; }

private:
    int& alive_;
};

TEST_F(ObjectModelTest, BehaviourWithAnOwnerReplacesTheOwnersBehaviour) {
    int alive = 0;
    {
        CGUIObject object(0, 0, Px(10), Px(10), nullptr, 1);
        auto* first = new CountedBehaviour(&object, alive);
        EXPECT_EQ(object.GetBehaviour(), first);
        EXPECT_EQ(first->GetOwner(), &object);
        auto* second = new CountedBehaviour(&object, alive);
        EXPECT_EQ(object.GetBehaviour(), second);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
