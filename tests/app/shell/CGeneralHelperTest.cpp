#include "app/shell/CGeneralHelper.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUIText.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/gui/framework/CommandProbe.h"
#include "tests/support/gui/framework/GuiTree.h"
#include "tests/support/writers/GuiElementWriter.h"

namespace {

using testsupport::GuiComposite;
using testsupport::GuiPlain;

class GeneralHelperTest : public ShellTest {
protected:
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
};

TEST_F(GeneralHelperTest, MissingObjectsAndParentsAreLoggedAndThrown) {
    auto tree = testsupport::BuildGuiTree("C#5(0,0,100,100)[O#57(0,0,10,10)]");
    auto* composite = static_cast<CGUICompositeObject*>(tree.get());
    EXPECT_EQ(helper.GetAndCheckObjectByID(composite, 57)->GetID(), 57);
    EXPECT_EQ(helper.GetAndCheckParent(helper.GetAndCheckObjectByID(composite, 57)), composite);

    EXPECT_EQ(ThrownText([&] { helper.GetAndCheckObjectByIDNamed(composite, 58, CGUIString("Speed")); }),
              "CGeneralHelper::GetAndCheckObjectByID: The pointer of the object with ID 58 (Speed) is NULL.\n");
    CGUICompositeObject* const parents[] = {root.get(), nullptr};
    for (CGUICompositeObject* parent : parents) {
        EXPECT_EQ(ThrownText([&] { helper.GetAndCheckObjectByIDNamed(parent, 57, CGUIString("Speed")); }),
                  "CGeneralHelper::GetAndCheckObjectByID: The pointer of the object with ID 57 (Speed) is NULL.\n");
    }
    EXPECT_EQ(ThrownText([&] { helper.GetAndCheckObjectByID(composite, -3); }),
              "CGeneralHelper::GetAndCheckObjectByID: The pointer of the object with ID -3 is NULL.\n");
    EXPECT_EQ(ThrownText([&] { helper.GetAndCheckParent(composite); }),
              "CGeneralHelper::GetAndCheckParent: The pointer of the parent of the object is NULL.\n");
    EXPECT_EQ(errors.Errors().size(), 5u);
}

TEST_F(GeneralHelperTest, ExecuteOnceRunsTheCommandOnceAndDeletesIt) {
    testsupport::CommandProbe probe;
    helper.ExecuteOnce(probe.Make("once"));
    CGUICommandHandler::GetInstance()->Process();
    CGUICommandHandler::GetInstance()->Process();
    EXPECT_EQ(probe.Runs("once"), 1);
    EXPECT_TRUE(probe.Deleted("once"));
}

class CountedText : public CGUIText {
public:
    CountedText(const char* text, int& deletions) : CGUIText(nullptr, CGUIString(text), 0, 0, true), deletions_(deletions) {}
    ~CountedText() override { ++deletions_; }

private:
    int& deletions_;
};

TEST_F(GeneralHelperTest, AssignTextCopiesCreatesOrDeletes) {
    int deletions = 0;
    const CGUIText source(nullptr, CGUIString("Source"), 0, 0, true);

    auto target = std::make_unique<CountedText>("Target", deletions);
    CGUIText* kept = target.get();
    std::unique_ptr<CGUIText> result = helper.AssignText(std::move(target), &source);
    EXPECT_EQ(result.get(), kept);
    EXPECT_STREQ(result->GetTextString().GetUtf8(), "Source");

    std::unique_ptr<CGUIText> copy = helper.AssignText(nullptr, &source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), &source);
    EXPECT_STREQ(copy->GetTextString().GetUtf8(), "Source");

    EXPECT_EQ(helper.AssignText(nullptr, nullptr), nullptr);
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(helper.AssignText(std::move(result), nullptr), nullptr);
    EXPECT_EQ(deletions, 1);
}

class KeyboardTest : public GeneralHelperTest {
protected:
    void SetUp() override {
        GeneralHelperTest::SetUp();
        auto entries = StandardDialogEntries();
        entries[128].fileName = "keyboard.dlg";
        LoadStartupFiles("dlg\\", entries);
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiDialogFile(out, GuiComposite(0, 0, 480, 100, 341, {GuiPlain(0, 0, 10, 10, 342)}));
        WriteDisk("dlg\\keyboard.dlg", out.Bytes());
        parent = new CGUICompositeObject(0, 0, Px(480), Px(272), root.get(), 77);
    }
    CGUICompositeObject* parent = nullptr;
    std::vector<std::string> calls;
};

TEST_F(KeyboardTest, CreateKeyboardLoadsDialog128GivesItsLayoutsAndAddsIt) {
    upper::navKeyboardSetKeyboardLayouts.Fill([&](CGUIObject* keyboard, int32_t a, int32_t b, int32_t c, int32_t host) {
        calls.push_back(std::to_string(keyboard->GetID()) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                        std::to_string(c) + " " + std::to_string(host));
    });
    CGUIObject* keyboard = helper.CreateKeyboard(parent);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->GetID(), 341);
    EXPECT_EQ(calls, std::vector<std::string>{"341 140 141 142 77"});
    EXPECT_EQ(keyboard->GetParent(), parent);
    EXPECT_EQ(parent->GetChildIndex(keyboard), 0);
    EXPECT_NE(parent->GetObjectByID(342), nullptr);
}

TEST_F(KeyboardTest, AFailedLayoutSetUpLeavesNothingBehind) {
    // The slot is empty: the operation cannot be done.
    EXPECT_EQ(ThrownText([&] { helper.CreateKeyboard(parent); }),
              "UpperClasses: no operation for CNavKeyboard::SetKeyboardLayouts.\n");
    EXPECT_EQ(parent->GetNumberOfChildren(), 0);
}

TEST_F(KeyboardTest, AttachKeyboardHandsTheKeyboardToTheList) {
    upper::navComplexListSetKeyboard.Fill([&](CGUIObject* list, CGUIObject* keyboard, int32_t layout) {
        calls.push_back(std::to_string(list->GetID()) + " " + std::to_string(keyboard->GetID()) + " " +
                        std::to_string(layout));
    });
    auto keyboard = testsupport::BuildGuiTree("C#341(0,0,10,10)");
    helper.AttachKeyboard(parent, keyboard.get(), 2);
    EXPECT_EQ(calls, std::vector<std::string>{"77 341 2"});
}

}  // namespace
