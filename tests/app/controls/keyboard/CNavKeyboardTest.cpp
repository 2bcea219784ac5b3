/*
 * Loads a CNavKeyboard from a stream, gives it three layout pages and follows its state as layouts
 * are switched by call or by click. SetUp writes the pages to the test device as roll menu
 * dialogs; SetKeyboardLayouts loads them into the host dialog, and SwitchLayout then opens a page
 * directly or posts one of six close-and-open commands. Those commands run only when the loop is
 * pumped, so tests call Loop or Settle before they look at the pages, whereas state and switch
 * buttons change at once. Shown and Pages reduce buttons and pages to short strings for
 * comparison.
 */
#include "app/controls/keyboard/CNavKeyboard.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/commands/CNavCloseOpenRollMenuCommand.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "foundation/settings/SettingsStore.h"
#include "tests/app/controls/commands/MenuCommandFixture.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/writers/NavFieldWriter.h"

namespace {

using testsupport::GuiControlChild;
using Queue = CGUICommandHandler::Queue;

constexpr int32_t kKeyboardObjectId = 341;
// The duplicated switch buttons keep this ID as well, so they are told apart by GetSwitchButton
// and not by a search for the ID.
constexpr int32_t kKeyboardTemplateId = 345;
constexpr int32_t kKeyboardTemplateLabel = 133;
constexpr std::array<int32_t, 5> kKeyboardIcons{21, 22, 23, 24, 25};
// Page object and its two language keys, by layout.
struct KeyboardPage {
    const char* file;
    int32_t pageId;
    std::array<int32_t, 2> keys;
};
// Ordered by layout, which is not the order of the page IDs: layouts 1, 2 and 3 are pages 343, 342
// and 344.
constexpr std::array<KeyboardPage, 3> kKeyboardPages{{{"k1.dlg", 343, {1142, 1143}}, {"k2.dlg", 342, {1145, 1144}},
                                          {"k3.dlg", 344, {1147, 1146}}}};

testsupport::GuiTextDesc KeyLabel(const std::string& text) {
    testsupport::GuiTextDesc desc;
    // A text ID of -1 goes with the literal, so the key's label is exactly the given string.
    desc.textId = -1;
    desc.literal = text;
    desc.singleLine = true;
    return desc;
}

testsupport::GuiTextDesc KeyboardLabel(int32_t textId) {
    testsupport::GuiTextDesc desc;
    desc.textId = textId;
    desc.singleLine = true;
    return desc;
}

// Used both for the keys on the pages and for the keyboard's template button. All are 40 x 20 and
// differ in x, ID, label and command.
testsupport::NavGenericButtonDesc KeyButton(float x, int32_t id, std::optional<testsupport::GuiTextDesc> label,
                                         int32_t commandId = 0) {
    testsupport::NavGenericButtonDesc desc;
    desc.icons = kKeyboardIcons;
    desc.imageButton.standard = 31;
    desc.imageButton.button.commandId = commandId;
    // The label is taken by value and therefore moved on.
    desc.imageButton.button.label = std::move(label);
    desc.imageButton.button.object = testsupport::GuiPlain(x, 0, 40, 20, id);
    return desc;
}

class KeyboardTest : public MenuCommandTest {
protected:
    void SetUp() override {
        MenuCommandTest::SetUp();
        auto entries = StandardDialogEntries();
        for (size_t i = 0; i < kKeyboardPages.size(); ++i) {
            // Entries 140 to 142 name the three pages in layout order.
            entries[140 + i].fileName = kKeyboardPages[i].file;
            // These entries name the same files in another order: i = 1 puts page index 3 - 1 = 2
            // into entry 72, and i = 2 puts index 1 into entry 73. A test can so tell the argument
            // order from the numeric order.
            entries[71 + i].fileName = kKeyboardPages[(i == 0) ? 0 : 3 - i].file;  // 71, 73, 72 name pages 1, 2, 3
        }
        LoadStartupFiles("dlg\\", entries);
        for (const KeyboardPage& page : kKeyboardPages) WritePage(page, page.keys);
        UseLanguage("<Language>21</Language>\n");
        // Starts each test with an empty log, so a check for no errors covers only what the test
        // itself does.
        errors.Clear();
    }
    void TearDown() override {
        SettingsStore::ResetInstanceForTesting();
        MenuCommandTest::TearDown();
    }

    void UseLanguage(const std::string& body) {
        // The old store is dropped first, so that the Load below reads the new documents into a
        // fresh instance. An empty body stands for settings without a language.
        SettingsStore::ResetInstanceForTesting();
        SettingsDocumentBodies bodies;
        bodies.language = body;
        WriteSettingsDocuments(device, L"\\Qelmo\\Settings", bodies);
        CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        store->SetBasePath(L"\\Qelmo\\");
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
    // A roll menu whose content holds the keys given, each labelled with its ID.
    void WritePage(const KeyboardPage& page, const std::vector<int32_t>& keys) {
        std::vector<testsupport::GuiObjectDesc> children;
        float x = 0;
        for (int32_t key : keys) {
            children.push_back(GuiControlChild(KeyButton(x, key, KeyLabel(std::to_string(key)), 0),
                                               &testsupport::WriteNavGenericButtonElement));
            // Keys are 40 wide, so a step of 50 leaves gaps of 10.
            x += 50;
        }
        testsupport::NavRollMenuDesc menu;
        menu.direction = 3;
        menu.duration = 300;
        // The keys sit two levels down, inside an inner composite. They are still found from the
        // page, because the lookup by ID goes through the nested objects.
        menu.composite = testsupport::GuiComposite(0, 100, 200, 60, page.pageId,
                                                   {testsupport::GuiComposite(0, 0, 200, 60, 0, children)});
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiDialogFile(
            out, GuiControlChild(menu, &testsupport::WriteNavRollMenuElement));
        ASSERT_EQ(out.Error(), "");
        WriteDisk(std::string("dlg\\") + page.file, out.Bytes());
    }
    // Takes the two keys from the table. The vector form above also allows a page with fewer keys.
    void WritePage(const KeyboardPage& page, const std::array<int32_t, 2>& keys) {
        WritePage(page, std::vector<int32_t>(keys.begin(), keys.end()));
    }

    static testsupport::NavKeyboardDesc KeyboardDesc(int32_t state = 4, int32_t templateCommand = 0) {
        testsupport::NavKeyboardDesc desc;
        // States 1 to 3 name the visible layout, 4 means that no page is shown yet, and 0 makes
        // the keyboard inert.
        desc.initialState = state;
        // Direction 2 stacks the buttons to the right, and the spacing of 4 goes between visible
        // ones.
        desc.reposition.direction = 2;
        desc.reposition.spacing = 4;
        desc.reposition.composite = testsupport::GuiComposite(
            300, 20, 200, 20, kKeyboardObjectId,
            {GuiControlChild(KeyButton(0, kKeyboardTemplateId, KeyboardLabel(kKeyboardTemplateLabel), templateCommand),
                             &testsupport::WriteNavGenericButtonElement)});
        return desc;
    }
    // The keyboard from its stream, inside the dialog.
    CNavKeyboard* LoadKeyboard(const testsupport::NavKeyboardDesc& desc = KeyboardDesc()) {
        std::unique_ptr<CNavKeyboard> loaded = LoadAs<CNavKeyboard>(desc, &testsupport::WriteNavKeyboardElement);
        if (!loaded) return nullptr;
        // The keyboard is put into the dialog before the unique_ptr lets go of it; callers get a
        // plain pointer to an object that hangs in the dialog.
        dialog->AddObject(loaded.get());
        return loaded.release();
    }
    CNavKeyboard* LoadWithLayouts() {
        CNavKeyboard* keyboard = LoadKeyboard();
        // A failed load is passed on as null, so callers check the pointer before use.
        if (keyboard) keyboard->SetKeyboardLayouts(140, 141, 142, kDialogId);
        return keyboard;
    }
    // Runs passes until no command waits or works (bounded).
    void Settle() {
        for (int i = 0; i < 200; ++i) {
            Loop();
            // Idle commands are not waited for: the keyboard's transitions rest in that queue
            // between uses, so it does not run empty.
            if (Handler().GetQueueLength(Queue::Waiting) == 0 && Handler().GetQueueLength(Queue::Working) == 0) return;
        }
        // Not fatal, so the test goes on and its later checks show where the pages got stuck.
        ADD_FAILURE() << "commands did not settle";
    }
    // Visible switch buttons, by layout ("23" = the buttons to layouts 2 and 3).
    static std::string Shown(CNavKeyboard& keyboard) {
        std::string shown;
        for (int32_t layout = 1; layout <= 3; ++layout) {
            if (!keyboard.GetSwitchButton(layout)->IsInvisible()) shown += std::to_string(layout);
        }
        return shown;
    }
    // "c" closed, "o" opened, "m" moving, per page.
    static std::string Pages(CNavKeyboard& keyboard) {
        // Pages are dereferenced unchecked, so this may be called only once the layouts are
        // loaded.
        std::string pages;
        for (int32_t layout = 1; layout <= 3; ++layout) {
            CNavRollMenu& page = *keyboard.GetPage(layout);
            // A page that is neither closed nor opened is in the middle of its movement.
            pages += page.IsClosed() ? 'c' : page.IsOpened() ? 'o' : 'm';
        }
        return pages;
    }
    static CNavGenericButton* Key(CGUIObject* page, int32_t id) {
        // Gives null if the page lacks the key as well as if the ID belongs to another kind of
        // object.
        return dynamic_cast<CNavGenericButton*>(page->GetObjectByID(id));
    }
    int32_t Waiting() { return Handler().GetQueueLength(Queue::Waiting); }
};

TEST_F(KeyboardTest, TheStreamsTemplateButtonBecomesTheButtonToLayoutOneAndIsDuplicatedTwice) {
    CNavKeyboard* keyboard = LoadKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->GetLayoutState(), 4);
    ASSERT_EQ(keyboard->GetNumberOfChildren(), 3);
    // The duplicates take the text IDs that follow the template's: 133, 134, 135.
    const std::array<int32_t, 3> labels{kKeyboardTemplateLabel, 134, 135};
    for (int32_t layout = 1; layout <= 3; ++layout) {
        SCOPED_TRACE(layout);
        CNavGenericButton* button = keyboard->GetSwitchButton(layout);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(keyboard->GetChild(layout - 1), button);
        EXPECT_EQ(button->GetID(), kKeyboardTemplateId);
        EXPECT_EQ(button->GetLabel()->GetTextID(), labels[layout - 1]);
        EXPECT_EQ(button->GetIconImages(), kKeyboardIcons);
        EXPECT_EQ(button->GetStandardImage(), 31);
        // KeyboardDesc passes command ID 0, so neither the template nor its copies carry a
        // command.
        EXPECT_EQ(button->GetCommand(), nullptr);
        EXPECT_EQ(button->GetWidth(), Px(40));
    }
    EXPECT_EQ(Shown(*keyboard), "23");
    // Restacked rightwards, 4 apart: the hidden template takes no room.
    EXPECT_EQ(keyboard->GetSwitchButton(2)->GetRelativeX(), 0);
    // One button of 40 plus the spacing of 4 puts the next at 44; the total width is then 44 + 40
    // = 84.
    EXPECT_EQ(keyboard->GetSwitchButton(3)->GetRelativeX(), Px(44));
    EXPECT_EQ(keyboard->GetWidth(), Px(84));
}

TEST_F(KeyboardTest, BadStreamsFailWithTheirMessages) {
    auto wrongVersion = KeyboardDesc();
    wrongVersion.version = 2;
    // The text is compared exactly, with its long run of blanks and without a blank before the
    // version number.
    EXPECT_EQ(LoadError(wrongVersion, &testsupport::WriteNavKeyboardElement),
              "CNavKeyboard::ReadFromStream:                                        Incompatible class "
              "version! Current version is 1, read version is2.\n");

    auto noButton = KeyboardDesc();
    noButton.reposition.composite.children = {testsupport::GuiPlain(0, 0, 10, 10, 5)};
    EXPECT_EQ(LoadError(noButton, &testsupport::WriteNavKeyboardElement),
              "CNavKeyboard::ReadFromStream: The first child is no CNavGenericButton.\n");
    // No child at all is refused in the same way as a first child of the wrong kind.
    noButton.reposition.composite.children.clear();
    EXPECT_EQ(LoadError(noButton, &testsupport::WriteNavKeyboardElement),
              "CNavKeyboard::ReadFromStream: The first child is no CNavGenericButton.\n");
}

TEST_F(KeyboardTest, AnInertStreamReadsNothingFurtherAndLoadsNoLayouts) {
    CNavKeyboard* keyboard = LoadKeyboard(KeyboardDesc(0));
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->GetLayoutState(), 0);
    EXPECT_EQ(keyboard->GetNumberOfChildren(), 0);
    // Compared after the calls below, to show that no page was added to the host.
    const int32_t hostChildren = dialog->GetNumberOfChildren();
    // Not even a missing host or file is looked at.
    keyboard->SetKeyboardLayouts(140, 141, 999, 4242);
    keyboard->SwitchLayout(1);
    // Neither ID 999 nor host 4242 led to an exception: in state 0 the call returns before it uses
    // its arguments.
    EXPECT_EQ(dialog->GetNumberOfChildren(), hostChildren);
    EXPECT_EQ(keyboard->GetPage(1), nullptr);
    EXPECT_EQ(keyboard->GetTransitionCommand(1, 2), nullptr);
    EXPECT_EQ(keyboard->GetLayoutState(), 0);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(KeyboardTest, LayoutsLoadIntoTheHostWithSixIdleTransitionsAndStayHidden) {
    CNavKeyboard* keyboard = LoadKeyboard();
    ASSERT_NE(keyboard, nullptr);
    const int32_t idleBefore = Handler().GetQueueLength(Queue::Idle);
    // The arguments count by position: 71, 73 and 72 bring pages 1, 2 and 3, which the IDs in the
    // loop confirm.
    keyboard->SetKeyboardLayouts(71, 73, 72, kDialogId);
    for (int32_t layout = 1; layout <= 3; ++layout) {
        SCOPED_TRACE(layout);
        ASSERT_NE(keyboard->GetPage(layout), nullptr);
        EXPECT_EQ(keyboard->GetPage(layout)->GetID(), kKeyboardPages[layout - 1].pageId);
        EXPECT_EQ(keyboard->GetPage(layout)->GetParent(), dialog);
    }
    EXPECT_EQ(keyboard->GetLayoutState(), 4);
    EXPECT_EQ(Pages(*keyboard), "ccc");
    // Rows follow the loops below, with equal pairs skipped: first 1 to 2, then 1 to 3, then 2 to
    // 1. Each holds the page to close and the page to open.
    const std::array<std::array<int32_t, 2>, 6> table{
        {{343, 342}, {343, 344}, {342, 343}, {342, 344}, {344, 343}, {344, 342}}};
    int row = 0;
    for (int32_t from = 1; from <= 3; ++from) {
        for (int32_t to = 1; to <= 3; ++to) {
            if (from == to) continue;
            SCOPED_TRACE(std::to_string(from) + "->" + std::to_string(to));
            CNavCloseOpenRollMenuCommand* command = keyboard->GetTransitionCommand(from, to);
            ASSERT_NE(command, nullptr);
            EXPECT_EQ(command->GetClosingMenuId(), table[row][0]);
            EXPECT_EQ(command->GetOpeningMenuId(), table[row][1]);
            EXPECT_EQ(Handler().FindQueue(command), Queue::Idle);
            ++row;
        }
    }
    // Three layouts with two targets each make six commands, and they wait as idle until a switch
    // posts one.
    EXPECT_EQ(Handler().GetQueueLength(Queue::Idle), idleBefore + 6);
    // A reload replaces the commands and gives the old ones back.
    keyboard->SetKeyboardLayouts(140, 141, 142, kDialogId);
    // Still six more than before, not twelve.
    EXPECT_EQ(Handler().GetQueueLength(Queue::Idle), idleBefore + 6);
    delete keyboard;
    // The commands belong to the keyboard: deleting it takes them out of the handler's queue.
    EXPECT_EQ(Handler().GetQueueLength(Queue::Idle), idleBefore);
}

TEST_F(KeyboardTest, TheLanguageDecidesWhetherTheLanguageKeysShowLabelsOrImages) {
    // Page 3 lacks one of its keys: it is skipped.
    WritePage(kKeyboardPages[2], std::vector<int32_t>{1147});
    struct Case {
        const char* settings;
        bool labelled;
    };
    // Language 21 shows labels; another language, or none in the settings, shows images.
    const Case cases[] = {{"<Language>21</Language>\n", true}, {"<Language>3</Language>\n", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        UseLanguage(c.settings);
        for (int32_t layout = 1; layout <= 3; ++layout) {
            CGUIObject* page = dialog->GetObjectByID(kKeyboardPages[layout - 1].pageId);
            // Pages hang in the dialog and not in the keyboard, so those of the previous round are
            // removed here. In the first round the lookup finds nothing, and the cast of a null
            // pointer stays null.
            if (dynamic_cast<CNavRollMenu*>(page) != nullptr) delete page;
        }
        // Held by a unique_ptr here, so each round's keyboard is gone before the next round
        // deletes pages and loads again.
        std::unique_ptr<CNavKeyboard> keyboard(LoadWithLayouts());
        ASSERT_NE(keyboard, nullptr);
        for (int32_t layout = 1; layout <= 3; ++layout) {
            for (int32_t keyId : kKeyboardPages[layout - 1].keys) {
                CNavGenericButton* key = Key(keyboard->GetPage(layout), keyId);
                // Key 1146 was left off page 3 above, so the keyboard has to do without it and
                // still treat 1147 normally.
                if (keyId == 1146) {
                    EXPECT_EQ(key, nullptr);
                    continue;
                }
                SCOPED_TRACE(keyId);
                ASSERT_NE(key, nullptr);
                // The empty array holds five zeros: with labels on, each state's icon is cleared.
                const std::array<int32_t, 5> icons = c.labelled ? std::array<int32_t, 5>{} : kKeyboardIcons;
                EXPECT_EQ(key->GetIconImages(), icons);
                EXPECT_STREQ(key->GetLabel()->GetTextString().GetUtf8(),
                             c.labelled ? std::to_string(keyId).c_str() : " ");
                // The key face is not a language image.
                EXPECT_EQ(key->GetStandardImage(), 31);
            }
        }
    }
    // A key that a page lacks is not reported as an error.
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(KeyboardTest, AMissingLayoutFileThrowsAndKeepsThePagesBeforeIt) {
    auto entries = StandardDialogEntries();
    entries[140].fileName = "k1.dlg";
    entries[141].fileName = "k2.dlg";
    // This name is in the table, but no such file was written to the device.
    entries[142].fileName = "gone.dlg";
    LoadStartupFiles("dlg\\", entries);
    CNavKeyboard* keyboard = LoadKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(ThrownText([&] { keyboard->SetKeyboardLayouts(140, 141, 142, kDialogId); }),
              "CNavKeyboard::SetKeyboardLayouts: Can't find Keyboard layout file.\n");
    // The same text is both thrown and logged.
    EXPECT_TRUE(Logged("CNavKeyboard::SetKeyboardLayouts: Can't find Keyboard layout file.\n"));
    EXPECT_NE(dialog->GetObjectByID(343), nullptr);
    EXPECT_NE(dialog->GetObjectByID(342), nullptr);
    EXPECT_EQ(dialog->GetObjectByID(344), nullptr);
    // Even the transition from 1 to 2 is absent, although both its pages are loaded: the commands
    // are made only after the third page.
    EXPECT_EQ(keyboard->GetTransitionCommand(1, 2), nullptr);

    // Entry 142 still names the absent file, yet the host's message comes, so the host is looked
    // up before the pages are loaded.
    EXPECT_EQ(ThrownText([&] { keyboard->SetKeyboardLayouts(140, 141, 142, 4242); }),
              "CNavKeyboard::SetKeyboardLayouts: Can't find the host object with ID 4242.\n");
}

TEST_F(KeyboardTest, FromNoPageASwitchOpensThePageDirectlyAndPostsNothing) {
    CNavKeyboard* keyboard = LoadWithLayouts();
    ASSERT_NE(keyboard, nullptr);
    // Hidden beforehand, so that the visibility checked below must come from SwitchLayout.
    keyboard->GetPage(2)->SetInvisible(true);
    keyboard->SwitchLayout(2);
    EXPECT_EQ(keyboard->GetLayoutState(), 2);
    EXPECT_EQ(Shown(*keyboard), "13");
    // In state 4 there is no page to close, hence no transition command is needed.
    EXPECT_EQ(Waiting(), 0);
    EXPECT_FALSE(keyboard->GetPage(2)->IsInvisible());
    // The opening itself takes a pass of the loop, even without a command.
    Loop();
    EXPECT_EQ(Pages(*keyboard), "coc");
    // Buttons 1 and 3 close up: the template now stands first.
    EXPECT_EQ(keyboard->GetSwitchButton(1)->GetRelativeX(), 0);
    EXPECT_EQ(keyboard->GetSwitchButton(3)->GetRelativeX(), Px(44));
}

TEST_F(KeyboardTest, BetweenPagesTheTransitionCommandClosesOneAndOpensTheOther) {
    CNavKeyboard* keyboard = LoadWithLayouts();
    ASSERT_NE(keyboard, nullptr);
    keyboard->SwitchLayout(1);
    Settle();
    ASSERT_EQ(Pages(*keyboard), "occ");
    keyboard->SwitchLayout(3);
    // The transition is chosen by old and new layout: closing 1 and opening 3.
    EXPECT_EQ(Handler().FindQueue(keyboard->GetTransitionCommand(1, 3)), Queue::Waiting);
    EXPECT_EQ(Waiting(), 1);
    EXPECT_EQ(Shown(*keyboard), "12");
    // State and buttons already show the new layout while the command still waits. A further
    // switch in between therefore starts from 3.
    EXPECT_EQ(keyboard->GetLayoutState(), 3);
    Settle();
    EXPECT_EQ(Pages(*keyboard), "cco");
    // ParentDisable: the host is disabled with the new page.
    EXPECT_TRUE(dialog->IsDisabled());
    // After its run the command returns to the idle queue and is ready for the next switch from 1
    // to 3.
    EXPECT_EQ(Handler().FindQueue(keyboard->GetTransitionCommand(1, 3)), Queue::Idle);
}

TEST_F(KeyboardTest, ZeroClosesTheOpenPageOnlyAndLeavesTheKeyboardInert) {
    CNavKeyboard* keyboard = LoadWithLayouts();
    ASSERT_NE(keyboard, nullptr);
    keyboard->SwitchLayout(2);
    Settle();
    keyboard->SwitchLayout(0);
    Settle();
    EXPECT_EQ(Pages(*keyboard), "ccc");
    EXPECT_EQ(keyboard->GetLayoutState(), 0);
    // There is no way back from state 0 through SwitchLayout: the call is ignored and the pages
    // stay closed.
    keyboard->SwitchLayout(1);
    Settle();
    EXPECT_EQ(Pages(*keyboard), "ccc");
    EXPECT_EQ(keyboard->GetLayoutState(), 0);
    // The buttons are left as layout 2 had set them.
    EXPECT_EQ(Shown(*keyboard), "13");
}

TEST_F(KeyboardTest, FourHidesTheKeyboardAndLeavesTheOpenPageOpen) {
    CNavKeyboard* keyboard = LoadWithLayouts();
    ASSERT_NE(keyboard, nullptr);
    keyboard->SwitchLayout(1);
    Settle();
    keyboard->SwitchLayout(4);
    Settle();
    EXPECT_TRUE(keyboard->IsInvisible());
    EXPECT_EQ(Shown(*keyboard), "");
    // Unlike 0, which closes the open page, state 4 hides only the keyboard and its buttons.
    EXPECT_EQ(Pages(*keyboard), "occ");
    // Showing a page again makes the keyboard visible.
    keyboard->SwitchLayout(3);
    EXPECT_FALSE(keyboard->IsInvisible());
    EXPECT_EQ(Shown(*keyboard), "12");
}

TEST_F(KeyboardTest, SwitchingToTheCurrentStateDoesNothingNotEvenARestack) {
    CNavKeyboard* keyboard = LoadWithLayouts();
    ASSERT_NE(keyboard, nullptr);
    keyboard->SwitchLayout(1);
    Settle();
    // An offset that no restack would give: with button 1 hidden, button 3 would return to 44.
    keyboard->GetSwitchButton(3)->SetRelativeX(Px(7));
    keyboard->SwitchLayout(1);
    EXPECT_EQ(keyboard->GetSwitchButton(3)->GetRelativeX(), Px(7));
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(KeyboardTest, ASecondSwitchCancelsTheRunningTransitionBeforePostingTheNext) {
    CNavKeyboard* keyboard = LoadWithLayouts();
    ASSERT_NE(keyboard, nullptr);
    keyboard->SwitchLayout(1);
    Settle();
    // Switched on only after page 1 has opened, so the transition under test is the one that takes
    // several passes.
    AnimationsOn();
    keyboard->SwitchLayout(2);
    // A single pass starts the transition and leaves it unfinished.
    Loop();
    CNavCloseOpenRollMenuCommand* running = keyboard->GetTransitionCommand(1, 2);
    // The flag must be clear beforehand, or its being set below would prove nothing.
    ASSERT_FALSE(running->IsExecuteOnce());
    keyboard->SwitchLayout(3);
    // Cancelling marks the command to run just once more, which ends it.
    EXPECT_TRUE(running->IsExecuteOnce());
    // The next transition starts from layout 2, the current state, although page 2 has not opened.
    EXPECT_EQ(Handler().FindQueue(keyboard->GetTransitionCommand(2, 3)), Queue::Waiting);
    // The cancelled command's next run does nothing: page 2 is never opened.
    Settle();
    EXPECT_EQ(Pages(*keyboard), "cco");
}

TEST_F(KeyboardTest, ClicksOnTheSwitchButtonsSwitchToTheirLayouts) {
    CNavKeyboard* keyboard = LoadWithLayouts();
    ASSERT_NE(keyboard, nullptr);
    dialog->SetDisabled(false, false);
    keyboard->SwitchLayout(1);
    Settle();
    const auto click = [&](int32_t layout) {
        // A drawing pass places the objects on the screen.
        static_cast<void>(root->HandleDraw(root->GetAbsoluteRect()));
        CGUIObject* button = keyboard->GetSwitchButton(layout);
        // Positions are 16.16 fixed point, so the shift gives whole pixels. Adding 5 lands well
        // inside a button of 40 x 20.
        const int32_t x = (button->GetAbsXPos() >> 16) + 5;
        const int32_t y = (button->GetAbsoluteY() >> 16) + 5;
        Send(testsupport::PressEvent(x, y));
        Send(testsupport::ReleaseEvent(x, y));
        // Each transition is finished before the next click, so these clicks do not touch the
        // cancelling path.
        Settle();
    };
    // The order 2, 3, 1 always clicks a visible button, as only the current layout's button is
    // hidden.
    click(2);
    EXPECT_EQ(keyboard->GetLayoutState(), 2);
    click(3);
    EXPECT_EQ(keyboard->GetLayoutState(), 3);
    click(1);
    EXPECT_EQ(keyboard->GetLayoutState(), 1);
    EXPECT_EQ(Pages(*keyboard), "occ");
    // Whatever is pressed, the keyboard reports the click as handled.
    EXPECT_TRUE(keyboard->DoClick(0, 0));
    // A click given to the keyboard itself is accepted but switches nothing.
    EXPECT_EQ(keyboard->GetLayoutState(), 1);
}

TEST_F(KeyboardTest, TheShellReachesSetKeyboardLayoutsThroughItsSlot) {
    CNavKeyboard* keyboard = LoadKeyboard();
    ASSERT_NE(keyboard, nullptr);
    // The call takes a general object and finds the keyboard behind it, with the same arguments as
    // the direct method.
    upper::navKeyboardSetKeyboardLayouts.Call(keyboard, 140, 141, 142, kDialogId);
    EXPECT_NE(keyboard->GetPage(3), nullptr);
    // The dialog is a valid object of the wrong kind, so the slot refuses it with a message of its
    // own.
    EXPECT_EQ(ThrownText([&] { upper::navKeyboardSetKeyboardLayouts.Call(dialog, 140, 141, 142, kDialogId); }),
              "CNavKeyboard::SetKeyboardLayouts: The object is no keyboard.\n");
}

}  // namespace
