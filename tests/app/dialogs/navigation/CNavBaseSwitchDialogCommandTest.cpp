/*
 * Runs the base switch command on a small object tree and checks what is left: which dialog went,
 * which one is last under its parent, which fillers stay registered, and which text was both
 * logged and thrown. The tests rely on the fixture already showing dialog 8. Switch() calls Do()
 * directly, so the tree can be checked right after it, while clean-up left to the command handler
 * shows only after Loop(). The last two tests use the same fixture for the input block and the
 * wait animation.
 */
#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

#include <gtest/gtest.h>

#include "app/controls/animator/CNavPictureAnimator.h"
#include "app/shell/CEnableInputCmd.h"
#include "app/shell/CGeneralHelper.h"
#include "tests/app/dialogs/navigation/SwitchCommandFixture.h"
#include "tests/support/gui/framework/TestUserFactory.h"

namespace {

class BaseSwitchTest : public SwitchCommandTest {
protected:
    // Do() is called here and not by the handler's loop, so an exception reaches the caller, which
    // ThrownText() depends on.
    void Switch(int32_t oldDialogId, int32_t newDialogId, int32_t parentId = kRootId) {
        // The command handler owns every command.
        (new CNavBaseSwitchDialogCommand(oldDialogId, newDialogId, parentId))->Do();
    }
};

TEST_F(BaseSwitchTest, ExchangeDeletesTheOldDialogSweepsItsFillersAndAttachesTheNewOneLast) {
    bool leftDeleted = false, keptDeleted = false;
    SwitchTestFiller* left = RegisterFiller(801, leftDeleted);
    SwitchTestFiller* kept = RegisterFiller(kDialogId, keptDeleted);
    // Filler 801 must have its target before the switch. Otherwise the sweep would remove it for a
    // target that never existed and the test would prove nothing.
    ASSERT_TRUE(left->IsTargetPresent());

    Switch(8, 7);
    // The queued filler of the deleted dialog goes after its pass.
    Loop();

    EXPECT_EQ(Object(Handle(8)), nullptr);
    EXPECT_EQ(Object(801), nullptr);
    EXPECT_TRUE(leftDeleted);
    EXPECT_FALSE(keptDeleted);
    EXPECT_TRUE(CFillerUpdateRegistry::GetInstance()->IsRegistered(kept));
    // With `kept` registered, a count of one shows that the other filler also left the registry.
    EXPECT_EQ(CFillerUpdateRegistry::GetInstance()->GetCount(), 1u);
    EXPECT_TRUE(IsLastChildOfRoot(Handle(7)));
    EXPECT_TRUE(Focused(701));
    EXPECT_EQ(Object(Handle(7))->GetParent(), root.get());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(BaseSwitchTest, NoOldDialogDeletesNothing) {
    // An old ID of -1 means that there is no old dialog. An ID such as 9 that is merely not in the
    // tree is an error instead, as the failure cases below show.
    Switch(-1, 7);
    EXPECT_NE(Object(Handle(8)), nullptr);
    EXPECT_TRUE(IsLastChildOfRoot(Handle(7)));
}

TEST_F(BaseSwitchTest, ADialogInTheTreeIsOnlyMovedToTheEnd) {
    ShowDialog(7);
    ShowDialog(12);
    CGUIObject* shown = Object(Handle(7));
    // The greyed state is a marker: a dialog loaded afresh would not have it, so it tells a move
    // from a reload.
    shown->SetGrayedOut(true);
    Switch(-1, 7);
    EXPECT_EQ(Object(Handle(7)), shown);
    EXPECT_TRUE(shown->IsGrayedOut());
    EXPECT_TRUE(IsLastChildOfRoot(Handle(7)));
    // A second copy of dialog 7 would make this five.
    EXPECT_EQ(root->GetNumberOfChildren(), 4);
}

TEST_F(BaseSwitchTest, SameOldAndNewDialogIsDeletedAndLoadedAgain) {
    Object(Handle(8))->SetGrayedOut(true);
    // The old dialog has to go before the new one is looked up; otherwise dialog 8 would be found
    // in the tree and only moved, still greyed.
    Switch(8, 8);
    ASSERT_NE(Object(Handle(8)), nullptr);
    EXPECT_FALSE(Object(Handle(8))->IsGrayedOut());
    EXPECT_TRUE(IsLastChildOfRoot(Handle(8)));
}

TEST_F(BaseSwitchTest, FailuresAreLoggedAndThrownAndKeepWhatWasDone) {
    // Object 60 exists but is no composite, so it gets past the NULL check that stops parent 555
    // and reaches the type check.
    Add("O#60(0,0,10,10)");
    struct Case {
        int32_t oldDialogId, newDialogId, parentId;
        const char* message;
        // Tells how far Do() got. Both parent errors come after the deletion, while a missing old
        // dialog and an invalid new ID stop it with dialog 8 still in place.
        bool oldDialogGone;
    };
    const Case cases[] = {
        {9, 7, kRootId, "CNavBaseSwitchDialogCommand::Do: The old dialog pointer is NULL.\n", false},
        {8, 7, 555, "CNavBaseSwitchDialogCommand::Do: The new dialog parent pointer is NULL.\n", true},
        {8, 7, 60, "CNavBaseSwitchDialogCommand::Do: The new dialog's parent must be a composite object but is not!\n",
         true},
        {8, 999, kRootId, "CMyGUI::GetDialogFilename: Invalid dialog ID 999.\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A case that deleted dialog 8 would leave the next one without its old dialog.
        if (!Object(Handle(8))) ShowDialog(8);
        errors.Clear();
        EXPECT_EQ(ThrownText([&] { Switch(c.oldDialogId, c.newDialogId, c.parentId); }), c.message);
        EXPECT_EQ(errors.Last(), c.message);
        EXPECT_EQ(Object(Handle(8)) == nullptr, c.oldDialogGone);
        // A dialog loaded for a parent that is not there is not left behind.
        EXPECT_EQ(Object(Handle(7)), nullptr);
    }
}

TEST_F(BaseSwitchTest, ALoaderThatMakesNoDialogIsLoggedAndThrown) {
    // The test factory answers control 900 with none.
    RemoveFactories();
    CGUIFactory::CreateInstance();
    CGUIFactory::SetUserFactory(new testsupport::TestUserFactory());
    testsupport::GuiObjectDesc none = testsupport::GuiPlain(0, 0, 10, 10, Handle(10));
    none.controlId = testsupport::TestUserFactory::kNoneId;
    testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
    testsupport::WriteGuiDialogFile(out, none);
    // The file exists, so the name is found and loading starts; the failure comes only from the
    // factory returning no control.
    WriteDisk("dlg\\d10.dlg", out.Bytes());

    const std::string message = "CNavBaseSwitchDialogCommand::Do: The new dialog file name or path is wrong?\n";
    EXPECT_EQ(ThrownText([&] { Switch(8, 10); }), message);
    EXPECT_EQ(errors.Last(), message);
    EXPECT_EQ(Object(Handle(8)), nullptr);
}

TEST_F(BaseSwitchTest, StreamReadsVersionsUpToOne) {
    for (int32_t version : {0, 1}) {
        auto& command = *new CNavBaseSwitchDialogCommand();
        ReadSwitch(command, testsupport::NavBaseSwitchDialogCommandDesc{version, 8, 7, 1});
        EXPECT_EQ(command.GetOldDialogId(), 8);
        EXPECT_EQ(command.GetNewDialogId(), 7);
        EXPECT_EQ(command.GetParentObjectId(), 1);
    }
    auto& command = *new CNavBaseSwitchDialogCommand();
    EXPECT_EQ(ThrownText([&] { ReadSwitch(command, testsupport::NavBaseSwitchDialogCommandDesc{2, 8, 7, 1}); }),
              VersionError("CNavBaseSwitchDialogCommand"));
    EXPECT_EQ(errors.Last(), VersionError("CNavBaseSwitchDialogCommand"));
}

TEST_F(BaseSwitchTest, EnableInputClearsTheBlockOnceAndIsDeleted) {
    for (bool blocked : {true, false}) {
        Events().SetInputBlocked(blocked);
        // Counted before the command is queued, so an equal count afterwards shows that it was not
        // kept in the idle queue.
        const int32_t idle = Idle();
        CGeneralHelper::GetInstance().ExecuteOnce(new CEnableInputCmd());
        Loop();
        EXPECT_FALSE(InputBlocked());
        EXPECT_EQ(Waiting(), 0);
        EXPECT_EQ(Idle(), idle);
        // A command still queued would clear this new block in the next pass.
        Events().SetInputBlocked(true);
        Loop();
        EXPECT_TRUE(InputBlocked());
    }
}

TEST_F(BaseSwitchTest, TheWaitAnimationIsObject371WhenThereIsOne) {
    // Without object 371 both calls must simply do nothing.
    StartWaitAnimation();
    StopWaitAnimation();
    gfx->SetImageSize(5, 10, 10);
    auto* animation = new CNavPictureAnimator(Px(10), Px(20), Px(30), Px(30), root.get(), 371, 2, 0, 100, false, nullptr);
    for (int32_t i = 0; i < 2; ++i) ASSERT_TRUE(animation->SetPicture(i, 5, CGUIString("p5.png")));
    StartWaitAnimation();
    // The clock stands still: the first picture stays up.
    ASSERT_TRUE(animation->WaitForThreadSteps(1));
    EXPECT_TRUE(animation->IsRunning());
    EXPECT_FALSE(animation->IsInvisible());
    StopWaitAnimation();
    EXPECT_FALSE(animation->IsRunning());
    EXPECT_TRUE(animation->IsInvisible());
}

}  // namespace
