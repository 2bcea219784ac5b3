#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/fillers/CListBoxFillerCmd.h"
#include "app/dialogs/navigation/CCallPopupRequester.h"
#include "app/dialogs/navigation/CListBoxRequester.h"
#include "app/formatters/base/SearchListRow.h"
#include "app/formatters/input/CSearchResultCallbackCmd.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/search/ISearchRequest.h"
#include "app/shell/UpperClasses.h"
#include "tests/app/dialogs/commands/GeneralCommandFixture.h"
#include "tests/support/ScriptedFormatter.h"

namespace requesterse2etest {

constexpr int32_t kCallPopup = 36;
constexpr int32_t kListPopup = 139;
// The program factory's ID 10, filled with probes: the streamed button commands.
constexpr int32_t kProbeCommandId = 10;

// The call popup's stream after its factory ID, in the order the class reads it.
struct CallStreamDesc {
    int32_t version = 1;
    int32_t type = 1;
    int32_t popupDialogId = kCallPopup;
    std::optional<testsupport::GuiTextDesc> textA, textB;
    bool fadeFlag = false;
    std::optional<testsupport::GuiTextDesc> button1Text;
    testsupport::GuiCommandElementDesc button1Command;
    std::optional<testsupport::GuiTextDesc> button2Text;
    testsupport::GuiCommandElementDesc button2Command;
};

void WriteCallStream(testsupport::GuiStreamWriter& out, const CallStreamDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.type, "Type").Int(desc.popupDialogId, "Popup");
    testsupport::WriteGuiTextElement(out, desc.textA);
    testsupport::WriteGuiTextElement(out, desc.textB);
    out.Bool(desc.fadeFlag, "Fade");
    testsupport::WriteGuiTextElement(out, desc.button1Text);
    testsupport::WriteGuiCommandElement(out, desc.button1Command);
    testsupport::WriteGuiTextElement(out, desc.button2Text);
    testsupport::WriteGuiCommandElement(out, desc.button2Command);
}

// A search that only keeps the fillers it is given.
class KeepingSearch final : public ISearchRequest {
public:
    bool AddFiller(CBaseFillerCmd*) override { return true; }
    bool HasFiller(CBaseFillerCmd*) override { return false; }
    bool RemoveFiller(CBaseFillerCmd*) override { return true; }
    bool RemoveAllFillers() override { return true; }
    int GetRequestKind() override { return 98; }
    void Detach() override {}
    bool Start() override { return true; }
    bool Pause() override { return true; }
    bool Resume() override { return true; }
    bool Stop() override { return true; }
    bool IsRunning() override { return false; }
    int GetResultCount() override { return 0; }
    int GetId() override { return 0; }
};

// What the list box's chosen command saw; the command goes with its requester.
struct SelectionSeen {
    int runs = 0;
    int32_t childrenAtRun = -1;
    int32_t resultId = 0;
    bool chosen = false;
};

class NotingSelection : public CSearchResultCallbackCmd {
public:
    NotingSelection(CGUICompositeObject* dialog, SelectionSeen& seen) : dialog_(dialog), seen_(seen) {}
    void SetResult(int32_t resultId, bool chosen) override {
        seen_.resultId = resultId;
        seen_.chosen = chosen;
    }
    void Do() override {
        ++seen_.runs;
        seen_.childrenAtRun = dialog_->GetNumberOfChildren();
    }

private:
    CGUICompositeObject* dialog_;
    SelectionSeen& seen_;
};

class RequestersEndToEndTest : public GeneralCommandTest {
protected:
    void SetUp() override {
        GeneralCommandTest::SetUp();
        WritePopupFile(kCallPopup, CallPopupChildren(true));
        WritePopupFile(kListPopup, {TextFieldChild(20), ButtonChild(21), testsupport::GuiPlain(0, 60, 80, 40, 22)});
        upper::navShowTaskbarCommand.Fill(
            [this]() -> CGUICommand* { return probe.Make("button " + std::to_string(++streamedButtons)); });
    }
    void TearDown() override {
        upper::navShowTaskbarCommand.Clear();
        GeneralCommandTest::TearDown();
    }
    // Queued (unless running) and run until its popup is fully open and the input free.
    CNavAnimatedPopup* Show(CGUICommand* requester) {
        const int32_t before = dialog->GetNumberOfChildren();
        EXPECT_TRUE(Handler().AddCommand(requester));
        CNavAnimatedPopup* popup = nullptr;
        EXPECT_TRUE(LoopUntil([&] {
            if (dialog->GetNumberOfChildren() == before) return false;
            popup = dynamic_cast<CNavAnimatedPopup*>(LastPopup());
            return popup && popup->IsFullyOpen() && !InputBlocked();
        }));
        return popup;
    }
    CGUIButton* ChildButton(CGUIObject* popup, int32_t index) {
        return dynamic_cast<CGUIButton*>(static_cast<CGUICompositeObject*>(popup)->GetChild(index));
    }
    CCallPopupRequester* StreamedCall() {
        CallStreamDesc desc;
        desc.textA = testsupport::GuiTextDesc{};
        desc.textA->textId = 5;
        desc.button1Text = testsupport::GuiTextDesc{};
        desc.button1Text->textId = 7;
        desc.button1Command = {kProbeCommandId, nullptr};
        desc.button2Text = testsupport::GuiTextDesc{};
        desc.button2Text->textId = 8;
        desc.button2Command = {kProbeCommandId, nullptr};
        auto* requester = new CCallPopupRequester();
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        WriteCallStream(out, desc);
        EXPECT_EQ(out.Error(), "");
        ReadWith(out.Bytes(), [requester] {
            requester->ReadFromStream();
            return requester;
        });
        return requester;
    }

    int streamedButtons = 0;
};

TEST_F(RequestersEndToEndTest, StreamedCallPopupRunsThePressedButtonsCommandOnceAndShowsAgain) {
    CCallPopupRequester* requester = StreamedCall();
    const int32_t before = dialog->GetNumberOfChildren();
    CNavAnimatedPopup* popup = Show(requester);
    ASSERT_NE(popup, nullptr);
    CGUICommand* firstClose = requester->GetCloseCommand();
    ASSERT_NE(firstClose, nullptr);
    // Child 3 is the second button: its close animation runs first, then its command.
    ASSERT_TRUE(ChildButton(popup, 3)->DoClick(0, 0));
    Loop();
    EXPECT_EQ(dialog->GetNumberOfChildren(), before + 1);
    EXPECT_EQ(probe.Runs("button 2"), 0);
    ASSERT_TRUE(LoopUntil([&] { return probe.Runs("button 2") == 1; }));
    EXPECT_EQ(dialog->GetNumberOfChildren(), before);
    for (int pass = 0; pass < 5; ++pass) Loop();
    EXPECT_EQ(probe.Runs("button 2"), 1);
    EXPECT_EQ(probe.Runs("button 1"), 0);
    // Read from a dialog file, it stays for the next click, with commands of its own run.
    EXPECT_NE(Handler().FindQueue(requester), CGUICommandHandler::Queue::None);
    EXPECT_EQ(requester->GetCloseCommand(), nullptr);
    popup = Show(requester);
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(requester->GetCloseCommand(), nullptr);
    ASSERT_TRUE(ChildButton(popup, 2)->DoClick(0, 0));
    ASSERT_TRUE(LoopUntil([&] { return probe.Runs("button 1") == 1; }));
    EXPECT_EQ(probe.Runs("button 2"), 1);
    EXPECT_EQ(dialog->GetNumberOfChildren(), before);
    EXPECT_FALSE(InputBlocked());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(RequestersEndToEndTest, CallPopupBuiltInCodeGoesWithItsPopup) {
    auto* requester = new CCallPopupRequester(1, kCallPopup, CGUIString("A"), CGUIString("B"), 29, probe.Make("one"),
                                              30, probe.Make("two"), false);
    CNavAnimatedPopup* popup = Show(requester);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(ChildButton(popup, 3)->DoClick(0, 0));
    ASSERT_TRUE(LoopUntil([&] { return probe.Runs("two") == 1; }));
    ASSERT_TRUE(LoopUntil([&] { return probe.Deleted("one") && probe.Deleted("two"); }));
    EXPECT_EQ(Handler().FindQueue(requester), CGUICommandHandler::Queue::None);
    EXPECT_EQ(probe.Runs("one"), 0);
}

TEST_F(RequestersEndToEndTest, ListBoxChoiceReachesTheSelectionAfterThePopupHasClosed) {
    SelectionSeen seen;
    auto* selection = new NotingSelection(dialog, seen);
    auto formatter = std::make_unique<testsupport::ScriptedFormatter<SearchListRow>>();
    auto* rows = formatter.get();
    auto* requester = new CListBoxRequester(CGUIString("Pick"), CGUIString(""), nullptr, selection,
                                            std::move(formatter), SearchRequestPtr(new KeepingSearch()), false, false);
    const int32_t before = dialog->GetNumberOfChildren();
    ASSERT_TRUE(Handler().AddCommand(requester));
    Handler().Process();
    auto* popup = dynamic_cast<CGUICompositeObject*>(requester->GetPopup());
    ASSERT_NE(popup, nullptr);
    // The list and the entry templates in place of the file's placeholder: children 2 and 3.
    delete popup->GetChild(2);
    new CNavScrollableList(0, Px(40), Px(90), Px(100), 0, popup, 22, false, 0, false, false, false);
    auto* templates = new CGUICompositeObject(0, 0, Px(90), Px(30), popup, 23);
    for (int32_t i = 0; i < 4; ++i) {
        new CNavGenericButton(0, 0, 0, 0, Px(90), Px(30), CGUIString("t"), CGUIString(""), templates, 30 + i, nullptr,
                              false);
    }
    ASSERT_TRUE(LoopUntil([&] {
        auto* animated = dynamic_cast<CNavAnimatedPopup*>(popup);
        return animated->IsFullyOpen() && !InputBlocked();
    }));
    // Results arrive: the search queues the filler.
    SearchListRow row;
    row.id = 42;
    row.firstLine = CGUIString("forty-two");
    rows->Push(row);
    ASSERT_NE(requester->GetFiller(), nullptr);
    ASSERT_TRUE(Handler().AddCommand(requester->GetFiller()));
    Loop();
    auto* list = dynamic_cast<CNavScrollableList*>(popup->GetChild(2));
    ASSERT_EQ(list->GetNumberOfEntries(), 1);

    ASSERT_TRUE(dynamic_cast<CGUIButton*>(list->GetEntry(0))->DoClick(0, 0));
    Handler().Process();
    EXPECT_EQ(seen.resultId, 42);
    EXPECT_TRUE(seen.chosen);
    bool stopQueued = false;
    for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
        stopQueued = stopQueued || dynamic_cast<NavigationManagement::CStopCurSearchCmd*>(command) != nullptr;
    }
    EXPECT_TRUE(stopQueued);
    EXPECT_EQ(seen.runs, 0);
    ASSERT_TRUE(LoopUntil([&] { return seen.runs > 0; }));
    // The destructor command deleted the popup before the selection ran.
    EXPECT_EQ(seen.childrenAtRun, before);
    for (int pass = 0; pass < 5; ++pass) Loop();
    EXPECT_EQ(seen.runs, 1);
    EXPECT_EQ(dialog->GetNumberOfChildren(), before);
    EXPECT_EQ(Handler().FindQueue(requester), CGUICommandHandler::Queue::None);
    EXPECT_FALSE(InputBlocked());
}

}  // namespace requesterse2etest
