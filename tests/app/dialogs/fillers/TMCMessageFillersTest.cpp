/*
 * Runs the traffic message filler commands on dialogs built by the fixture and checks the labels,
 * colours, images, commands and error log they leave behind. Stub formatters hand prepared data to
 * a filler, which copies it into the widgets found by id. Factory slots shared through `upper` are
 * filled with lambdas that record each command as text, so a test can compare a whole chain such
 * as "load popup ... -> detail 0 7". The list tests and the detail popup tests share one fixture,
 * the second derived from the first. Row and detail dialogs are written to the test disk in SetUp
 * and loaded again by the filler, so the files must exist before a run.
 */
#include "app/dialogs/fillers/TMCMessageFillers.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/guidance/CNavTMCEntryControl.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "app/formatters/traffic/CTMCMessageDetailFormatter.h"
#include "gui/framework/CGUIImage.h"
#include "tests/support/writers/GuiImageWriter.h"
#include "app/formatters/traffic/CTMCMessageListFormatter.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/writers/NavControlWriter.h"
#include "tests/support/writers/NavGuidanceWriter.h"
#include "tests/support/writers/TrafficRowWriter.h"

namespace tmcmessagetest {
namespace {

constexpr int32_t kTrafficDialog = CZorvatTMCDialogFillerCmd::kTrafficDialog;

// Gives the same rows on every call. Title and subtitle are fixed, so the summary label reads the
// same even when there are no rows. Rows are appended to the record, so it has to arrive empty.
class ListFormatter final : public CFormatter {
public:
    explicit ListFormatter(const std::vector<TMCListRow>& rows, bool noMessages = false, bool modeTwo = true)
        : rows_(rows), noMessages_(noMessages), modeTwo_(modeTwo) {}
    bool GetData(FormatterRecord& record) override {
        // A record of another type makes the cast null and the call return false, with nothing
        // written.
        auto* out = dynamic_cast<TMCListData*>(&record);
        if (out == nullptr) return false;
        out->title = CGUIString("3 messages");
        out->subtitle = CGUIString("On route");
        for (const TMCListRow& row : rows_) out->rows.PushBack(row);
        out->noMessages = noMessages_;
        out->modeTwo = modeTwo_;
        return true;
    }

private:
    std::vector<TMCListRow> rows_;
    bool noMessages_;
    bool modeTwo_;
};

// Works as a queue of keys. With {42} the first call returns true with key 42 and the second
// returns false; with no keys the first call already fails.
class KeyFormatter final : public CFormatter {
public:
    explicit KeyFormatter(std::vector<int32_t> keys) : keys_(std::move(keys)) {}
    bool GetData(FormatterRecord& record) override {
        auto* out = dynamic_cast<MessageKeyData*>(&record);
        if (out == nullptr || keys_.empty()) return false;
        out->key = keys_.front();
        // The key has to go once it is handed out; otherwise a caller that asks until it gets
        // false would never finish.
        keys_.erase(keys_.begin());
        return true;
    }

private:
    std::vector<int32_t> keys_;
};

// Derives each text from the key so that a failing check shows which row filled a widget: key 7
// gives "v7", "first7" and "A7". The kind ends up in avoidState, the field by which the filler
// picks the row dialog.
TMCListRow Message(uint32_t key, int32_t kind, std::array<uint32_t, 4> images = {}) {
    TMCListRow row;
    row.key = key;
    row.valueText = CGUIString(("v" + std::to_string(key)).c_str());
    row.unitText = CGUIString("km");
    row.firstText = CGUIString(("first" + std::to_string(key)).c_str());
    row.secondText = CGUIString(("A" + std::to_string(key)).c_str());
    row.backgroundColour = 0x111111;
    row.foregroundColour = 0x222222;
    row.images = images;
    row.avoidState = kind;
    return row;
}

// Pairs textId -1 with the characters themselves, so the label's text comes straight from the
// descriptor.
testsupport::GuiTextDesc Literal(const char* literal) {
    testsupport::GuiTextDesc text;
    text.textId = -1;
    text.literal = literal;
    text.singleLine = true;
    return text;
}

class TMCMessageFillersTest : public fillertest::FillerTest {
protected:
    void SetUp() override {
        FillerTest::SetUp();
        RemoveFactories();
        InstallFactories(FactoryEdition::Device);
        LoadStartupFiles("dlg\\", StandardDialogEntries());
        // Image 1703 is not in this list although the first test puts it in a row; that test
        // relies on its being unavailable. An image newly expected by a check has to be added
        // here.
        Images({5, 6, 125, 126, 127, 128, 382, 383, 1700, 1702});
        WriteRowDialog(149, false);
        WriteRowDialog(148, true);
        dialog = Dialog(kTrafficDialog);
        new CGUIObject(0, 0, Px(10), Px(10), dialog, CZorvatTMCDialogFillerCmd::kNoMessagesObject);
        summary = Field(dialog, CZorvatTMCDialogFillerCmd::kSummaryButton);
        list = new CNavScrollableList(0, Px(40), Px(300), Px(200), 0, dialog, CZorvatTMCDialogFillerCmd::kList, true, 0,
                                      false, false, false);
        // Every stub is noted in made as well as returned, so a test can inspect a command even
        // when no widget holds it.
        auto record = [this](std::string what) -> CGUICommand* {
            auto* stub = new fillertest::StubCommand(std::move(what));
            made.push_back(stub);
            return stub;
        };
        // These slots outlive a single test and the lambdas reach into this fixture, so each Fill
        // here needs its Clear in TearDown.
        upper::navHandleTMCDetailPopupCmdFor.Fill([record](int32_t action, int32_t key) {
            return record("detail " + std::to_string(action) + " " + std::to_string(key));
        });
        upper::navToggleTMCMessageModeCmdFor.Fill([record](int32_t key) { return record("toggle " + std::to_string(key)); });
        // Drops anything logged during set-up, because the tests compare the log with an exact or
        // empty list.
        errors.Clear();
    }
    // The slots are emptied before the base class tears down, so no lambda that captured this
    // fixture is left callable afterwards.
    void TearDown() override {
        upper::navHandleTMCDetailPopupCmdFor.Clear();
        upper::navToggleTMCMessageModeCmdFor.Clear();
        FillerTest::TearDown();
    }
    // Writes to the path the filler loads from, for example d149.dlg under dlg. Writing the same
    // path again replaces the dialog for later runs.
    void WriteRowDialog(int32_t dialogId, bool withToggle) {
        WriteDisk("dlg\\d" + std::to_string(dialogId) + ".dlg", testsupport::TrafficRowDialogBytes(withToggle));
    }
    // Dereferences the cast without a check, so the index must name an existing row; tests assert
    // the number of entries first.
    CGUICompositeObject& RowAt(int32_t index) { return *dynamic_cast<CGUICompositeObject*>(list->GetEntry(index)); }
    CNavTMCEntryControl& EntryAt(int32_t index) { return *dynamic_cast<CNavTMCEntryControl*>(RowAt(index).GetChild(0)); }
    // In a row the entry is child 0 and the toggle child 1. This one hands back the cast result as
    // a pointer, so a child of another type shows up as null.
    CNavGenericButtonExt* ToggleAt(int32_t index) { return dynamic_cast<CNavGenericButtonExt*>(RowAt(index).GetChild(1)); }

    CGUICompositeObject* dialog = nullptr;
    CGUITextField* summary = nullptr;
    CNavScrollableList* list = nullptr;
};

TEST_F(TMCMessageFillersTest, RowsComeFromTheirDialogsByKind) {
    const std::vector<TMCListRow> messages = {Message(7, 1, {1702, 1703, 0, 5}), Message(8, 2), Message(9, 3, {6})};
    Run(new CZorvatTMCDialogFillerCmd(kTrafficDialog, std::make_unique<ListFormatter>(messages)));
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(errors.Errors().empty()) << errors.Errors().front();
    // Title and subtitle are joined with two spaces.
    EXPECT_EQ(LabelOf(summary), "3 messages  On route");
    EXPECT_FALSE(dialog->GetObjectByID(CZorvatTMCDialogFillerCmd::kNoMessagesObject)->IsGrayedOut());
    ASSERT_EQ(list->GetNumberOfEntries(), 3);
    // Kind 1 has a row of 149 (no toggle), 2 and 3 of 148.
    EXPECT_EQ(RowAt(0).GetNumberOfChildren(), 1);
    EXPECT_EQ(RowAt(1).GetNumberOfChildren(), 2);
    EXPECT_EQ(RowAt(2).GetNumberOfChildren(), 2);

    CNavTMCEntryControl& first = EntryAt(0);
    EXPECT_EQ(LabelOf(first.GetLabel()), "v7");
    EXPECT_EQ(LabelOf(first.GetSecondLabel()), "km");
    EXPECT_EQ(LabelOf(first.GetThirdLabel()), "first7");
    EXPECT_EQ(LabelOf(first.GetFourthText()), "A7");
    EXPECT_EQ(first.GetOutlineColor(), 0x222222u);
    EXPECT_EQ(first.GetFillColor(), 0x111111u);
    // From {1702, 1703, 0, 5} the empty slot 0 and the unavailable 1703 are dropped, while the
    // order of the rest is kept.
    EXPECT_EQ(first.GetEventImages(), (std::vector<int32_t>{1702, 5}));
    EXPECT_EQ(fillertest::Describe(first.GetCommand()), "load popup 122 441 0 0 -> detail 0 7");

    CNavGenericButtonExt* notAvoided = ToggleAt(1);
    CNavGenericButtonExt* avoided = ToggleAt(2);
    ASSERT_NE(avoided, nullptr);
    // Kind 3 differs from kind 2 in the first of the five icon images, 383 against 382, and in the
    // standard image, 125 against 126. The other four icon images are 382 for both.
    EXPECT_EQ(avoided->GetSecondIconImages(), (std::array<int32_t, 5>{383, 382, 382, 382, 382}));
    EXPECT_EQ(avoided->GetStandardImage(), 125);
    EXPECT_EQ(avoided->GetPressedImage(), 128);
    EXPECT_EQ(avoided->GetGrayedOutImage(), 127);
    EXPECT_EQ(notAvoided->GetSecondIconImages(), (std::array<int32_t, 5>{382, 382, 382, 382, 382}));
    EXPECT_EQ(notAvoided->GetStandardImage(), 126);
    EXPECT_EQ(fillertest::Describe(avoided->GetCommand()), "toggle 9");
    EXPECT_FALSE(avoided->IsInvisible());

    // Without the manager's decision mode the toggles are hidden; the rows are made anew.
    Run(new CZorvatTMCDialogFillerCmd(kTrafficDialog, std::make_unique<ListFormatter>(messages, false, false)));
    ASSERT_EQ(list->GetNumberOfEntries(), 3);
    EXPECT_TRUE(ToggleAt(1)->IsInvisible());
}

TEST_F(TMCMessageFillersTest, NoMessagesGrayTheButtonAndHideTheKeptRows) {
    Run(new CZorvatTMCDialogFillerCmd(kTrafficDialog, std::make_unique<ListFormatter>(std::vector<TMCListRow>{Message(7, 1)})));
    ASSERT_EQ(list->GetNumberOfEntries(), 1);
    Run(new CZorvatTMCDialogFillerCmd(kTrafficDialog, std::make_unique<ListFormatter>(std::vector<TMCListRow>{}, true)));
    EXPECT_TRUE(dialog->GetObjectByID(CZorvatTMCDialogFillerCmd::kNoMessagesObject)->IsGrayedOut());
    EXPECT_TRUE(list->IsInvisible());
    // The row of the first run is still in the list: this path hides the list and its row but does
    // not remove them. The summary is written all the same.
    ASSERT_EQ(list->GetNumberOfEntries(), 1);
    EXPECT_TRUE(list->GetEntry(0)->IsInvisible());
    EXPECT_EQ(LabelOf(summary), "3 messages  On route");
}

// Messages there, but none in the list's mode (none on the route yet): the list is not drawn
// empty, and shows again with the first row.
TEST_F(TMCMessageFillersTest, MessagesThatTheModeLeavesOutHideTheEmptyList) {
    Run(new CZorvatTMCDialogFillerCmd(kTrafficDialog, std::make_unique<ListFormatter>(std::vector<TMCListRow>{}, false)));
    EXPECT_EQ(list->GetNumberOfEntries(), 0);
    EXPECT_TRUE(list->IsInvisible());
    CGUIObject* noMessages = dialog->GetObjectByID(CZorvatTMCDialogFillerCmd::kNoMessagesObject);
    // The formatter reports noMessages as false here, so it is the lack of rows that grays the
    // object.
    EXPECT_TRUE(noMessages->IsGrayedOut());
    Run(new CZorvatTMCDialogFillerCmd(kTrafficDialog, std::make_unique<ListFormatter>(std::vector<TMCListRow>{Message(7, 1)})));
    EXPECT_FALSE(list->IsInvisible());
    // Both states are set again on each run, so the graying of the previous run does not stick.
    EXPECT_FALSE(noMessages->IsGrayedOut());
}

// Kinds 1 to 3 have a row dialog of their own; 4 stands for any other value.
TEST_F(TMCMessageFillersTest, UnknownKindsFollowThePreviousRowOrEndTheRun) {
    Run(new CZorvatTMCDialogFillerCmd(kTrafficDialog,
                                      std::make_unique<ListFormatter>(std::vector<TMCListRow>{Message(7, 1), Message(8, 4)})));
    ASSERT_EQ(list->GetNumberOfEntries(), 2);
    // The row of kind 4 reuses the dialog of the kind 1 row before it, so it has one child and no
    // toggle.
    EXPECT_EQ(RowAt(1).GetNumberOfChildren(), 1);
    EXPECT_TRUE(errors.Errors().empty());

    // With kind 4 first there is no earlier row to follow. The run ends there, so the valid
    // message 7 behind it is not added either.
    Run(new CZorvatTMCDialogFillerCmd(kTrafficDialog,
                                      std::make_unique<ListFormatter>(std::vector<TMCListRow>{Message(8, 4), Message(7, 1)})));
    ASSERT_FALSE(errors.Errors().empty());
    EXPECT_EQ(errors.Errors().back(), "CZorvatTMCDialogFillerCmd::Do: Caught an exception.\n");
    // The two rows of the previous run are gone as well, which shows that old rows are removed
    // before the first new one is made.
    EXPECT_EQ(list->GetNumberOfEntries(), 0);

    // A row file that does not load ends the run; the rows before stay.
    errors.Clear();
    // Three bytes replace the good dialog for kinds 2 and 3. The dialog for kind 1 is untouched,
    // so message 7 still gets its row and message 8 ends the run.
    WriteDisk("dlg\\d148.dlg", std::vector<uint8_t>{1, 2, 3});
    Run(new CZorvatTMCDialogFillerCmd(kTrafficDialog,
                                      std::make_unique<ListFormatter>(std::vector<TMCListRow>{Message(7, 1), Message(8, 2)})));
    EXPECT_EQ(list->GetNumberOfEntries(), 1);
    ASSERT_FALSE(errors.Errors().empty());
    EXPECT_EQ(errors.Errors().back(), "CZorvatTMCDialogFillerCmd::Do: Caught an exception.\n");

    errors.Clear();
    // The filler looks the dialog up by id and now finds none: it logs the null pointer first and
    // the caught exception second. The fixture's dialog pointer must not be used after this.
    delete dialog;
    Run(new CZorvatTMCDialogFillerCmd(kTrafficDialog, std::make_unique<ListFormatter>(std::vector<TMCListRow>{})));
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{"CZorvatTMCDialogFillerCmd::Do: The GUI object pointer is NULL.\n",
                                                         "CZorvatTMCDialogFillerCmd::Do: Caught an exception.\n"}));
}

TEST_F(TMCMessageFillersTest, ManualCollisionOpensTheDetailPopupOnce) {
    Dialog(163);
    Run(new CTMCNextManualCollisionFillerCmd(163, std::make_unique<KeyFormatter>(std::vector<int32_t>{42})));
    ASSERT_FALSE(made.empty());
    // The popup command takes the detail command as its follow-up, so it is made last and back()
    // is the head of the chain. The action is 1 here, where a row in the message list uses 0.
    EXPECT_EQ(made.back()->Chain(), "load popup 122 149 0 0 -> detail 1 42");
    EXPECT_TRUE(errors.Errors().empty());

    // Emptied so that the check below speaks for the second run alone: without a key no command is
    // made at all.
    made.clear();
    Run(new CTMCNextManualCollisionFillerCmd(163, std::make_unique<KeyFormatter>(std::vector<int32_t>{})));
    EXPECT_TRUE(made.empty());
}

// --- Detail popup.

class DetailFormatter final : public CFormatter {
public:
    explicit DetailFormatter(const TMCMessageDetail& detail) : detail_(detail) {}
    bool GetData(FormatterRecord& record) override {
        auto* out = dynamic_cast<TMCMessageDetail*>(&record);
        if (out == nullptr) return false;
        // The cast assigns the list row part in one go; the fields added by the derived record
        // follow one by one. A new field in TMCMessageDetail must be copied here too, or the
        // filler would see its default.
        static_cast<TMCListRow&>(*out) = detail_;
        out->entryFlag = detail_.entryFlag;
        out->detailTexts = detail_.detailTexts;
        out->flag = detail_.flag;
        out->modeTwo = detail_.modeTwo;
        return true;
    }

private:
    TMCMessageDetail detail_;
};

// Adds the popup to the list fixture. The traffic dialog stays necessary, because the filler also
// shows and hides button 458 there.
class TMCDetailFillerTest : public TMCMessageFillersTest {
protected:
    static constexpr int32_t kTarget = 448;

    void SetUp() override {
        TMCMessageFillersTest::SetUp();
        // The dialog file is written with image 555 and the test expects 554, so the check can
        // only pass if the filler changes the image.
        Images({554, 555});
        WriteDetailDialog(146, true);
        WriteDetailDialog(147, false);
        popup = Dialog(kTarget);
        for (int32_t id : {455, 457, 991}) buttons[id] = Button(popup, id);
        // Unlike the other three, this button belongs to the traffic dialog and survives when the
        // popup is deleted.
        buttons[458] = Button(dialog, 458);
        // The follow-up is passed into the stub, so a chain reads "destroy 122 -> detail 9 31",
        // and without a follow-up only "destroy 122".
        upper::navDestroyPopupCmdFor.Fill([this](int32_t popupId, CGUIObject*, bool, CGUICommand* followUp) -> CGUICommand* {
            auto* stub = new fillertest::StubCommand("destroy " + std::to_string(popupId), followUp);
            made.push_back(stub);
            return stub;
        });
        detail = TMCMessageDetail();
        static_cast<TMCListRow&>(detail) = Message(31, 2, {1700});
        detail.entryFlag = 1;
        // The order matters: the first four go to fields 453, 450, 452 and 451 in turn, and the
        // fifth goes to 454.
        detail.detailTexts = {CGUIString("A"), CGUIString("B"), CGUIString("C"), CGUIString("D"), CGUIString("detail")};
    }
    void TearDown() override {
        upper::navDestroyPopupCmdFor.Clear();
        TMCMessageFillersTest::TearDown();
    }
    static testsupport::GuiObjectDesc FieldDesc(int32_t id) {
        testsupport::GuiTextFieldDesc field;
        testsupport::GuiTextDesc label = Literal("-");
        label.width = 100;
        label.height = 20;
        field.label = label;
        field.object = testsupport::GuiPlain(0, 0, 100, 20, id);
        testsupport::GuiObjectDesc element;
        // The element is written only when the whole dialog is streamed, after this function has
        // returned, so the lambda must hold the field by value.
        element.element = [field](testsupport::GuiStreamWriter& out) { testsupport::WriteGuiTextFieldElement(out, field); };
        return element;
    }
    // Both dialogs have fields 454 and 460 and entry 459; image 449 and fields 450 to 453 exist
    // only with locations. A null lookup of 449 therefore tells which of the two was loaded.
    void WriteDetailDialog(int32_t dialogId, bool withLocations) {
        std::vector<testsupport::GuiObjectDesc> children;
        if (withLocations) {
            testsupport::GuiImageDesc image;
            image.imageId = 555;
            image.object = testsupport::GuiPlain(0, 0, 10, 10, 449);
            testsupport::GuiObjectDesc element;
            element.element = [image](testsupport::GuiStreamWriter& out) { testsupport::WriteGuiImageElement(out, image); };
            children.push_back(element);
            for (int32_t id = 450; id <= 453; ++id) children.push_back(FieldDesc(id));
        }
        children.push_back(FieldDesc(454));
        children.push_back(FieldDesc(460));
        testsupport::NavTMCEntryDesc entry;
        entry.button.thirdLabel = Literal("third");
        entry.button.generic.secondLabel = Literal("second");
        entry.button.generic.imageButton.button.label = Literal("first");
        entry.button.generic.imageButton.button.object = testsupport::GuiPlain(0, 100, 250, 40, 459);
        testsupport::GuiObjectDesc element;
        element.element = [entry](testsupport::GuiStreamWriter& out) { testsupport::WriteNavTMCEntryElement(out, entry); };
        children.push_back(element);
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        // The outer composite has id 0, by which the tests later find and delete the loaded
        // content.
        testsupport::WriteGuiDialogFile(out, testsupport::GuiComposite(0, 0, 400, 200, 0, children));
        WriteDisk("dlg\\d" + std::to_string(dialogId) + ".dlg", out.Bytes());
    }
    void RunDetail() { Run(new CTMCDetailFillerCmd(kTarget, std::make_unique<DetailFormatter>(detail))); }
    // Hides the base fixture's Field(parent, id) inside this class, so an unqualified call here
    // reads a label and does not create a field.
    std::string Field(int32_t id) { return LabelOf(dynamic_cast<CGUITextField*>(popup->GetObjectByID(id))); }
    // The subscript would insert a null button for an unknown id and then dereference it, so only
    // ids stored in SetUp may be passed.
    std::string CommandOf(int32_t id) { return fillertest::Describe(buttons[id]->GetCommand()); }

    CGUICompositeObject* popup = nullptr;
    std::map<int32_t, CNavGenericButton*> buttons;
    TMCMessageDetail detail;
};

TEST_F(TMCDetailFillerTest, LocationsEntryAndTextsAreShown) {
    RunDetail();
    EXPECT_TRUE(errors.Errors().empty()) << errors.Errors().front();
    for (int32_t id : {455, 457, 458}) {
        EXPECT_EQ(buttons[id]->GetWidth(), Px(54));
        EXPECT_EQ(buttons[id]->GetHeight(), Px(35));
    }
    EXPECT_EQ(buttons[991]->GetWidth(), Px(51));
    EXPECT_EQ(buttons[991]->GetHeight(), Px(40));
    EXPECT_EQ(Field(450), "B");
    EXPECT_EQ(Field(451), "D");
    EXPECT_EQ(Field(452), "C");
    EXPECT_EQ(Field(453), "A");
    EXPECT_EQ(Field(454), "detail");
    // Field 460 shows the row's second text, which Message built from key 31.
    EXPECT_EQ(Field(460), "A31");
    EXPECT_EQ(dynamic_cast<CGUIImage*>(popup->GetObjectByID(449))->GetImage(), 554);
    auto* entry = dynamic_cast<CNavTMCEntryControl*>(popup->GetObjectByID(459));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(LabelOf(entry->GetLabel()), "v31");
    EXPECT_EQ(LabelOf(entry->GetThirdLabel()), "first31");
    EXPECT_EQ(entry->GetEventImages(), std::vector<int32_t>{1700});
    EXPECT_FALSE(buttons[458]->IsInvisible());
    // No decision asked: the routing type button goes, confirm closes the popup.
    EXPECT_TRUE(buttons[991]->IsInvisible());
    EXPECT_EQ(CommandOf(455), "destroy 122");
}

TEST_F(TMCDetailFillerTest, WithoutLocationsThePlainDialogHidesShowInMap) {
    // Clears only the four location texts. The fifth stays, so field 454 must still be filled from
    // the plain dialog.
    for (size_t text = 0; text < 4; ++text) detail.detailTexts[text] = CGUIString("");
    detail.secondText = CGUIString("");
    RunDetail();
    EXPECT_TRUE(errors.Errors().empty()) << errors.Errors().front();
    EXPECT_EQ(popup->GetObjectByID(449), nullptr);
    EXPECT_TRUE(buttons[458]->IsInvisible());
    // This field is hidden because secondText is empty, not because of the missing locations.
    EXPECT_TRUE(popup->GetObjectByID(460)->IsInvisible());
    EXPECT_EQ(Field(454), "detail");
}

TEST_F(TMCDetailFillerTest, DecisionButtonsByKindAndCollision) {
    // With a decision asked, kind 2 and flag 1 give action 8 on button 455; flag 0 gives 7. Button
    // 457 closes the popup first and then runs action 9.
    detail.modeTwo = 1;
    detail.flag = 1;
    RunDetail();
    EXPECT_EQ(CommandOf(455), "detail 8 31");
    EXPECT_EQ(CommandOf(457), "destroy 122 -> detail 9 31");
    EXPECT_FALSE(buttons[991]->IsInvisible());

    // Removes the content loaded by the previous run, so that lookups by id find only what the
    // next run loads.
    delete popup->GetObjectByID(0);
    detail.flag = 0;
    RunDetail();
    EXPECT_EQ(CommandOf(455), "detail 7 31");

    delete popup->GetObjectByID(0);
    // For kind 1 no choice is offered even with modeTwo set: 991 and 455 are hidden, and 457 only
    // closes the popup.
    detail.avoidState = 1;
    RunDetail();
    EXPECT_TRUE(buttons[991]->IsInvisible());
    EXPECT_TRUE(buttons[455]->IsInvisible());
    EXPECT_FALSE(buttons[457]->IsInvisible());
    EXPECT_EQ(CommandOf(457), "destroy 122");
    EXPECT_TRUE(errors.Errors().empty());

    // The popup pointer and the buttons created in it must not be used from here on.
    delete popup;
    RunDetail();
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{"CTMCDetailFillerCmd::Do: The GUI object pointer is NULL.\n",
                                                         "CTMCDetailFillerCmd::Do: Caught an exception.\n"}));
}

}  // namespace
}  // namespace tmcmessagetest
