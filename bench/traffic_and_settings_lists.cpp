// The traffic dialog's list filler with 100 and 500 messages, one row dialog per message
// (the row file read once per run, a fresh tree per row); beside it the rows alone, each
// loaded from its file as the factory's file loader does, and each built from the file
// read once; and the settings list filler building 30 rows from the row template. Runs on
// the recording graphics wrapper over a device root of its own.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ControlRegistration.h"
#include "app/controls/guidance/CNavTMCEntryControl.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CSettingsDialogFillerCmd.h"
#include "app/dialogs/fillers/CachedDialogFile.h"
#include "app/dialogs/fillers/TMCMessageFillers.h"
#include "app/formatters/base/CSettingsPageFormatter.h"
#include "app/formatters/traffic/CTMCMessageListFormatter.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CDialogManager.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/factories/FactoryInstallation.h"
#include "bench/BenchFiles.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/settings/CEntryRepresentation.h"
#include "foundation/settings/CSelectEntry.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"
#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/LanguageFileWriter.h"
#include "tests/support/writers/NavControlWriter.h"
#include "tests/support/writers/NavGuidanceWriter.h"
#include "tests/support/writers/SettingsControlWriter.h"
#include "tests/support/writers/ShellStartupFilesWriter.h"

namespace {

// Times the filling of scrollable lists with row dialogs, both through filler commands run by the
// command handler and through direct calls on the list. The benchmarks share one Scene, which
// writes dialog, language and table files to a device root, starts the GUI singletons and builds
// two dialogs with a list each. A filler command gets its data from a CFormatter defined here,
// Messages or SettingsRows. The lists outlive a single benchmark, so rows left by one are still
// there when the next begins; a benchmark either clears them itself or relies on the filler to
// replace them.
constexpr int32_t Px(int32_t pixels) { return pixels << 16; }
constexpr int32_t kTrafficDialog = CZorvatTMCDialogFillerCmd::kTrafficDialog;
// The composite built in Scene and the filler command in BM_SettingsList30 both take this id, so
// the two uses must stay equal.
constexpr int32_t kSettingsDialog = 900;

testsupport::GuiTextDesc Literal(const char* literal) {
    testsupport::GuiTextDesc text;
    text.textId = -1;
    text.literal = literal;
    text.singleLine = true;
    text.width = 80;
    text.height = 14;
    return text;
}

std::vector<uint8_t> DialogBytes(std::vector<testsupport::GuiObjectDesc> children) {
    testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
    testsupport::WriteGuiDialogFile(out, testsupport::GuiComposite(0, 0, 300, 40, 0, std::move(children)));
    return out.Bytes();
}

// Makes a row with a message button 250 wide and, if withToggle is set, a second button 40 wide to
// its right. Together they end at 250 + 40 = 290, inside the 300 wide composite that DialogBytes
// wraps around them.
std::vector<uint8_t> TrafficRowBytes(bool withToggle) {
    testsupport::NavTMCEntryDesc entry;
    entry.fourthText = Literal("road");
    entry.button.thirdLabel = Literal("third");
    entry.button.generic.secondLabel = Literal("second");
    entry.button.generic.imageButton.button.label = Literal("first");
    entry.button.generic.imageButton.button.object = testsupport::GuiPlain(0, 0, 250, 40, 0);
    std::vector<testsupport::GuiObjectDesc> children(1);
    children[0].element = [entry](testsupport::GuiStreamWriter& out) { testsupport::WriteNavTMCEntryElement(out, entry); };
    if (withToggle) {
        testsupport::NavGenericButtonExtDesc toggle;
        toggle.generic.imageButton.button.object = testsupport::GuiPlain(250, 0, 40, 40, 0);
        testsupport::GuiObjectDesc toggleElement;
        // The description is captured by copy because toggle goes out of scope at the end of this
        // block, before DialogBytes writes the file.
        toggleElement.element = [toggle](testsupport::GuiStreamWriter& out) {
            testsupport::WriteNavGenericButtonExtElement(out, toggle);
        };
        children.push_back(toggleElement);
    }
    return DialogBytes(std::move(children));
}

std::vector<uint8_t> SettingsTemplateBytes() {
    testsupport::NavSettingsControlDesc control;
    control.imageButton.button.object = testsupport::GuiPlain(0, 0, 300, 40, 0);
    control.imageButton.button.label = Literal("template");
    control.mode = 3;
    control.valueWidth = 250;
    testsupport::GuiObjectDesc element;
    element.element = [control](testsupport::GuiStreamWriter& out) { testsupport::WriteNavSettingsControlElement(out, control); };
    return DialogBytes({element});
}

// Owns the GUI environment the benchmarks run in. The constructor goes from files to singletons to
// dialogs, since the readers need the files on disk and the dialogs need the running GUI.
class Scene {
public:
    Scene() {
        const std::string root = benchfiles::MakeDeviceRoot();
        std::filesystem::create_directories(root + "/gui/dlg");
        benchfiles::WriteBytes(root + "/gui/lang.lng", testsupport::LanguageFileWriter().NumberedLines("T", 1046).Build());
        testsupport::ResolutionRecordDesc record;
        // Must be the same text as the key given to ReadConfigForResolution below, which aborts
        // the program when the lookup fails.
        record.key = "480x272";
        record.dialogPath = "dlg\\";
        benchfiles::WriteBytes(root + "/gui/" + CConfigReader::kFileName, testsupport::ResolutionConfigWriter().Record(record).Build());
        testsupport::DialogTableWriter table;
        // Entry i names the file d<i>.dlg, so dialog number 149 leads to d149.dlg. The table has
        // kEntryCount entries, but files are written just for the three numbers the rows use: 149,
        // 148 and 127.
        for (int32_t i = 0; i < CDialogManager::kEntryCount; ++i) table.Entry({i, "d" + std::to_string(i) + ".dlg", 1000 + i});
        benchfiles::WriteBytes(root + "/gui/DialogInfo.xml", table.Build());
        benchfiles::WriteBytes(root + "/gui/dlg/d149.dlg", TrafficRowBytes(false));
        benchfiles::WriteBytes(root + "/gui/dlg/d148.dlg", TrafficRowBytes(true));
        benchfiles::WriteBytes(root + "/gui/dlg/d127.dlg", SettingsTemplateBytes());

        // Set before the reads below, which pass bare names such as lang.lng and so depend on this
        // directory.
        CGUIResourceFileHandler::CreateInstance()->SetResourcePath(CGUIString("\\gui\\"));
        gfx = testsupport::RecordingGfxWrap::CreateInstance();
        if (gfx == nullptr) std::abort();
        // Sizes are fixed point with 16 fraction bits: Px(480) is 480 << 16 = 31457280. A bare 480
        // here would be a tiny fraction of one pixel.
        gui = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
        CGUIProperties::GetInstance()->SetGlobalIntegerProperty(-20, 12);
        CGUIProperties::GetInstance()->SetGlobalFloatProperty(-19, 1.0f);
        (void)CGUIEventHandler::CreateInstance();
        (void)CGUICommandHandler::CreateInstance();
        CGUIFactory::CreateInstance();
        RegisterControls();
        InstallFactories(FactoryEdition::Device);
        (void)CGUIBinaryStreamReader::CreateInstance();
        CGUIBinaryStreamReader::SetAsCurrent();
        CGUILocalisationHandler::GetInstance()->LoadTexts(CGUIString("lang.lng"));
        if (!CConfigReader::ReadConfigForResolution(CGUIString("480x272"))) std::abort();
        CDialogManager::ReadDialogFilenames(GetDialogInfoFile());
        // The commands the rows would get belong to later work: none here.
        upper::navLoadPopupCmdFor.Fill([](int32_t, int32_t, int32_t, bool, CGUICommand*) -> CGUICommand* { return nullptr; });
        upper::navHandleTMCDetailPopupCmdFor.Fill([](int32_t, int32_t) -> CGUICommand* { return nullptr; });
        upper::navToggleTMCMessageModeCmdFor.Fill([](int32_t) -> CGUICommand* { return nullptr; });
        upper::navHandleSettingsControlCommandsFor.Fill([](CNavSettingsControl*) -> CGUICommand* { return nullptr; });

        // The objects are made with plain new and hang under the parent passed to them. Scene
        // holds no owning pointer to them, and its two list pointers are valid just as long as gui
        // is.
        auto* dialog = new CGUICompositeObject(0, 0, Px(480), Px(272), gui.get(), kTrafficDialog);
        dialog->SetDisabled(false);
        new CGUIObject(0, 0, Px(10), Px(10), dialog, CZorvatTMCDialogFillerCmd::kNoMessagesObject);
        new CGUIObject(0, 0, Px(10), Px(10), dialog, CZorvatTMCDialogFillerCmd::kSummaryButton);
        // At 200 pixels high the list has room for five rows of height 40, so with 100 messages
        // most rows lie outside the visible part.
        trafficList = new CNavScrollableList(0, Px(40), Px(300), Px(200), 0, dialog, CZorvatTMCDialogFillerCmd::kList, true,
                                             0, false, false, false);
        auto* settings = new CGUICompositeObject(0, 0, Px(480), Px(272), gui.get(), kSettingsDialog);
        settingsList = new CNavScrollableList(0, Px(20), Px(300), Px(200), 0, settings, CSettingsDialogFillerCmd::kList,
                                              true, 0, false, false, false);
    }
    ~Scene() {
        // The GUI goes first, while the factories and singletons its objects were built with still
        // exist. Left to the unique_ptr member, it would be destroyed after this body, when those
        // are already gone.
        gui.reset();
        CGUICommandHandler::DeleteInstance();
        RemoveFactories();
        UnregisterControls();
        CGUIFactory::DeleteInstance();
        CGUIBinaryStreamReader::DeleteInstance();
        CGUIEventHandler::DeleteInstance();
        CGfxWrap::DeleteInstance();
        CGUIResourceFileHandler::DeleteInstance();
    }
    // Queues the command and processes the queue at once, so the list is filled when this returns.
    // The recorded drawing calls are dropped after each run, as they would otherwise pile up over
    // the iterations. That clearing is part of the measured time.
    void Run(CGUICommand* filler) {
        static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(filler));
        CGUICommandHandler::GetInstance()->Process();
        gfx->ClearCalls();
    }

    testsupport::RecordingGfxWrap* gfx = nullptr;
    std::unique_ptr<CGUI> gui;
    CNavScrollableList* trafficList = nullptr;
    CNavScrollableList* settingsList = nullptr;
};

// Built on the first call, which the benchmarks make ahead of their timing loops, so the setup is
// not measured. The destructor runs at program exit.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

// Kinds 1, 2, 3 in turn.
class Messages final : public CFormatter {
public:
    explicit Messages(int count) : count_(count) {}
    // Fills only a TMCListData record; for another record type the cast gives null and the method
    // returns false without touching it. Rows are appended, and their keys run from 1 to count_,
    // so no key is zero or used twice.
    bool GetData(FormatterRecord& record) override {
        auto* out = dynamic_cast<TMCListData*>(&record);
        if (out == nullptr) return false;
        for (int i = 0; i < count_; ++i) {
            TMCListRow row;
            row.key = static_cast<uint32_t>(i + 1);
            row.valueText = CGUIString("12");
            row.unitText = CGUIString("km");
            row.firstText = CGUIString("Somewhere between two places");
            row.secondText = CGUIString("A7");
            // i = 0, 1, 2, 3 gives 1, 2, 3, 1. The value 1 falls on the same positions where
            // RowFile picks dialog 149, which keeps the mix of rows comparable between the
            // benchmarks.
            row.avoidState = 1 + i % 3;
            out->rows.PushBack(row);
        }
        out->modeTwo = true;
        return true;
    }

private:
    int count_;
};

void BM_TmcList(benchmark::State& state) {
    Scene& scene = TheScene();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // A new command and formatter are made per iteration, and the list is not cleared here:
        // each run meets the rows of the run before.
        scene.Run(new CZorvatTMCDialogFillerCmd(kTrafficDialog, std::make_unique<Messages>(count)));
        benchmark::DoNotOptimize(scene.trafficList->GetNumberOfEntries());
    }
    // Looks at the state after the last iteration. The count matches only if the filler replaced
    // the old rows; appended rows would give a multiple of it.
    if (scene.trafficList->GetNumberOfEntries() != count) state.SkipWithError("rows missing");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TmcList)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// Every third row, starting with row 0, uses the file without the toggle button. For 100 rows that
// is 34 times dialog 149 and 66 times dialog 148; for 500 rows it is 167 and 333.
CGUIString RowFile(int i) { return GetDialogPath() + CMyGUI::GetDialogFilename(i % 3 == 0 ? 149 : 148); }

// The rows alone, each loaded from its file: what the list did before it kept the file.
void BM_RowsEachFromItsFile(benchmark::State& state) {
    Scene& scene = TheScene();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Inside the timed part, so an iteration also pays for destroying the rows of the one
        // before. BM_RowsFromCachedFiles does the same, which keeps the two comparable.
        scene.trafficList->RemoveAllEntries();
        for (int i = 0; i < count; ++i) {
            scene.trafficList->AddEntry(CGUIFactory::GetInstance()->LoadDialogFromFile(RowFile(i)), -1, 0);
        }
        benchmark::DoNotOptimize(scene.trafficList->GetNumberOfEntries());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RowsEachFromItsFile)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// The same rows from the two files read once.
void BM_RowsFromCachedFiles(benchmark::State& state) {
    Scene& scene = TheScene();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        scene.trafficList->RemoveAllEntries();
        // Created inside the loop so that reading the files counts in each iteration. Indexes 0
        // and 1 stand for the two cases of RowFile, giving dialogs 149 and 148.
        const CachedDialogFile plain(RowFile(0));
        const CachedDialogFile toggle(RowFile(1));
        for (int i = 0; i < count; ++i) scene.trafficList->AddEntry((i % 3 == 0 ? plain : toggle).Build(), -1, 0);
        benchmark::DoNotOptimize(scene.trafficList->GetNumberOfEntries());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RowsFromCachedFiles)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

class SettingsRows final : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override {
        auto* out = dynamic_cast<SettingsPageData*>(&record);
        if (out == nullptr) return false;
        // The 30 here is repeated in the row check and the item count of BM_SettingsList30; change
        // them together.
        for (int i = 0; i < 30; ++i) {
            CountedPtr<CSettingsListEntry> row(new CSettingsListEntry(L"Setting " + std::to_wstring(i), 600 + i));
            CountedPtr<CTextListRepresentation> texts(new CTextListRepresentation());
            for (const char* text : {"Off", "Low", "Medium", "High"}) texts->Texts().emplace_back(text);
            // The selection is an index into the four texts above, and the modulo keeps it in
            // range: row 5 selects index 1, "Low".
            row->SetSelectEntry(CountedPtr<CSelectEntry>(new CSingleSelectEntry(i % 4)));
            row->SetRepresentation(texts);
            out->rows.push_back(row);
        }
        return true;
    }
};

void BM_SettingsList30(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        // Removing the old rows is kept out of the measurement here, unlike in the traffic
        // benchmarks, so the time is that of filling an empty list.
        state.PauseTiming();
        scene.settingsList->RemoveAllEntries();
        state.ResumeTiming();
        scene.Run(new CSettingsDialogFillerCmd(kSettingsDialog, std::make_unique<SettingsRows>()));
        benchmark::DoNotOptimize(scene.settingsList->GetNumberOfEntries());
    }
    if (scene.settingsList->GetNumberOfEntries() != 30) state.SkipWithError("rows missing");
    state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_SettingsList30)->Unit(benchmark::kMillisecond);

}  // namespace
