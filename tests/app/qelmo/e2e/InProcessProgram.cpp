/*
 * Runs the application inside the test process, so that a scenario can reach its live objects.
 * RunAndCheck prepares a copy of a demo tree and starts the host, whose entry function builds the
 * application, calls the scenario and takes everything down again. The entry has a fixed
 * signature, so the scenario and the current run reach it and the helpers through globals. Failed
 * expectations gather as text in one of these globals, and RunAndCheck turns that text into the
 * result. The other functions search the GUI tree, press buttons or lead the application to a
 * certain dialog.
 */
#include "tests/app/qelmo/e2e/InProcessProgram.h"

#include <cstdio>
#include <memory>

#include "app/controls/containers/CNavRollMenu.h"
#include "app/dialogs/commands/CZorvatHandleConfirmationOptionsCmd.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/dialogs/search/NameListSearch.h"
#include "app/dialogs/search/PlaceSearch.h"
#include "app/qelmo/UpperLibraries.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/render/mapcontrol/SearchResultIterator.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/position/PositionInfo.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/display/WindowSurface.h"
#include "platform/host/RunHost.h"
#include "platform/windows/AppManagerSimulator.h"
#include "platform/windows/Window.h"
#include "search/facade/AddressSearch.h"
#include "tests/app/qelmo/e2e/DemoProgramRun.h"

namespace inprocess {

namespace {

// One line or more for each failed expectation; empty at the end means that the run passed.
// RunAndCheck clears it first, so faults do not carry over to the next run.
std::string g_faults;
Scenario g_scenario = nullptr;
// Points to a local of RunAndCheck, which sets it before the host starts and resets it before
// returning.
e2e::DemoProgramRun* g_program = nullptr;

// The entry handed to RunHost. When Init throws, it returns 1 without calling the scenario, and
// RunAndCheck records that as a failed entry.
int LookingEntry(platform::Handle instance, platform::Handle previous, const wchar_t* commandLine, int show) {
    platform::AppManagerSimulator appManager;
    auto app = std::make_unique<CMyDeviceGUI>(instance, previous, commandLine, show, 0, 0, 480 << 16, 272 << 16, 1);
    app->SetLogFileName(CMyGUI::kLogFileName);
    try {
        app->Init();
    } catch (...) {
        return 1;
    }
    g_scenario(*app, appManager);
    // Lets the app manager handle what the scenario left waiting for it before the application
    // exits.
    PumpAppManager(appManager);
    app->Exit();
    // The handle comes from the application object, so the window has to go before that object is
    // released.
    if (platform::WindowHandle window = app->GetMainWindow()) platform::DestroyWindow(window);
    app.reset();
    appManager.Close();
    platform::Message m;
    // Takes the remaining messages and drops them without dispatching, since the application and
    // its manager have been taken down by now.
    while (platform::PeekMessage(&m)) {
    }
    // Frees the class names, so that a later run in this process can register them again. It comes
    // after the windows have been closed.
    for (const wchar_t* name : {CMyGUI::kWindowName, CMyGUI::kAppManagerName}) {
        static_cast<void>(platform::UnregisterClass(name));
    }
    return 0;
}

}  // namespace

// Records a fault and goes on; it neither throws nor ends the scenario. Callers that must stop
// write "return Expect(false, ...), false".
void Expect(bool condition, const std::string& what) {
    if (!condition) g_faults += what + "\n";
}

CGUIObject* FindInRoot(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

int32_t CurrentDialog() { return CDialogStateStack::GetInstance()->GetCurrentType(); }

// A missing text object reads as an empty string, the same as a label without text.
std::string LabelOf(const CGUIText* text) { return text ? text->GetTextString().GetUtf8() : std::string(); }

namespace {

// Searches depth first, testing an object before its children. An invisible object hides its whole
// subtree, so fields left in closed parts of the GUI are not found even when their own state is
// visible.
template <class Accept>
CGUITextField* FindVisibleField(CGUIObject* object, const Accept& accept) {
    if (object == nullptr || object->IsInvisible()) return nullptr;
    if (auto* field = dynamic_cast<CGUITextField*>(object); field && accept(LabelOf(field->GetLabel()))) return field;
    auto* composite = dynamic_cast<CGUICompositeObject*>(object);
    if (composite == nullptr) return nullptr;
    // The first null child ends the walk; no child count is asked for.
    for (int32_t i = 0; CGUIObject* child = composite->GetChild(i); ++i) {
        if (CGUITextField* found = FindVisibleField(child, accept)) return found;
    }
    return nullptr;
}

}  // namespace

// The label has to equal `text` in full; the first match in tree order wins, and null means that
// no visible field has it.
CGUITextField* FindField(CGUIObject* object, const std::string& text) {
    return FindVisibleField(object, [&](const std::string& label) { return label == text; });
}

// Takes any label that contains `part`, for texts whose other portion varies.
CGUITextField* FindFieldWith(CGUIObject* object, const std::string& part) {
    return FindVisibleField(object, [&](const std::string& label) { return label.find(part) != std::string::npos; });
}

std::vector<CGUIButton*> MessageBoxButtons(const std::string& message) {
    return MessageBoxButtons(FindField(CGUI::GetInstance(), message));
}

// Goes from the message field up to its parent, then down through child 2 and that one's child 0,
// whose children are the buttons. If a step is missing or has another type, the list is empty
// rather than an error. This depends on the message box's child order and has to follow it when
// that changes.
std::vector<CGUIButton*> MessageBoxButtons(CGUITextField* field) {
    auto* frame = field ? dynamic_cast<CGUICompositeObject*>(field->GetParent()) : nullptr;
    auto* place = frame ? dynamic_cast<CGUICompositeObject*>(frame->GetChild(2)) : nullptr;
    auto* group = place ? dynamic_cast<CGUICompositeObject*>(place->GetChild(0)) : nullptr;
    std::vector<CGUIButton*> buttons;
    for (int32_t i = 0; group && group->GetChild(i); ++i) {
        auto* button = dynamic_cast<CGUIButton*>(group->GetChild(i));
        if (button && !button->IsInvisible()) buttons.push_back(button);
    }
    return buttons;
}

// Compares the whole label and returns null when the box or the button is not there.
CGUIButton* MessageBoxButton(const std::string& message, const std::string& label) {
    for (CGUIButton* button : MessageBoxButtons(message)) {
        if (LabelOf(button->GetLabel()) == label) return button;
    }
    return nullptr;
}

// Meant for messages: each non-empty label in quotes with a space after it, parents before
// children. Two fields labelled Yes and No give "Yes" "No" in that order, and invisible subtrees
// are left out as in the field search.
std::string VisibleTexts(CGUIObject* object) {
    if (object == nullptr || object->IsInvisible()) return {};
    std::string texts;
    if (auto* field = dynamic_cast<CGUITextField*>(object); field && !LabelOf(field->GetLabel()).empty()) {
        texts += "\"" + LabelOf(field->GetLabel()) + "\" ";
    }
    if (auto* composite = dynamic_cast<CGUICompositeObject*>(object)) {
        for (int32_t i = 0; CGUIObject* child = composite->GetChild(i); ++i) texts += VisibleTexts(child);
    }
    return texts;
}

namespace {

std::string PositionText(IGPSManager& gps) {
    PositionInfo info;
    gps.GetCurrentPosition(info);
    return std::to_string(info.latitude) + "," + std::to_string(info.longitude) + " speed " + std::to_string(info.speed);
}

}  // namespace

// Begins with a comma because callers append it to a fault message. A missing manager or position
// object is put into words, so it can be called in any state of the GPS.
std::string GpsState() {
    quor::IntfPtr<IGPSManager> gps = RariDidCoreImpl::GetInstance()->GetGPSManager(false);
    if (!gps) return ", no GPS manager";
    quor::IntfPtr<IGPSPosition> position = gps->GetPositionObject();
    return std::string(", replay ") + (gps->IsReplayActive() ? "on" : "off") + ", fix " + (gps->HasFix() ? "yes" : "no") +
           ", kind " + (position ? std::to_string(position->GetFixKind()) : std::string("(no position)")) + ", at " +
           PositionText(*gps.Get());
}

// Asks just for messages of the app manager's window; those for other windows are left to the
// application's own handling.
void PumpAppManager(const platform::AppManagerSimulator& appManager) {
    platform::Message m;
    while (platform::PeekMessage(&m, appManager.Window())) platform::DispatchMessage(m);
}

// Calls the button's click handler directly with its centre, without sending an input message. The
// button must not be null, as its centre is read first.
void Press(CGUIButton* button) {
    const int32_t x = button->GetCenterX();
    const int32_t y = button->GetCenterY();
    static_cast<void>(button->DoClick(x, y));
}

// Searches in two steps: the first federal state in the country's list, then the place inside that
// state. A town in another state is therefore not found. The result is null when either step finds
// nothing.
GeoResultPtr FindTown(const wchar_t* name) {
    constexpr int kLevel = 4;
    constexpr int32_t kGermany = 17;
    quor::IntfPtr<IAddressSearch> search = RariDidCoreImpl::GetInstance()->GetAddressSearch(true);
    auto* facade = dynamic_cast<AddressSearch*>(search.Get());
    if (facade == nullptr) return nullptr;
    // Returns the first result that `accept` takes. The iterator has to be created before First
    // and Next are used. At most 200 results are examined, so a long list cannot hold up the test.
    auto first = [&](const SearchBasePtr& list, auto accept) -> GeoResultPtr {
        if (!list || !facade->CreateResultIterator(list)) return nullptr;
        GeoResultPtr result;
        list->First(result);
        for (int i = 0; result && i < 200; ++i, list->Next(result)) {
            if (accept(result)) return result;
        }
        return nullptr;
    };
    const GeoResultPtr state = first(MakeNameTreeSearch(L"", kLevel, kGermany),
                                     [](const GeoResultPtr& r) { return r->GetKind() == GeoResult::kFederalState; });
    if (!state) return nullptr;
    // The place search has already applied the name, so the first result that carries any name is
    // taken.
    return first(MakePlaceSearch(state, name, kLevel, false), [](const GeoResultPtr& r) { return r->GetName() != nullptr; });
}

// Brings the application from the main menu to the confirmation dialog with the town as
// destination. Each failed step records its own fault and returns false, so the caller needs to
// add none.
bool ConfirmTown(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager, const wchar_t* town) {
    constexpr int32_t kEntryStart = 504;
    constexpr int32_t kOptionsMenu = 580;
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kMainMenu; })) {
        return Expect(false, "the main menu did not open"), false;
    }
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (!controller->SetLastTargetFromResult(FindTown(town))) return Expect(false, "no town to choose"), false;
    // As the main menu's enter-destination button leaves them: a new destination, by address.
    static_cast<void>(CDialogStateStack::GetInstance()->SetTargetActionMode(0));
    static_cast<void>(CDialogStateStack::GetInstance()->SetTargetInputMode(0));
    // The command is handed to the command handler, and the wait below confirms that the dialog
    // has really come up. The destination and both target modes are set before this.
    CGUICommandHandler::GetInstance()->AddCommand(new ZorvatSwitchDialogCommand(7, kConfirmation, kEntryStart, nullptr, true));
    // Waits for the options menu as well as the dialog, because OpenTheMapBySimulation looks it up
    // next. That function uses the id 580 as a literal, so the two must stay the same.
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kConfirmation && FindInRoot(kOptionsMenu) != nullptr; })) {
        return Expect(false, "the confirmation did not open: dialog " + std::to_string(CurrentDialog())), false;
    }
    return true;
}

// The options menu's simulation entry leaves the park log's replay running (it is the only
// position source), so the GPS wait lets the switch to the map screen through.
bool OpenTheMapBySimulation(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager, const wchar_t* town) {
    if (!ConfirmTown(app, appManager, town)) return false;
    // The options button rolls the menu open; its entry then closes it and runs.
    Press(dynamic_cast<CGUIButton*>(FindInRoot(22)));
    // The entry is pressed only once the menu reports itself open.
    if (!PassUntil(app, appManager, [] {
            auto* rolled = dynamic_cast<CNavRollMenu*>(FindInRoot(580));
            return rolled != nullptr && rolled->IsOpened();
        })) {
        return Expect(false, "the options button did not open menu 580"), false;
    }
    auto* menu = dynamic_cast<CGUICompositeObject*>(FindInRoot(580));
    auto* entries = menu ? dynamic_cast<CGUICompositeObject*>(menu->GetChild(0)) : nullptr;
    auto* simulate = entries ? dynamic_cast<CGUIButton*>(entries->GetChild(0)) : nullptr;
    auto* option = simulate ? dynamic_cast<CZorvatHandleConfirmationOptionsCmd*>(simulate->GetCommand()) : nullptr;
    // The entry is found by its position but recognised by its command's option number, so a
    // changed menu order is reported here instead of some other entry being pressed.
    if (option == nullptr || option->GetOption() != 7) return Expect(false, "menu 580 has no simulation entry"), false;
    Press(simulate);
    // The GPS wait box stands until a fix is there: the park log goes on giving one.
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kMapScreen; })) {
        Expect(false, "the simulation did not open the map: dialog " + std::to_string(CurrentDialog()) + ", menu " +
                          (dynamic_cast<CNavRollMenu*>(FindInRoot(580)) && dynamic_cast<CNavRollMenu*>(FindInRoot(580))->IsOpened()
                               ? "open"
                               : "closed") +
                          (FindField(CGUI::GetInstance(), "Waiting for the GPS position ...") ? ", waiting for the GPS" : "") +
                          ", states " + std::to_string(CDialogStateStack::GetInstance()->GetCurrentType()) + GpsState());
        return false;
    }
    // An ended replay is recorded as a fault, yet the function still returns true: the map is open
    // and the scenario can go on, though the run will fail.
    quor::IntfPtr<IGPSManager> gps = RariDidCoreImpl::GetInstance()->GetGPSManager(false);
    Expect(gps && gps->IsReplayActive(), "the park log's replay ended" + GpsState());
    return true;
}

// Returns 0 when no fault was recorded and 1 otherwise. The copy of the demo tree lives until the
// return, so the log can still be read from it after the host has ended.
int RunAndCheck(Scenario scenario, const RunSetup& setup) {
    g_faults.clear();
    g_scenario = scenario;
    RegisterUpperLibraries();
    e2e::DemoProgramRun program(setup.profile);
    g_program = &program;
    // Runs after the tree is copied and before the host starts, which is the moment to change
    // files of the copy, for instance with ReplaceInFile.
    if (setup.prepare) setup.prepare(program);
    const std::string root = program.Root().Path();
    // Holds bare pointers into `root`, `setup.options` and `wav`, so these strings must stay alive
    // and unchanged until RunHost returns.
    std::vector<const char*> argv = {"qelmo", "--root", root.c_str(), "--display", "headless"};
    for (const std::string& option : setup.options) argv.push_back(option.c_str());
    // Built outside the branch that uses it, because argv keeps a pointer to its characters.
    const std::string wav = "wav:" + program.LinuxPath(setup.wavFile);
    if (!setup.wavFile.empty()) {
        argv.push_back("--audio");
        // A wav file takes precedence. Without one, null audio is added only when the setup has no
        // options; a setup with options has to name its own audio switch if it wants one.
        argv.push_back(wav.c_str());
    } else if (setup.options.empty()) {
        argv.push_back("--audio");
        argv.push_back("null");
    }
    if (platform::host::RunHost(static_cast<int>(argv.size()), argv.data(), &LookingEntry, true, true) != 0) {
        g_faults += "the entry failed\n";
    }
    if (setup.checkErrors) {
        std::FILE* log = std::fopen(program.LinuxPath("TavoZorvat.log").c_str(), "r");
        // fgets delivers at most 511 characters at a time, so a line of 600 arrives in two pieces.
        // Only a piece that starts with "ERROR: " is checked, so an allowed text must lie within
        // the first 511 characters. A log that cannot be opened adds no fault.
        for (char line[512]; log != nullptr && std::fgets(line, sizeof line, log);) {
            const std::string text(line);
            if (text.rfind("ERROR: ", 0) != 0) continue;
            bool allowed = false;
            // One matching part is enough, and it may stand anywhere in the line.
            for (const std::string& part : setup.allowedErrors) allowed = allowed || text.find(part) != std::string::npos;
            Expect(allowed, "logged: " + text);
        }
        if (log != nullptr) std::fclose(log);
    }
    // Comes after all checks, since the log lines are added to the fault text itself and would
    // make a passing run fail.
    if (!g_faults.empty()) {
        // What the program logged, to tell why.
        std::FILE* log = std::fopen(program.LinuxPath("TavoZorvat.log").c_str(), "r");
        for (char line[512]; log != nullptr && std::fgets(line, sizeof line, log);) g_faults += std::string("log: ") + line;
        if (log != nullptr) std::fclose(log);
    }
    g_program = nullptr;
    std::fputs(g_faults.c_str(), stderr);
    return g_faults.empty() ? 0 : 1;
}

int RunAndCheck(Scenario scenario, const std::string& profile) {
    RunSetup setup;
    setup.profile = profile;
    return RunAndCheck(scenario, setup);
}

// Writes the screen to a file below the run's root and decodes it with the same loader and pixel
// format as DemoProgramRun's frames, so PixelAt and MatchShare work on both. It needs a current
// run, because RunPath supplies the folder. Every capture uses the same file name.
bool CaptureFrame(const CMyDeviceGUI& app, kit::LoadedImage& frame) {
    constexpr char kFrameFile[] = "frame.png";
    const std::shared_ptr<platform::display::WindowSurface> surface =
        platform::display::WindowSurface::ForWindow(app.GetMainWindow());
    if (!surface || !platform::display::HeadlessDisplay(surface).WriteFrame(RunPath(kFrameFile))) {
        return Expect(false, "no frame of the screen"), false;
    }
    if (!kit::KitImageLoader::LoadFile(std::string("\\") + kFrameFile, gfx::PixelFormat::XRGB8888, nullptr, frame)) {
        return Expect(false, "the frame does not decode"), false;
    }
    return true;
}

// Gives an empty string when no run is current, instead of reaching through a null pointer.
std::string RunPath(const std::string& relative) { return g_program ? g_program->LinuxPath(relative) : std::string(); }

}  // namespace inprocess
