// The destination-entry wizard's switch (67): dialog files written by the kit, the keyboard
// dialog (128) recorded.
#include <array>
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/dialogs/CZorvatSearchDialogBase.h"
#include "app/dialogs/fillers/CZorvatSearchDialogFillerCmd.h"
#include "app/dialogs/navigation/CZorvatSwitchToTargetInputWizardCommand.h"
#include "app/formatters/input/CTargetInputDialogFormatter.h"
#include "tests/app/dialogs/navigation/NavigationSwitchFixture.h"
#include "tests/support/writers/DeviceControlWriter.h"

namespace targetinputwizardswitchtest {

using inputlistfixture::ListChild;
using inputlistfixture::SearchKind;
using Strings = std::vector<std::string>;

class TargetInputWizardTest : public NavigationSwitchTest {
protected:
    void SetUp() override {
        NavigationSwitchTest::SetUp();
        WriteWizard(true, true);
        WriteDialogOf(64, {testsupport::GuiPlain(0, 0, 10, 10, 0)});
    }
    void WriteWizard(bool withWizard, bool withStepButton) {
        std::vector<testsupport::GuiObjectDesc> children = {ListChild({51, 20, 1}),  ListChild({50, 40, 1}),
                                                            ListChild({49, 60, 0}),  ListChild({131, 80, 1}),
                                                            ListChild({52, 100, 1}), GenericButton(1150)};
        if (withStepButton) children.push_back(GenericButton(910));
        if (withWizard) {
            WriteDialogOf(67, {Dialog(testsupport::kZorvatTargetInputDialogControlId, 894, std::move(children))});
        } else {
            WriteDialogOf(67, {testsupport::GuiPlain(0, 0, 10, 10, 895)});
        }
    }
    // Shown: 8 at first, then the wizard or the confirmation.
    int32_t From() {
        for (int32_t shown : {8, 64, 67}) {
            if (Object(Handle(shown))) return shown;
        }
        return -1;
    }
    void ShowConfirmation() {
        Loop();
        for (int32_t id : {8, 67}) delete Object(Handle(id));
        ShowDialog(64);
    }
    std::string Wiring(int32_t id) {
        CNavComplexList* list = List(id);
        if (list == nullptr) return "missing";
        auto* search = dynamic_cast<CNavListSearchCommand*>(list->GetSearchCommand());
        if (search == nullptr) return "-";
        return SearchKind(search) + " k" + std::to_string(list->GetKeyboardLayout()) + " n" +
               std::to_string(list->GetInputStep());
    }
    CZorvatSearchDialogBase* Wizard() { return dynamic_cast<CZorvatSearchDialogBase*>(Object(894)); }
    CNavGenericButton* Generic(int32_t id) { return dynamic_cast<CNavGenericButton*>(Object(id)); }
};

TEST_F(TargetInputWizardTest, WiresTheFiveListsToTheKeyboardAndTheSharedFiller) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    Switch(ZorvatSwitchTargets().Create(67, 8, 26));
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_EQ(Stack()->GetTargetInputMode(), 2);
    EXPECT_EQ(layouts, Strings{"71 73 72 for 894"});
    EXPECT_EQ((Strings{Wiring(51), Wiring(50), Wiring(49), Wiring(131), Wiring(52)}),
              (Strings{"4(15) k1 n1", "5(15) k2 n1", "9(15,1) k1 n1", "2(15) k1 n1", "3(15) k1 n0"}));
    CZorvatSearchDialogBase* wizard = Wizard();
    ASSERT_NE(wizard, nullptr);
    for (int32_t id : {51, 50, 49, 131, 52}) EXPECT_EQ(List(id)->GetCommitCommand(), wizard->GetFillerCommand()) << id;
    // Lists with an open header (gap 0) search again on an empty text.
    auto* street = dynamic_cast<CNavListSearchCommand*>(List(49)->GetSearchCommand());
    EXPECT_EQ(street->GetTriggerLength(), 0);
    auto* shared = dynamic_cast<CZorvatSearchDialogFillerCmd*>(CNavListSearchCommand::GetSharedDialogFiller());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetTargetID(), 894);
    EXPECT_EQ(shared->GetExtraObjectId(), 924);
    EXPECT_EQ(shared->GetIds(), (SearchDialogFillerIds{0, 0, 52, 131, 49, 50, 51, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_NE(dynamic_cast<CTargetInputDialogFormatter*>(shared->GetFormatter()), nullptr);
    // Linked dialog and origin: the classic entry dialog, the dialog it came from.
    EXPECT_EQ(wizard->GetSearchState(), 7);
    EXPECT_EQ(wizard->GetNextDialogID(), 8);
    EXPECT_TRUE(Stopped(animation));
}

TEST_F(TargetInputWizardTest, OnlyTheWizardTriggersSetTheActionMode) {
    for (int32_t trigger : {26, 20, 1124, 1125, 75}) {
        SCOPED_TRACE(trigger);
        Loop();
        ASSERT_TRUE(Stack()->SetTargetActionMode(1));
        Switch(ZorvatSwitchTargets().Create(67, From(), trigger));
        ASSERT_FALSE(thrown) << errors.Last();
        const bool wizardTrigger = trigger == 20 || trigger == 1124 || trigger == 1125;
        EXPECT_EQ(Stack()->GetTargetActionMode(), wizardTrigger ? 3 : 1);
    }
}

TEST_F(TargetInputWizardTest, FromTheConfirmationTheLinkedDialogStays) {
    ShowConfirmation();
    Switch(ZorvatSwitchTargets().Create(67, 64, 0));
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_EQ(Wizard()->GetSearchState(), CZorvatSearchDialogBase::kInitialSearchState);
    EXPECT_EQ(Wizard()->GetNextDialogID(), 64);
}

TEST_F(TargetInputWizardTest, ButtonsFollowTheLanguage) {
    struct Case {
        int32_t language;
        std::string label;
        std::array<int32_t, 5> icons;
        std::array<int32_t, 5> sideIcons;
    };
    const Case cases[] = {{21, "OK", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
                          {2, "", {343, 343, 343, 344, 343}, {9, 9, 9, 9, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UseLanguage(c.language);
        Loop();
        Switch(ZorvatSwitchTargets().Create(67, From(), 0));
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(std::string(Generic(910)->GetLabel()->GetTextString().GetUtf8()), c.label);
        EXPECT_EQ(Generic(910)->GetIconImages(), c.icons);
        EXPECT_EQ(Generic(1150)->GetIconImages(), c.sideIcons);
        if (c.language != 21) {
            EXPECT_EQ(std::string(Generic(1150)->GetLabel()->GetTextString().GetUtf8()), " ");
        }
    }
}

TEST_F(TargetInputWizardTest, MissingPartsAreLoggedAndTheAnimationStops) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    struct Case {
        bool wizard, stepButton, keyboard;
        int32_t from;
        Strings errors;
        bool throws;
    };
    const Case cases[] = {
        {false,
         true,
         true,
         8,
         {"CZorvatSwitchToTargetInputWizardCommand::Do: Did not find the wizard object.\n"},
         false},
        // From the confirmation a wizard without the object is left alone.
        {false, true, true, 64, {}, false},
        {true, false, true, 8, {"CZorvatSwitchToTargetInputWizardCommand::Do: Did not find the step button.\n"}, false},
        {true,
         true,
         false,
         8,
         {"CZorvatSwitchToTargetInputWizardCommand::Do: Pointer to CNavKeyboard is NULL.\n"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.errors));
        WriteWizard(c.wizard, c.stepButton);
        if (!c.keyboard) WriteDisk("dlg\\d128.dlg", std::vector<uint8_t>{1, 2, 3});
        if (c.from == 64) {
            ShowConfirmation();
        } else {
            Loop();
        }
        animation->SetInvisible(false);
        errors.Clear();
        Switch(ZorvatSwitchTargets().Create(67, From(), 0));
        EXPECT_EQ(thrown, c.throws);
        Strings ours;
        for (const std::string& e : errors.Errors()) {
            if (e.rfind("CZorvatSwitchToTargetInputWizardCommand", 0) == 0) ours.push_back(e);
        }
        EXPECT_EQ(ours, c.errors);
        EXPECT_TRUE(Stopped(animation));
    }
}

}  // namespace targetinputwizardswitchtest
