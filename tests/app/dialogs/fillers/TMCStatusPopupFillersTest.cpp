/*
 * Runs the fillers of two station status popups and of the message filter popup, then checks their
 * texts, selections, commands and error log. The stub formatters refer to data owned by the test,
 * so changing that data between runs changes what the next command shows. The status tests build
 * the popup by hand with two settings controls, which the filler feeds from the first two rows of
 * the tuner data. Those settings entries are static state of CNavSettingsControl and are emptied
 * after each test. Error cases run on the same popup one after another, so each starts from the
 * state the previous one left.
 */
#include "app/dialogs/fillers/TMCStatusPopupFillers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/device/CZorvatLevelIndicator.h"
#include "app/controls/lists/CNavSelectionControl.h"
#include "app/controls/settings/CNavSettingsControl.h"
#include "app/formatters/input/CTmcStationScanCmd.h"
#include "app/formatters/traffic/CTMCMessageCountFormatter.h"
#include "app/formatters/traffic/CTunerInfoFormatter.h"
#include "foundation/settings/CEntryRepresentation.h"
#include "foundation/settings/CSelectEntry.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/support/writers/DeviceControlWriter.h"
#include "tests/support/writers/NavSelectionControlWriter.h"

namespace tmcpopuptest {
namespace {

constexpr int32_t kDevicePopup = 1105;
constexpr int32_t kPopup = 477;
constexpr int32_t kFilterPopup = 123;

using Base = CTMCStatusPopupFillerBase;

// Holds a reference, so the data must outlive the command that owns this formatter.
class TunerFormatter final : public CFormatter {
public:
    explicit TunerFormatter(const TunerInfoData& data) : data_(data) {}
    bool GetData(FormatterRecord& record) override {
        auto* out = dynamic_cast<TunerInfoData*>(&record);
        if (out == nullptr) return false;
        out->rows = data_.rows;
        out->signalLevel = data_.signalLevel;
        out->frequencyText = data_.frequencyText;
        out->stateText = data_.stateText;
        return true;
    }

private:
    const TunerInfoData& data_;
};

// Succeeds only for a listMode from 0 to 4; otherwise it returns false before writing anything to
// the record.
class CountFormatter final : public CFormatter {
public:
    explicit CountFormatter(const TMCMessageCounts& counts) : counts_(counts) {}
    bool GetData(FormatterRecord& record) override {
        auto* out = dynamic_cast<TMCMessageCounts*>(&record);
        if (out == nullptr || counts_.listMode < 0 || counts_.listMode > 4) return false;
        out->listMode = counts_.listMode;
        out->counts = counts_.counts;
        return true;
    }

private:
    const TMCMessageCounts& counts_;
};

// Makes a settings entry with three choices, so a control filled from it has three entries, and
// Single(1) marks the middle one.
CountedPtr<CSettingsListEntry> Row(const std::wstring& label, CountedPtr<CSelectEntry> select, int disabled = 0) {
    CountedPtr<CSettingsListEntry> row(new CSettingsListEntry(label, 664));
    CountedPtr<CTextListRepresentation> texts(new CTextListRepresentation());
    for (const char* text : {"search", "stay", "stop"}) texts->Texts().emplace_back(text);
    row->SetSelectEntry(select);
    row->SetRepresentation(texts);
    row->SetDisabled(disabled);
    return row;
}

CountedPtr<CSelectEntry> Single(int index) { return CountedPtr<CSelectEntry>(new CSingleSelectEntry(index)); }
// A multiple selection is the wrong type for the scan row but is accepted for the second row; the
// tests use it for both cases.
CountedPtr<CSelectEntry> Multi() { return CountedPtr<CSelectEntry>(new CMultiSelectEntry({0})); }

class TMCStatusPopupFillersTest : public fillertest::FillerTest {
protected:
    void SetUp() override {
        FillerTest::SetUp();
        RemoveFactories();
        InstallFactories(FactoryEdition::Device);
        data.frequencyText = CGUIString("87,5 Mhz");
        data.stateText = CGUIString("Receiving");
        data.signalLevel = 3;
        data.rows = {Row(L"Scan", Single(1)), Row(L"Recalculate", Multi(), 1)};
    }
    void TearDown() override {
        // The entries are shared by all settings controls, so they would otherwise carry over into
        // the next test.
        CNavSettingsControl::SetSettingsEntries({});
        FillerTest::TearDown();
    }
    // The popup with its texts, level and buttons, and the two settings controls.
    CGUICompositeObject* Popup(int32_t id, bool withLevel, std::vector<int32_t> buttons = {Base::kSeekDown, Base::kSeekUp}) {
        CGUICompositeObject* popup = Dialog(id);
        frequency = Field(popup, Base::kFrequencyText);
        state = Field(popup, Base::kStateText);
        if (withLevel) {
            testsupport::ZorvatLevelIndicatorDesc desc;
            desc.object = testsupport::GuiPlain(0, 0, 50, 10, Base::kLevel);
            std::unique_ptr<CZorvatLevelIndicator> indicator =
                LoadAs<CZorvatLevelIndicator>(desc, &testsupport::WriteZorvatLevelIndicatorElement);
            level = indicator.get();
            // The raw pointer is kept above because release() empties the unique_ptr; from here
            // the indicator belongs to the popup. If loading fails, level is null and the popup
            // has no indicator.
            if (indicator) indicator.release()->SetParent(popup);
        }
        for (int32_t button : buttons) seek.push_back(Button(popup, button));
        // The labels "s" and "r" are placeholders: a control that still shows its own was not
        // reached by the filler.
        scan = new CNavSettingsControl(0, Px(100), Px(300), Px(30), Px(200), CGUIString("s"), popup, Base::kScanControl,
                                       nullptr);
        second = new CNavSettingsControl(0, Px(140), Px(300), Px(30), Px(200), CGUIString("r"), popup,
                                         Base::kSecondControl, nullptr);
        return popup;
    }
    // Returns one flag per entry in order, so an index of 1 out of three reads false, true, false.
    std::vector<bool> Checked(CNavSettingsControl& control) {
        std::vector<bool> flags;
        for (const SettingsControlEntry& entry : control.GetEntries()) flags.push_back(entry.selected);
        return flags;
    }

    TunerInfoData data;
    CGUITextField* frequency = nullptr;
    CGUITextField* state = nullptr;
    CZorvatLevelIndicator* level = nullptr;
    std::vector<CNavGenericButton*> seek;
    CNavSettingsControl* scan = nullptr;
    CNavSettingsControl* second = nullptr;
};

TEST_F(TMCStatusPopupFillersTest, DevicePopupShowsTunerAndTheTwoSettings) {
    Popup(kDevicePopup, true);
    Run(new CZorvatTMCStatusPopupFillerCmd(kDevicePopup, std::make_unique<TunerFormatter>(data)));
    EXPECT_TRUE(errors.Errors().empty());
    EXPECT_EQ(LabelOf(frequency), "87,5 Mhz");
    EXPECT_EQ(LabelOf(state), "Receiving");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetLevel(), 3);
    EXPECT_NE(dynamic_cast<CTmcStationScanCmd*>(seek[0]->GetCommand()), nullptr);
    EXPECT_NE(dynamic_cast<CTmcStationScanCmd*>(seek[1]->GetCommand()), nullptr);

    EXPECT_EQ(LabelOf(scan->GetLabel()), "Scan");
    EXPECT_EQ(Checked(*scan), (std::vector<bool>{false, true, false}));
    // The scan control refers to the first row of the shared entries by its position, so the order
    // of data.rows matters.
    EXPECT_EQ(scan->GetSettingsEntryIndex(), 0u);
    EXPECT_TRUE(scan->IsAutoStore());
    // A multiple selection: label and state only.
    EXPECT_EQ(LabelOf(second->GetLabel()), "Recalculate");
    EXPECT_TRUE(second->IsGrayedOut());
    EXPECT_TRUE(second->GetEntries().empty());
    // Both rows are stored, although the second control took no entries from its row.
    EXPECT_EQ(CNavSettingsControl::GetSettingsEntries().size(), 2u);
}

TEST_F(TMCStatusPopupFillersTest, SearchButtonsNeedBothAndThePlainPopupHasNone) {
    Popup(kDevicePopup, false, {Base::kSeekDown});
    Run(new CZorvatTMCStatusPopupFillerCmd(kDevicePopup, std::make_unique<TunerFormatter>(data)));
    // The one button present gets no command, because the filler sets commands only when it finds
    // both. The settings are still filled.
    EXPECT_EQ(seek[0]->GetCommand(), nullptr);
    EXPECT_EQ(Checked(*scan), (std::vector<bool>{false, true, false}));

    // The widgets of the first popup go with it, so the list of buttons is emptied before new ones
    // are added.
    delete root->GetObjectByID(kDevicePopup);
    seek.clear();
    Popup(kPopup, true);
    Run(new CTMCStatusPopupFillerCmd(kPopup, std::make_unique<TunerFormatter>(data)));
    EXPECT_TRUE(errors.Errors().empty());
    EXPECT_EQ(LabelOf(frequency), "87,5 Mhz");
    // The data still says 3: the plain filler leaves the level and the search buttons alone but
    // fills the texts and settings.
    EXPECT_EQ(level->GetLevel(), 0);
    EXPECT_EQ(seek[0]->GetCommand(), nullptr);
    EXPECT_EQ(Checked(*scan), (std::vector<bool>{false, true, false}));
}

TEST_F(TMCStatusPopupFillersTest, WrongShortOrMissingPartsEndTheRunThroughTheHandler) {
    const std::string caught = "An Exception is caught in CZorvatTMCStatusPopupFillerCmd::Do: Something bad happened.\n";
    Popup(kDevicePopup, false);
    // The type of the first row is checked before the second row is needed, so the log names the
    // wrong type and not the missing row.
    data.rows = {Row(L"Scan", Multi())};
    Run(new CZorvatTMCStatusPopupFillerCmd(kDevicePopup, std::make_unique<TunerFormatter>(data)));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{
                  "CZorvatTMCStatusPopupFillerCmd::Do: Wrong type is set for the station scan settings control.\n",
                  caught}));

    // One entry: the first is shown, the missing second ends the run.
    errors.Clear();
    data.rows = {Row(L"Scan", Single(2))};
    Run(new CZorvatTMCStatusPopupFillerCmd(kDevicePopup, std::make_unique<TunerFormatter>(data)));
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{caught});
    EXPECT_EQ(Checked(*scan), (std::vector<bool>{false, false, true}));
    // The placeholder shows that the run ended before the second control was touched. The first
    // control keeps what it was given.
    EXPECT_EQ(LabelOf(second->GetLabel()), "r");

    // Not a control of entries: only the texts.
    errors.Clear();
    // Only one row is left in the data, which ended the previous run. Now there is no error, so
    // the filler skips the rows altogether when the control is in level mode.
    scan->SetLevelMode(5, 1, 2);
    data.frequencyText = CGUIString("90,0 Mhz");
    Run(new CZorvatTMCStatusPopupFillerCmd(kDevicePopup, std::make_unique<TunerFormatter>(data)));
    EXPECT_TRUE(errors.Errors().empty());
    EXPECT_EQ(LabelOf(frequency), "90,0 Mhz");

    // The scan control is still in level mode, yet the run fails, so both pointers are checked
    // before the mode is looked at. The messages carry the plain filler's own name.
    delete second;
    Run(new CTMCStatusPopupFillerCmd(kDevicePopup, std::make_unique<TunerFormatter>(data)));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{
                  "CTMCStatusPopupFillerCmd::Do: One pointer to the TMC settings controls is NULL.\n",
                  "An Exception is caught in CTMCStatusPopupFillerCmd::Do: Something bad happened.\n"}));
}

class TMCFilterPopupTest : public fillertest::FillerTest {
protected:
    void SetUp() override {
        FillerTest::SetUp();
        popup = Dialog(kFilterPopup);
        new CGUIObject(0, 0, Px(10), Px(10), popup, CTMCInformationSelectionFillerCmd::kPopupMarker);
        // Five buttons with consecutive ids, 30 apart: id 438 is the third and sits at 60. Their
        // position in the vector equals the filter number.
        for (int32_t id = 436; id <= 440; ++id) {
            testsupport::NavSelectionControlDesc desc;
            testsupport::GuiTextDesc label;
            label.textId = -1;
            label.literal = "-";
            desc.imageButton.button.label = label;
            desc.secondText = label;
            desc.imageButton.button.object = testsupport::GuiPlain(0, static_cast<float>((id - 436) * 30), 200, 30, id);
            std::unique_ptr<CNavSelectionControl> button =
                LoadAs<CNavSelectionControl>(desc, &testsupport::WriteNavSelectionControlElement);
            // A fatal failure in SetUp also keeps the test body from running, so the tests can
            // index all five buttons.
            ASSERT_NE(button, nullptr);
            buttons.push_back(button.get());
            button.release()->SetParent(popup);
        }
    }

    CGUICompositeObject* popup = nullptr;
    std::vector<CNavSelectionControl*> buttons;
};

TEST_F(TMCFilterPopupTest, SelectsTheFilterAndShowsTheCounts) {
    TMCMessageCounts counts;
    counts.listMode = 2;
    // Filter 3 has no count in the map, and its button must show "0" instead of keeping the
    // placeholder.
    counts.counts = {{0, 4}, {1, 12}, {2, 7}, {4, 1}};
    Run(new CTMCInformationSelectionFillerCmd(kFilterPopup, std::make_unique<CountFormatter>(counts)));
    EXPECT_TRUE(errors.Errors().empty());
    const char* labels[] = {"T249", "T955", "T956", "T957", "T958"};
    const char* numbers[] = {"4", "12", "7", "0", "1"};
    for (size_t filter = 0; filter < buttons.size(); ++filter) {
        // The index is streamed so that a failure inside the loop tells which button it was.
        EXPECT_EQ(buttons[filter]->IsSelected(), filter == 2) << filter;
        EXPECT_EQ(LabelOf(buttons[filter]->GetLabel()), labels[filter]);
        EXPECT_EQ(LabelOf(buttons[filter]->GetSecondText()), numbers[filter]);
    }
    EXPECT_TRUE(buttons[2]->IsFocussed());

    // A filter outside 0..4: nothing changes.
    counts.listMode = 7;
    // The 99 must not reach a button: CountFormatter refuses listMode 7, and the "4" of the first
    // run stays.
    counts.counts = {{0, 99}};
    Run(new CTMCInformationSelectionFillerCmd(kFilterPopup, std::make_unique<CountFormatter>(counts)));
    EXPECT_EQ(LabelOf(buttons[0]->GetSecondText()), "4");

    // A missing button is named in the checked lookup's message.
    delete buttons[4];
    counts.listMode = 0;
    Run(new CTMCInformationSelectionFillerCmd(kFilterPopup, std::make_unique<CountFormatter>(counts)));
    ASSERT_EQ(errors.Errors().size(), 2u);
    // Only the part that names the button is compared; the rest of the lookup's message is left
    // open.
    EXPECT_NE(errors.Errors()[0].find("'not on route: weather warnings' filter button"), std::string::npos);
    EXPECT_EQ(errors.Errors()[1], "An Exception is caught in CTMCInformationSelectionFillerCmd::Do: Caught an exception.\n");
}

}  // namespace
}  // namespace tmcpopuptest
