#include "gui/framework/controls/CGUIMessageBox.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUIButton.h"
#include "tests/gui/framework/CompositeControlsFixture.h"
#include "tests/support/gui/framework/ScriptedStreamReader.h"

namespace {

using testsupport::LoggingComposite;

class MessageBoxTest : public CompositeControlsTest {
protected:
    // An object outside the box holds the focus, then a 200 x 100 box at (100, 50) comes
    // under a logging parent.
    CGUIMessageBox* MakeBox() {
        parent = new LoggingComposite(log, "P", 0, 0, 480, 272, root.get(), 50);
        outside = new CGUIObject(0, 0, Px(50), Px(50), parent, 9);
        EXPECT_TRUE(outside->RequestFocus());
        return new CGUIMessageBox(Px(100), Px(50), Px(200), Px(100), parent, CGUIString("Hello"));
    }
    // Button at (150, 110)-(250, 140).
    static constexpr int32_t kButtonX = 200;
    static constexpr int32_t kButtonY = 125;

    testsupport::ReactionLog log;
    LoggingComposite* parent = nullptr;
    CGUIObject* outside = nullptr;
};

TEST_F(MessageBoxTest, PaintsAFramedPanelAndAShadowedText) {
    CGUIMessageBox* box = MakeBox();
    Redraw();
    gfx->ClearCalls();
    EXPECT_TRUE(box->DoDraw());
    EXPECT_EQ(gfx->Calls(), (std::vector<std::string>{"SetForegroundColor 85,153,187", "FilledRect 100,50,300,150",
                                                      "SetForegroundColor 238,238,119", "FilledRect 102,52,298,148",
                                                      "SetForegroundColor 17,17,17", "Text 112,57 \"Hello\"",
                                                      "SetForegroundColor 221,255,238", "Text 110,55 \"Hello\""}));
    box->SetRelativeY(Px(-1));
    Redraw();
    gfx->ClearCalls();
    box->DoDraw();
    EXPECT_TRUE(gfx->CallsStartingWith("Text").empty());
    EXPECT_EQ(gfx->CallsStartingWith("FilledRect").size(), 2u);
}

TEST_F(MessageBoxTest, TheButtonIsCentredFortyAboveTheBottom) {
    const struct {
        int32_t width;
        const char* where;
    } cases[] = {{200, "50,60"}, {100, "0,60"}, {80, "-10,60"}};
    for (const auto& c : cases) {
        CGUIMessageBox box(0, 0, Px(c.width), Px(100), nullptr, CGUIString("x"));
        ASSERT_NE(box.GetButton(), nullptr);
        EXPECT_EQ(Where(box.GetButton()), c.where) << c.width;
        EXPECT_EQ(box.GetButton()->GetWidth(), Px(100));
        EXPECT_EQ(box.GetButton()->GetHeight(), Px(30));
    }
}

TEST_F(MessageBoxTest, AFirstClickOnlyFocusesTheButtonTheNextClosesTheBox) {
    MakeBox();
    Click(kButtonX, kButtonY);
    RunCommands();
    ASSERT_EQ(parent->GetNumberOfChildren(), 2);
    auto* box = dynamic_cast<CGUIMessageBox*>(parent->GetChild(1));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Focused(), box->GetButton());
    // Not handled: the click went on to the parent.
    EXPECT_EQ(Clicks(log, "P"), 1);

    Click(kButtonX, kButtonY);
    EXPECT_TRUE(box->IsInvisible());
    EXPECT_EQ(Focused(), nullptr);
    EXPECT_EQ(Clicks(log, "P"), 2);
    RunCommands();
    EXPECT_EQ(parent->GetNumberOfChildren(), 1);
}

TEST_F(MessageBoxTest, EnterOnTheFocusedButtonClosesTheBox) {
    CGUIMessageBox* box = MakeBox();
    CGUIEventHandler::GetInstance()->SetFocussedObject(nullptr);
    ASSERT_TRUE(box->GetButton()->RequestFocus());
    Input(testsupport::KeyEvent(CGUIEvent::kEnter));
    RunCommands();
    EXPECT_EQ(parent->GetNumberOfChildren(), 1);
}

TEST_F(MessageBoxTest, APanelClickLeavesTheBoxOpen) {
    CGUIMessageBox* box = MakeBox();
    Click(120, 60);
    EXPECT_FALSE(box->DoClick(Px(120), Px(60)));
    RunCommands();
    EXPECT_EQ(parent->GetNumberOfChildren(), 2);
    EXPECT_FALSE(box->IsInvisible());
}

TEST_F(MessageBoxTest, NoObjectOutsideTakesTheFocusFromTheBox) {
    CGUIMessageBox* box = MakeBox();
    CGUIEventHandler::GetInstance()->SetFocussedObject(nullptr);
    ASSERT_TRUE(box->GetButton()->RequestFocus());
    EXPECT_FALSE(outside->RequestFocus());
    Click(10, 10);
    EXPECT_EQ(Focused(), box->GetButton());
    EXPECT_FALSE(box->ReleaseFocus());
}

TEST_F(MessageBoxTest, LoadsItsTextAndButtonAndWithoutChildrenHasNoButton) {
    testsupport::GuiMessageBoxDesc desc;
    desc.text = "Saved";
    desc.composite = testsupport::GuiComposite(10, 10, 200, 100, 3, {ButtonChild(50, 60, 100, 30, 4)});
    std::unique_ptr<CGUIObject> loaded = Load(desc, &testsupport::WriteGuiMessageBoxElement);
    auto* box = dynamic_cast<CGUIMessageBox*>(loaded.get());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->GetText(), nullptr);
    EXPECT_EQ(std::string(box->GetText()->GetUtf8()), "Saved");
    EXPECT_EQ(box->GetButton(), box->GetChild(0));

    desc.composite.children.clear();
    loaded = Load(desc, &testsupport::WriteGuiMessageBoxElement);
    box = dynamic_cast<CGUIMessageBox*>(loaded.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetButton(), nullptr);
    EXPECT_FALSE(box->DoClick(Px(20), Px(20)));
}

TEST_F(MessageBoxTest, AFailedTextIsLoggedAndTheLoadGoesOn) {
    ASSERT_TRUE(testsupport::ScriptedStreamReader::CreateInstance());
    // Box version, then an integer where the text belongs: the failed read takes nothing, so
    // the integer is the composite's version.
    testsupport::ScriptedStreamReader::GetScripted()->SetScript(
        {1, 1, 1, 0.0f, 0.0f, 100.0f, 50.0f, 5, true, false, false, false, false, 0, 0, 0});
    CGUIMessageBox box;
    box.ReadFromStream();
    EXPECT_EQ(testsupport::ScriptedStreamReader::GetScripted()->Remaining(), 0u);
    testsupport::ScriptedStreamReader::DeleteInstance();
    CGUIBinaryStreamReader::SetAsCurrent();
    EXPECT_EQ(box.GetText(), nullptr);
    EXPECT_EQ(box.GetID(), 5);
    EXPECT_EQ(errors.Last(), "General Exception caught in module guimessagebox, line number 136!");
}

}  // namespace
