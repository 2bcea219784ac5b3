// The dialog switch on a tree of about 1,000 objects with 200 auto-updated fillers in the
// registry: the bare exchange of a 200-object dialog for another and back (delete, filler
// sweep, load from the dialog folder, focus, attach), and the sweep alone, which looks up
// every filler's target in the tree. Then the keystroke-to-queue latency of a list search
// command: a typed text turned into a queued search (request, formatter, list filler,
// search start command) and the shared dialog filler. No public peer exists: the figures
// stand alone and track regressions; the goal is well under one 10 ms main-loop pass.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"
#include "app/dialogs/navigation/NavListSearchCommands.h"
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CDialogManager.h"
#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpdateServiceHandle.h"
#include "bench/BenchFiles.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/CGfxWrap.h"
#include "app/search/SearchManager.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"
#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/ShellStartupFilesWriter.h"

namespace {

// Times dialog switches, the filler sweep and a list search command on a GUI built from files and
// objects made here. SwitchScene serves the first two: it writes the configuration and two dialog
// files, creates the singletons and the object tree, loads dialog 8 and registers the fillers, in
// that order. The keystroke benchmark sets up only a graphics wrapper, a root and a list filler
// factory. Most state lives in process-wide singletons, so every benchmark has to clear what it
// created before the next one starts. Sizes are 16.16 fixed point: 480 pixels become 31457280.
constexpr int32_t Px(int32_t pixels) { return pixels << 16; }
constexpr int32_t kDialogObjects = 200;
constexpr int32_t kMainObjects = 800;
constexpr int32_t kFillers = 200;
constexpr int32_t kEntryCount = 157;

// Does nothing when run, so that the figures show the registry's and the command's own work and
// not the filling of a list. The formatter may be null.
class IdleFiller : public CBaseFillerCmd {
public:
    IdleFiller(int32_t targetId, std::unique_ptr<CFormatter> formatter) : CBaseFillerCmd(targetId, std::move(formatter)) {}
    void Do() override {}
};

class NoService : public IUpdateCommandRegistry {
public:
    virtual ~NoService() = default;
    bool UnregisterUpdateCommand(CGUICommand*) override { return true; }
};

// Clones point to the same service as their source, so the service must outlive every handle.
// SwitchScene ensures this by resetting the registry in its destructor body, before its service
// member goes.
class NoServiceHandle : public UpdateServiceHandle {
public:
    explicit NoServiceHandle(IUpdateCommandRegistry* service) : UpdateServiceHandle(service) {}
    std::unique_ptr<UpdateServiceHandle> Clone() const override { return std::make_unique<NoServiceHandle>(GetService()); }
};

// A dialog file: a root composite with 199 plain objects.
std::vector<uint8_t> DialogFile(int32_t rootId, int32_t firstChildId) {
    testsupport::GuiObjectDesc dialog = testsupport::GuiComposite(0, 0, 480, 272, rootId);
    // Starts at 1 because the root counts as the first of the 200 objects. Dialog 7 gets the child
    // ids 7001 to 7199 and dialog 8 gets 8001 to 8199, clear of the main dialog's 5000 to 5799.
    for (int32_t i = 1; i < kDialogObjects; ++i) {
        dialog.children.push_back(testsupport::GuiPlain(static_cast<float>(i % 40) * 10, 20, 10, 10, firstChildId + i));
    }
    testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
    testsupport::WriteGuiDialogFile(out, dialog);
    return out.Bytes();
}

struct SwitchScene {
    SwitchScene() {
        const std::string rootFolder = benchfiles::MakeDeviceRoot();
        std::filesystem::create_directories(rootFolder + "/gui/dlg");
        testsupport::ResolutionRecordDesc record;
        record.key = "480x272";
        record.dialogPath = "dlg\\";
        benchfiles::WriteBytes(rootFolder + "/gui/BinaryConfig.xml", testsupport::ResolutionConfigWriter().Record(record).Build());
        testsupport::DialogTableWriter table;
        // Entry 7 names d7.dlg and carries 1007, the root id that its file is written with below.
        // Only entries 7 and 8 have a file, so only these two dialogs can be switched to.
        for (int32_t i = 0; i < kEntryCount; ++i) table.Entry({i, "d" + std::to_string(i) + ".dlg", 1000 + i});
        benchfiles::WriteBytes(rootFolder + "/gui/DialogInfo.xml", table.Build());
        benchfiles::WriteBytes(rootFolder + "/gui/dlg/d7.dlg", DialogFile(1007, 7000));
        benchfiles::WriteBytes(rootFolder + "/gui/dlg/d8.dlg", DialogFile(1008, 8000));

        CGUIResourceFileHandler::CreateInstance()->SetResourcePath(CGUIString("\\gui\\"));
        gfx = testsupport::RecordingGfxWrap::CreateInstance();
        if (gfx == nullptr) std::abort();
        root = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
        (void)CGUIEventHandler::CreateInstance();
        CGUIFactory::CreateInstance();
        (void)CGUIBinaryStreamReader::CreateInstance();
        CGUIBinaryStreamReader::SetAsCurrent();
        // The key has to equal record.key written above; without that record there is no dialog
        // folder to load from, and the run stops.
        if (!CConfigReader::ReadConfigForResolution(CGUIString("480x272"))) std::abort();
        CDialogManager::ReadDialogFilenames(GetDialogInfoFile());

        auto* main = new CGUICompositeObject(0, 0, Px(480), Px(272), root.get(), 2);
        // These 800 objects stay in the tree during all switches; with the 200 of the current
        // dialog they make up the 1,000.
        for (int32_t i = 0; i < kMainObjects; ++i) {
            static_cast<void>(new CGUIObject(Px(i % 40), Px(10), Px(5), Px(5), main, 5000 + i));
        }
        // No dialog is attached yet, hence -1 as the old id. Dialog 8 must be in place before the
        // timed loop, whose first step leaves it.
        Switch(-1, 8);
        // Targets spread over the main dialog, so every lookup walks part of the tree.
        for (int32_t i = 0; i < kFillers; ++i) {
            // Every fourth object is a target: filler 0 looks for 5000, filler 1 for 5004, filler
            // 199 for 5796. With more than 200 fillers the remainder would start over at 5000.
            auto* filler = new IdleFiller(5000 + (i * 4) % kMainObjects, nullptr);
            static_cast<void>(CFillerUpdateRegistry::GetInstance()->Register(filler, std::make_unique<NoServiceHandle>(&service)));
        }
    }
    // Takes the scene down from its users to what they use: first the fillers, while the service
    // and the tree still exist, then the tree, and the singletons last.
    ~SwitchScene() {
        CFillerUpdateRegistry::ResetForTesting();
        root.reset();
        CGUIFactory::DeleteInstance();
        CGUIBinaryStreamReader::DeleteInstance();
        CGUIEventHandler::DeleteInstance();
        CGfxWrap::DeleteInstance();
        CGUIResourceFileHandler::DeleteInstance();
        CDialogManager::Clear();
        CConfigReader::Clear();
    }
    // Runs the command at once instead of queueing it, so that the switch is timed without the
    // main loop, then gives the command up to the handler.
    static void Switch(int32_t oldDialogId, int32_t newDialogId) {
        CGUICommand* command = new CNavBaseSwitchDialogCommand(oldDialogId, newDialogId, 1);
        command->Do();
        CGUICommandHandler::GetInstance()->RemoveCommand(command);
    }

    testsupport::RecordingGfxWrap* gfx = nullptr;
    std::unique_ptr<CGUI> root;
    NoService service;
};

void BM_SwitchThereAndBack(benchmark::State& state) {
    SwitchScene scene;
    for (auto _ : state) {
        // One iteration is two switches, so a single one takes about half the reported time.
        // Ending on dialog 8 gives each pass the same start.
        SwitchScene::Switch(8, 7);
        SwitchScene::Switch(7, 8);
    }
    // The targets belong to the main dialog, which is never exchanged, so all 200 fillers must
    // survive. Fewer would have made the later sweeps cheaper.
    if (CFillerUpdateRegistry::GetInstance()->GetCount() != kFillers) state.SkipWithError("fillers were lost");
}
BENCHMARK(BM_SwitchThereAndBack)->Unit(benchmark::kMicrosecond);

void BM_FillerSweep(benchmark::State& state) {
    SwitchScene scene;
    // No target disappears here, so each sweep looks up the same 200 ids.
    for (auto _ : state) benchmark::DoNotOptimize(CFillerUpdateRegistry::GetInstance()->Sweep());
}
BENCHMARK(BM_FillerSweep)->Unit(benchmark::kMicrosecond);

void BM_ListSearchKeystroke(benchmark::State& state) {
    testsupport::RecordingGfxWrap* gfx = testsupport::RecordingGfxWrap::CreateInstance();
    if (gfx == nullptr) std::abort();
    auto root = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
    // The factory sits in a global slot and must be there before the command runs. It passes the
    // formatter on into the filler, which then owns it.
    upper::complexListFillerCmd.Fill([](int32_t listId, std::unique_ptr<CFormatter> formatter) -> CBaseFillerCmd* {
        return new IdleFiller(listId, std::move(formatter));
    });
    CGUICommandHandler& handler = *CGUICommandHandler::GetInstance();
    auto* command = new CNavListSearchCommand3(10);
    command->SetListObjectID(52);
    command->SetSharedDialogFiller(new IdleFiller(47, nullptr));
    const CGUIString texts[] = {CGUIString("G"), CGUIString("Ge"), CGUIString("Ger")};
    size_t next = 0;
    for (auto _ : state) {
        // The texts take turns, G, Ge, Ger and G again, so no pass repeats the text before it.
        command->SetSearchText(texts[next++ % 3]);
        command->Do();
        // The queue is worked off with the clock stopped, so that queued work is neither timed nor
        // left to pile up over the iterations.
        state.PauseTiming();
        handler.Process();
        handler.Process();
        state.ResumeTiming();
    }
    CGUICommand* owned = command;
    handler.RemoveCommand(owned);
    upper::complexListFillerCmd.Clear();
    CFillerUpdateRegistry::ResetForTesting();
    SearchManager::ResetForTesting();
    // As in SwitchScene, the root goes before the graphics wrapper.
    root.reset();
    CGfxWrap::DeleteInstance();
}
BENCHMARK(BM_ListSearchKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
