/*
 * Runs the target action filler against a hand-built popup and checks what it leaves on the title,
 * the two choices and the action button. Build creates the widgets, Fill scripts the records and
 * runs one filler, and the tests then read the widgets, the waiting commands or the logged errors.
 * The mode that helps to choose the close command lives in the CDialogStateStack singleton, so
 * Mode has to come before Fill, and TearDown releases the instance to keep a mode from reaching
 * the next test.
 */
#include <memory>
#include <string>

#include "app/dialogs/fillers/CTargetActionDlgFillerCmd.h"
#include "app/formatters/target/CTargetActionFormatter.h"
#include "app/shell/states/CDialogStateStack.h"
#include "gui/framework/CGUIButton.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/support/ScriptedFormatter.h"

namespace {

using ActionStrings = fillertest::Strings;
using ActionFormatter = testsupport::ScriptedFormatter<CTargetActionData>;
using FiveImages = std::array<int32_t, 5>;

// The default lines give the title "Main St 1, 12345 Town": line1, a comma and a space, line2, a
// space, line3.
CTargetActionData TargetAction(int32_t kind, int32_t textId, const char* l1 = "Main St 1", const char* l2 = "12345",
                               const char* l3 = "Town") {
    CTargetActionData data;
    data.kind = kind;
    data.line1 = CGUIString(l1);
    data.line2 = CGUIString(l2);
    data.line3 = CGUIString(l3);
    data.actionTextId = textId;
    return data;
}

// Popup 149 with its title 203, the two choices 671 and 668 and the action button 972.
class TargetActionFillerTest : public fillertest::FillerTest {
protected:
    void TearDown() override {
        CDialogStateStack::ReleaseInstance();
        FillerTest::TearDown();
    }
    // Overwrites the member pointers without deleting an earlier popup, so a test that builds in a
    // loop has to remove and delete the old one itself. Without withTitle the title member is not
    // set and stays null in a fresh fixture.
    void Build(bool withTitle = true) {
        popup = Dialog(CTargetActionDlgFillerCmd::kPopup);
        if (withTitle) {
            title = new CGUIButton(0, 0, Px(200), Px(20), CGUIString("title"), popup, CTargetActionDlgFillerCmd::kTitle,
                                   nullptr);
        }
        first = new CGUIButton(0, Px(30), Px(90), Px(20), CGUIString("a"), popup,
                               CTargetActionDlgFillerCmd::kFirstChoice, nullptr);
        second = new CGUIButton(0, Px(60), Px(90), Px(20), CGUIString("b"), popup,
                                CTargetActionDlgFillerCmd::kSecondChoice, nullptr);
        action = Button(popup, CTargetActionDlgFillerCmd::kAction, 90);
    }
    void Fill(std::vector<CTargetActionData> records) {
        auto formatter = std::make_unique<ActionFormatter>();
        for (auto& record : records) formatter->Push(std::move(record));
        Run(new CTargetActionDlgFillerCmd(CTargetActionDlgFillerCmd::kPopup, std::move(formatter)));
    }
    static void Mode(int32_t mode) { static_cast<void>(CDialogStateStack::GetInstance()->SetTargetActionMode(mode)); }
    std::string ActionCommand() const { return fillertest::Describe(action->GetCommand()); }

    CGUICompositeObject* popup = nullptr;
    CGUIButton* title = nullptr;
    CGUIButton* first = nullptr;
    CGUIButton* second = nullptr;
    CNavGenericButton* action = nullptr;
};

TEST_F(TargetActionFillerTest, FillsTitleActionAndOpensThePopupOnce) {
    Build();
    Fill({TargetAction(0, 765)});
    EXPECT_EQ(LabelOf(title->GetLabel()), "Main St 1, 12345 Town");
    // Both kinds fill the five slots in the same pattern: a base image in slots 0, 2 and 4, base +
    // 2 in slot 1 and base + 1 in slot 3. The base is 486 for kind 0 and 313 for kind 1 below.
    EXPECT_EQ(action->GetIconImages(), (FiveImages{486, 488, 486, 487, 486}));
    EXPECT_EQ(action->GetLabel()->GetTextID(), 765);
    // The whole waiting list is compared, so a second opening command fails here just as a missing
    // one does.
    EXPECT_EQ(Waiting(), (ActionStrings{"open popup 196 0 1 -> open map popup 2"}));
    EXPECT_TRUE(errors.Errors().empty());

    Forget();
    Fill({TargetAction(1, 768, "", "", "")});
    // The separators stay without texts.
    EXPECT_EQ(LabelOf(title->GetLabel()), ",  ");
    EXPECT_EQ(action->GetIconImages(), (FiveImages{313, 315, 313, 314, 313}));
    EXPECT_EQ(action->GetLabel()->GetTextID(), 768);
}

// Kind 0 ends with the second choice greyed and close command 14, kind 1 with the first greyed and
// close command 18, in the modes tried here. Kind 2 depends on the mode: in mode 4 the greying and
// the old command stay, in mode 1 it ends like kind 1.
TEST_F(TargetActionFillerTest, KindAndModeChooseTheChoicesAndTheCloseCommand) {
    struct Case {
        const char* name;
        int32_t mode;
        int32_t kind;
        bool firstGreyed, secondGreyed;
        std::string command;
    };
    const std::string close14 = "close popup 196 0 0 -> close map popup 14";
    const std::string close18 = "close popup 196 0 0 -> close map popup 18";
    // The buttons start greyed as (first, second) = (false, false) and, after a flip, the
    // other way, so that an untouched button shows.
    const Case cases[] = {
        {"kind 0 mode 4", 4, 0, false, true, close14},
        {"kind 1 mode 4", 4, 1, true, false, close18},
        {"kind 2 mode 4 changes nothing", 4, 2, false, false, "old"},
        {"kind 0 mode 1", 1, 0, false, true, close14},
        {"kind 1 mode 2", 2, 1, true, false, close18},
        {"kind 2 mode 1 keeps 668", 1, 2, true, false, close18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        first->SetGrayedOut(false);
        second->SetGrayedOut(false);
        // The text "old" survives only if the filler leaves the command alone, which is what the
        // case of kind 2 in mode 4 expects.
        action->SetCommand(new fillertest::StubCommand("old"));
        Mode(c.mode);
        Fill({TargetAction(c.kind, 765)});
        EXPECT_EQ(first->IsGrayedOut(), c.firstGreyed);
        EXPECT_EQ(second->IsGrayedOut(), c.secondGreyed);
        EXPECT_EQ(ActionCommand(), c.command);
        // The texts and images change whatever the kind.
        EXPECT_EQ(action->GetLabel()->GetTextID(), 765);
        Forget();
        // The next pass builds another popup with the same ids; with this one still under the
        // root, a lookup could find the old widgets.
        root->RemoveObject(popup);
        delete popup;
    }
}

TEST_F(TargetActionFillerTest, NoDataOnlyRetiresTheFiller) {
    Build();
    // Auto-updated or not, it leaves after its run: a second pass does not run it again.
    auto* filler =
        new CTargetActionDlgFillerCmd(CTargetActionDlgFillerCmd::kPopup, std::make_unique<ActionFormatter>());
    filler->SetAutoUpdate(true);
    Run(filler);
    // An empty Completed queue means that the filler is not kept for a later pass, even with
    // auto-update on.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Completed), 0);
    EXPECT_TRUE(Waiting().empty());
    EXPECT_EQ(LabelOf(title->GetLabel()), "title");
}

// Each failure logs two lines, first the cause and then the message of the catch in Do, so no
// exception leaves the filler.
TEST_F(TargetActionFillerTest, BadPopupsAreLoggedAndCaught) {
    enum class Setup { kNoPopup, kPlainPopup, kNoTitle };
    struct Case {
        const char* name;
        Setup setup;
        std::string error;
    };
    const Case cases[] = {
        {"no popup", Setup::kNoPopup,
         "CTargetActionDlgFillerCmd::Do: The dialog point is NULL or formatter is NULL.\n"},
        {"popup not composite", Setup::kPlainPopup,
         "CTargetActionDlgFillerCmd::Do: Target action dialog is not a composite object.\n"},
        {"no title", Setup::kNoTitle, "CTargetActionDlgFillerCmd::Do: The title button is NULL.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setup without a popup takes neither branch and leaves the root without that id. The
        // plain button attaches itself to the root through its parent argument, so its pointer is
        // not kept.
        if (c.setup == Setup::kPlainPopup) {
            new CGUIButton(0, 0, Px(10), Px(10), CGUIString("x"), root.get(), CTargetActionDlgFillerCmd::kPopup,
                           nullptr);
        } else if (c.setup == Setup::kNoTitle) {
            Build(false);
        }
        errors.Clear();
        Fill({TargetAction(0, 765)});
        EXPECT_EQ(
            errors.Errors(),
            (ActionStrings{c.error, "An Exception is caught in CTargetActionDlgFillerCmd::Do: Something bad happened.\n"}));
        Forget();
        if (CGUIObject* left = root->GetObjectByID(CTargetActionDlgFillerCmd::kPopup)) {
            root->RemoveObject(left);
            delete left;
        }
    }
}

TEST_F(TargetActionFillerTest, AMissingChoiceIsTheLookupsError) {
    Build();
    root->RemoveObject(popup);
    popup->RemoveObject(second);
    // The member still points at the deleted button from here on, so nothing below may use it.
    delete second;
    root->AddObject(popup);
    // Kind 0 is the one that greys the second choice, so this run needs the deleted button.
    Fill({TargetAction(0, 765)});
    ASSERT_EQ(errors.Errors().size(), 2u);
    EXPECT_EQ(errors.Errors()[1], "An Exception is caught in CTargetActionDlgFillerCmd::Do: Something bad happened.\n");
    // What came before the lookup is done.
    EXPECT_EQ(action->GetLabel()->GetTextID(), 765);
}

}  // namespace
