/*
 * Runs the settings dialog filler on records built in code and checks the rows it leaves in a real
 * scrollable list. Each test fills a SettingsPageData, which RowsFormatter hands to the filler;
 * the filler makes the row controls after a template file written in SetUp. The three flags of the
 * record choose the kind of run: a plain fill, a quiet update, a change of gray state or a refill.
 * The slot for control commands is stubbed and notes which controls were bound, in order. The
 * settings entries and the volume flag are static, so the fixture resets them around each test.
 */
#include "app/dialogs/fillers/CSettingsDialogFillerCmd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/settings/CNavSettingsControl.h"
#include "app/formatters/base/CSettingsPageFormatter.h"
#include "foundation/settings/CEntryRepresentation.h"
#include "foundation/settings/CSelectEntry.h"
#include "foundation/settings/SettingsStore.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/writers/SettingsControlWriter.h"

namespace settingslisttest {
namespace {

constexpr int32_t kSettingsDialog = 900;
constexpr int32_t kTemplateRoot = 5127;

// Hands the test's record over once per run.
class RowsFormatter final : public CFormatter {
public:
    // Keeps a reference, not a copy: the record has to live until the run is over. RunFiller sees
    // to that by running the command before it returns.
    explicit RowsFormatter(const SettingsPageData& data, bool fails = false) : data_(data), fails_(fails) {}
    bool GetData(FormatterRecord& record) override {
        // Throws an int, which a handler for std::exception would not catch; the filler has to
        // take exceptions of other types too.
        if (fails_) throw 1;
        auto* out = dynamic_cast<SettingsPageData*>(&record);
        // A record of another type makes the pointer cast give null, and the formatter then
        // reports that it has no data.
        if (out == nullptr) return false;
        out->rows = data_.rows;
        out->immediate = data_.immediate;
        out->parentRefilled = data_.parentRefilled;
        out->pageChanged = data_.pageChanged;
        return true;
    }

private:
    const SettingsPageData& data_;
    bool fails_;
};

CountedPtr<CEntryRepresentation> TextList(std::vector<std::string> texts) {
    CountedPtr<CTextListRepresentation> list(new CTextListRepresentation());
    for (const std::string& text : texts) list->Texts().emplace_back(text.c_str());
    return list;
}

// Texts and images pair up by position: with x, y, z and 31, 32, 33 the value y has image 32.
CountedPtr<CEntryRepresentation> ImageList(std::vector<std::string> texts, std::vector<int> images) {
    CountedPtr<CTextNumberListRepresentation> list(new CTextNumberListRepresentation());
    for (const std::string& text : texts) list->Texts().emplace_back(text.c_str());
    list->Numbers() = std::move(images);
    return list;
}

// A bar has no texts, just a number of steps and two pictures. LevelBar(8, 558, 557) gives eight
// values, shown with 558 for the chosen part and 557 for the rest.
CountedPtr<CEntryRepresentation> LevelBar(int count, int chosen, int unchosen) {
    CountedPtr<CLevelBarRepresentation> bar(new CLevelBarRepresentation());
    bar->optionCount = count;
    bar->chosenPicture = chosen;
    bar->unchosenPicture = unchosen;
    return bar;
}

// Indexes count from 0: Single(2) over a, b, c chooses c, and Multi({0, 2}) chooses a and c.
CountedPtr<CSelectEntry> Single(int index) { return CountedPtr<CSelectEntry>(new CSingleSelectEntry(index)); }
CountedPtr<CSelectEntry> Multi(std::vector<int> indexes) {
    return CountedPtr<CSelectEntry>(new CMultiSelectEntry(std::move(indexes)));
}

// An empty representation pointer is passed on as it is; the failure test relies on that. A
// disabled value of 1 shows up as a grayed-out control.
CountedPtr<CSettingsListEntry> Row(const std::wstring& label, CountedPtr<CSelectEntry> select,
                                   CountedPtr<CEntryRepresentation> representation, int disabled = 0) {
    CountedPtr<CSettingsListEntry> row(new CSettingsListEntry(label, 600));
    row->SetSelectEntry(select);
    row->SetRepresentation(representation);
    row->SetDisabled(disabled);
    return row;
}

class SettingsListFillerTest : public fillertest::FillerTest {
protected:
    void SetUp() override {
        FillerTest::SetUp();
        LoadStartupFiles("dlg\\", StandardDialogEntries());
        WriteTemplate();
        dialog = Dialog(kSettingsDialog);
        // The list carries the ID kList of the filler and hangs under the dialog, since the filler
        // is given the dialog's number and not the list itself.
        list = new CNavScrollableList(0, Px(20), Px(300), Px(200), 0, dialog, CSettingsDialogFillerCmd::kList, true, 0,
                                      false, false, false);
        // Notes the controls in the order in which the filler asks for their commands, so bound[2]
        // belongs to the third row after a first fill.
        upper::navHandleSettingsControlCommandsFor.Fill([this](CNavSettingsControl* control) -> CGUICommand* {
            auto* stub = new fillertest::StubCommand("settings control");
            bound.push_back(control);
            return stub;
        });
        SettingsStore::SetVolumeZeroFlag(false);
        // Comes last, so that messages from the preparation don't count against the test.
        errors.Clear();
    }
    void TearDown() override {
        // The stub captures this fixture and must not outlive it.
        upper::navHandleSettingsControlCommandsFor.Clear();
        CNavSettingsControl::SetSettingsEntries({});
        SettingsStore::SetVolumeZeroFlag(false);
        FillerTest::TearDown();
    }
    // Writes the dialog file with the one control that serves as the pattern for rows. Its picture
    // numbers are used nowhere else in these tests: indicators 11, 12 and 13 on a finished row
    // therefore show that they came from the template, and anything else that the filler set them.
    void WriteTemplate() {
        testsupport::NavSettingsControlDesc control;
        control.imageButton.button.object = testsupport::GuiPlain(0, 0, 300, 40, 5128);
        testsupport::GuiTextDesc label;
        label.textId = -1;
        label.literal = "template";
        label.singleLine = true;
        label.width = 100;
        label.height = 20;
        control.imageButton.button.label = label;
        control.mode = 3;
        control.indicators = {11, 12, 13};
        control.valueWidth = 250;
        control.levelOn = 21;
        control.levelOff = 22;
        testsupport::GuiObjectDesc element;
        // The description is captured by value, so the element stays valid on its own when the
        // writer calls it later.
        element.element = [control](testsupport::GuiStreamWriter& out) {
            testsupport::WriteNavSettingsControlElement(out, control);
        };
        testsupport::GuiObjectDesc templateRoot = testsupport::GuiComposite(0, 0, 480, 272, kTemplateRoot, {element});
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiDialogFile(out, templateRoot);
        WriteDisk("dlg\\d127.dlg", out.Bytes());
    }
    void RunFiller(const SettingsPageData& data, bool fails = false) {
        Run(new CSettingsDialogFillerCmd(kSettingsDialog, std::make_unique<RowsFormatter>(data, fails)));
    }
    // A row is a composite with the settings control as its first child. The row must exist, which
    // is why tests assert the number of entries before they come here.
    CNavSettingsControl& Control(int32_t row) {
        auto* composite = dynamic_cast<CGUICompositeObject*>(list->GetEntry(row));
        auto* control = composite ? dynamic_cast<CNavSettingsControl*>(composite->GetChild(0)) : nullptr;
        EXPECT_NE(control, nullptr) << row;
        return *control;
    }
    // One flag for each value of the row, in order; a row with b chosen out of a, b, c gives
    // false, true, false.
    std::vector<bool> Checked(int32_t row) {
        std::vector<bool> flags;
        for (const SettingsControlEntry& entry : Control(row).GetEntries()) flags.push_back(entry.selected);
        return flags;
    }
    std::string Label(int32_t row) { return LabelOf(Control(row).GetLabel()); }
    // Five text rows "T<100 + i>" with the values a, b, c.
    SettingsPageData FiveRows(int index) {
        SettingsPageData data;
        // The same index is chosen in each row: FiveRows(1) has b chosen five times, under the
        // labels T100 to T104.
        for (int row = 0; row < 5; ++row) {
            data.rows.push_back(Row(L"T" + std::to_wstring(100 + row), Single(index), TextList({"a", "b", "c"})));
        }
        return data;
    }

    CGUICompositeObject* dialog = nullptr;
    CNavScrollableList* list = nullptr;
    std::vector<CNavSettingsControl*> bound;
};

TEST_F(SettingsListFillerTest, BuildsOneRowPerEntryInOrder) {
    // Set before the run, because the row labelled T749 takes its pictures according to this flag.
    // The row T102 has the same bar and serves as the comparison.
    SettingsStore::SetVolumeZeroFlag(true);
    SettingsPageData data;
    data.rows = {
        Row(L"T100", Single(2), TextList({"a", "b", "c"})),
        Row(L"T101", Multi({0, 2}), ImageList({"x", "y", "z"}, {31, 32, 33}), 1),
        Row(L"T749", Single(3), LevelBar(8, 558, 557)),
        Row(L"T579", Single(0), TextList({"on", "off"})),
        Row(L"T102", Single(1), LevelBar(8, 558, 557)),
    };
    RunFiller(data);
    EXPECT_TRUE(errors.Errors().empty()) << errors.Errors().front();
    ASSERT_EQ(list->GetNumberOfEntries(), 5);
    const char* labels[] = {"T100", "T101", "T749", "T579", "T102"};
    for (int32_t row = 0; row < 5; ++row) {
        EXPECT_EQ(Label(row), labels[row]);
        EXPECT_EQ(Control(row).GetSettingsEntryIndex(), static_cast<uint32_t>(row));
        EXPECT_EQ(Control(row).GetParentDialog(), kSettingsDialog);
        EXPECT_TRUE(Control(row).IsAutoStore());
        EXPECT_EQ(Control(row).IsGrayedOut(), row == 1);
        ASSERT_NE(Control(row).GetCommand(), nullptr);
        // The position in bound equals the row, so commands are requested once per row and from
        // top to bottom.
        EXPECT_EQ(bound[static_cast<size_t>(row)], &Control(row));
    }
    EXPECT_EQ(Checked(0), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Control(0).GetCurrentEntry(), 2u);
    EXPECT_EQ(LabelOf(Control(0).GetValueText()), "c");
    EXPECT_FALSE(Control(0).IsMultiSelect());
    EXPECT_TRUE(Control(1).IsMultiSelect());
    EXPECT_EQ(Checked(1), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Control(1).GetEntries()[1].icon, 32);
    // The muted volume switch shows its second picture for both.
    EXPECT_EQ(Control(2).GetLevelImages(), (std::array<int32_t, 2>{557, 557}));
    EXPECT_EQ(Control(2).GetNumberOfEntries(), 8u);
    EXPECT_EQ(Control(2).GetCurrentEntry(), 3u);
    // The same bar under another label keeps both its pictures in spite of the flag.
    EXPECT_EQ(Control(4).GetLevelImages(), (std::array<int32_t, 2>{558, 557}));
    // The row T579 gets 444 for its three indicators, while T100 below keeps those of the
    // template.
    EXPECT_EQ(Control(3).GetIndicatorImages(), (std::array<int32_t, 3>{444, 444, 444}));
    EXPECT_EQ(Control(0).GetIndicatorImages(), (std::array<int32_t, 3>{11, 12, 13}));
    EXPECT_EQ(CNavSettingsControl::GetSettingsEntries().size(), 5u);
    // The template went with the run; the list opens.
    EXPECT_EQ(root->GetObjectByID(kTemplateRoot), nullptr);
    // Opening may take several steps, so a running animation counts as well as a list that is
    // already open.
    EXPECT_TRUE(list->GetAnimationState() != 0 || list->IsOpen());
}

TEST_F(SettingsListFillerTest, RefillRebuildsTheRowsInPlaceAndUpdatesChangeOnlyWhatTheyShould) {
    SettingsPageData data = FiveRows(0);
    RunFiller(data);
    ASSERT_EQ(list->GetNumberOfEntries(), 5);
    // The addresses are kept to show after the refill that the controls are the same objects and
    // were not replaced by new ones.
    std::vector<CNavSettingsControl*> controls;
    for (int32_t row = 0; row < 5; ++row) controls.push_back(&Control(row));

    // A run over existing rows: the selection follows, the values stay; set again
    // quietly, it is not written back.
    data = FiveRows(1);
    data.rows[3]->SetDisabled(1);
    data.immediate = true;
    RunFiller(data);
    // Had setting the new selection stored it again, a command would be waiting here.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting), 0);
    EXPECT_EQ(list->GetNumberOfEntries(), 5);
    EXPECT_EQ(Checked(0), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Control(3).IsGrayedOut());

    // Gray-only: no value changes.
    data = FiveRows(2);
    data.rows[3]->SetDisabled(0);
    // The record now chooses c, but with this flag only the disabled state is taken over: b stays
    // chosen and row 3 loses its gray.
    data.pageChanged = true;
    RunFiller(data);
    Forget();
    EXPECT_EQ(Checked(0), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(Control(3).IsGrayedOut());

    // Refill: the same five controls with new values; nothing appended.
    data = FiveRows(2);
    // Row 0 changes its label and goes from three values to two, so its flags must shrink as well:
    // Checked(0) has two elements afterwards.
    data.rows[0] = Row(L"T200", Single(0), TextList({"p", "q"}));
    data.parentRefilled = true;
    // Emptied so that the count of five below comes from the refill alone; the commands are bound
    // anew although the controls stay.
    bound.clear();
    RunFiller(data);
    ASSERT_EQ(list->GetNumberOfEntries(), 5);
    for (int32_t row = 0; row < 5; ++row) EXPECT_EQ(&Control(row), controls[static_cast<size_t>(row)]);
    EXPECT_EQ(bound.size(), 5u);
    EXPECT_EQ(Label(0), "T200");
    EXPECT_EQ(Checked(0), (std::vector<bool>{true, false}));
    EXPECT_EQ(Checked(4), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(SettingsListFillerTest, FailuresAreLoggedAndRowsAlreadyAddedStay) {
    SettingsPageData data;
    // The middle row has no representation. The first row is in the list by then and stays, and
    // the third is not reached, which gives one entry.
    data.rows = {Row(L"T100", Single(0), TextList({"a"})), Row(L"T101", Single(0), {}),
                 Row(L"T102", Single(0), TextList({"b"}))};
    RunFiller(data);
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{
                  "CSettingsDialogFillerCmd::Do: The pointer to the representation class in the list is NULL.\n",
                  "An exception is caught in CSettingsDialogFillerCmd::Do: Something bad happened.\n"}));
    EXPECT_EQ(list->GetNumberOfEntries(), 1);

    errors.Clear();
    // The formatter throws this time. The filler logs that failure first and then the general
    // message of its outer handler, as in the other failures that end in an exception.
    RunFiller(data, true);
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{
                  "CSettingsDialogFillerCmd::Do: Something bad happened while executing CSettingsDlgFormatter::GetData.\n",
                  "An exception is caught in CSettingsDialogFillerCmd::Do: Something bad happened.\n"}));

    errors.Clear();
    // Taken out of the dialog before it is deleted, so the filler finds no list there. The member
    // list dangles from here on, and Control must not be called again in this test.
    list->SetParent(nullptr);
    delete list;
    RunFiller(data);
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{
                  "CSettingsDialogFillerCmd::Do: The pointer to the scrollable list of secondary setting popup is NULL.\n",
                  "An exception is caught in CSettingsDialogFillerCmd::Do: Something bad happened.\n"}));

    errors.Clear();
    // A missing formatter gives a single message, because this check ends the run without an
    // exception.
    Run(new CSettingsDialogFillerCmd(kSettingsDialog, nullptr));
    EXPECT_EQ(errors.Errors(),
              std::vector<std::string>{"CSettingsDialogFillerCmd::Do: Pointer to dialog or to formatter is NULL.\n"});
}

}  // namespace
}  // namespace settingslisttest
