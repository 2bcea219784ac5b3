// Start-up, main loop and exit of the device application object, and WinMain.
#include <algorithm>
#include <string>
#include <thread>

#include "app/shell/CSetSettingsBasePathCmd.h"
#include "app/shell/ResourcePrefix.h"
#include "app/shell/ZorvatWin.h"
#include "foundation/streams/CGUIFile.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "libs/hwabstraction/DeviceInfo.h"
#include "platform/input/KeyInput.h"
#include "tests/app/shell/StartupFixture.h"

namespace {

// Looks for the text anywhere within a captured message, so a caller can pass a fragment and leave
// the rest open.
bool HasError(const testsupport::ErrorCapture& errors, const std::string& text) {
    const auto& all = errors.Errors();
    return std::any_of(all.begin(), all.end(), [&](const std::string& e) { return e.find(text) != std::string::npos; });
}

// A child of the root that fails every draw.
struct ThrowingObject : CGUIObject {
    // Sizes are pixels shifted left by 16, as in Px: 10 << 16 is 655360. No parent is given here;
    // the tests attach the object with SetParent once the root exists.
    ThrowingObject() : CGUIObject(0, 0, 10 << 16, 10 << 16, nullptr, 77) {}
    // Throws a std::runtime_error, not a CGUIException, so a CGUIException coming out of the pass
    // must have been made by the loop.
    bool DoDraw() override { throw std::runtime_error("boom"); }
};

// A user factory that tells whether the kit factory was still there when it went.
class WatchedUserFactory : public CGUIFactory {
public:
    // Keeps a reference, so the int has to outlive the factory.
    explicit WatchedUserFactory(int& kitFactoriesLeft) : kitFactoriesLeft_(kitFactoriesLeft) {}
    // The destructor is the moment that shows the order of deletion: it writes 1 if the kit
    // factory is still there and 0 if that one went first.
    ~WatchedUserFactory() override { kitFactoriesLeft_ = CGUIFactory::GetInstance() != nullptr ? 1 : 0; }

private:
    int& kitFactoriesLeft_;
};

constexpr const wchar_t* kChangedKey = L"/Settings/ShotKey";

TEST_F(StartupTest, FirstStartTellsTheAppManagerAndSwitchesToLanguageSelection) {
    appMan = std::make_unique<platform::AppManagerSimulator>();
    StartApp();
    // The posts wait in the simulator window's queue until they are dispatched, so this has to
    // come before Received is read.
    PumpAppManager();
    EXPECT_EQ(appMan->Received(), (std::vector<uint32_t>{5033, 5035}));
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].oldType, -1);
    EXPECT_EQ(switches[0].newType, 55);
    EXPECT_TRUE(switches[0].check);
}

TEST_F(StartupTest, CompletedStartUpSwitchesToDestinationSelectionWithout5035) {
    appMan = std::make_unique<platform::AppManagerSimulator>();
    // A start-up marked as complete turns the first switch from type 55 into type 8, and 5035 is
    // not posted.
    StartApp({.resourcePrefix = "", .startupComplete = 1});
    PumpAppManager();
    EXPECT_EQ(appMan->Received(), (std::vector<uint32_t>{5033}));
    ASSERT_EQ(switches.size(), 1u);
    const SwitchRecord& first = switches[0];
    EXPECT_EQ(first.oldType, -1);
    EXPECT_EQ(first.newType, 8);
    // RecordedSwitchCmd::Do adds 1 to this field, so it shows the ID that was passed as long as
    // the command has not run.
    EXPECT_EQ(first.dialogId, 0);
    EXPECT_FALSE(first.hasFollowUp);
    EXPECT_TRUE(first.check);
}

TEST_F(StartupTest, NoAppManagerOnlySkipsThePostsAndTheScreenIsInvalidated) {
    StartApp();
    ASSERT_EQ(switches.size(), 1u);
    // The start-up dialog is the root's child and the whole screen waits to be drawn.
    EXPECT_EQ(app->GetNumberOfChildren(), 1);
    EXPECT_TRUE(CGfxWrap::GetInstance()->GetInvalidatedRect().IsValid());
}

TEST_F(StartupTest, ThePrefixFileMovesTheResourceFolder) {
    appMan = std::make_unique<platform::AppManagerSimulator>();
    StartApp({.resourcePrefix = "\\Res\\", .startupComplete = -1});
    // The child shows that the start-up dialog was loaded while the prefix file named another
    // folder. StartApp records a failure of its own if Init throws.
    EXPECT_EQ(app->GetNumberOfChildren(), 1);
}

TEST_F(StartupTest, ReadResourcePrefixTakesTheFirstLineExactly) {
    struct Case {
        const char* file;  // null: no file
        const char* expected;
    };
    // The line end, CR LF or LF, is cut off and nothing else: " spaced " keeps both blanks, and an
    // empty first line gives an empty prefix, not the default folder.
    const Case cases[] = {
        {"\\Card\\GUI\r\nsecond\r\n", "\\Card\\GUI"},
        {"\r\nsecond", ""},
        {" spaced \n", " spaced "},
        {nullptr, "\\Qelmo\\"},
    };
    for (const Case& c : cases) {
        if (c.file) Root().WriteFile(L"\\Qelmo\\resourceprefix_ppc", std::string(c.file));
        else std::remove(Root().LinuxPath("Qelmo/resourceprefix_ppc").c_str());
        EXPECT_STREQ(ReadResourcePrefix(CGUIString("\\Qelmo\\"), CGUIString("resourceprefix_ppc")).GetUtf8(),
                     c.expected)
            << (c.file ? c.file : "no file");
    }
    // An empty file name gives the default folder, just as a missing file does.
    EXPECT_STREQ(ReadResourcePrefix(CGUIString("\\Qelmo\\"), CGUIString("")).GetUtf8(), "\\Qelmo\\");
}

TEST_F(StartupTest, ApplicationFolderEndsAtTheLastBackslashAfterTheFirstCharacter) {
    // For "\qelmo" the only backslash is the first character, which does not count, so just that
    // character is kept. The same rule gives "q" for a path without a backslash.
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"\\Qelmo\\qelmo", "\\Qelmo\\"},
        {L"\\Storage Card\\Qelmo\\qelmo.exe", "\\Storage Card\\Qelmo\\"},
        {L"\\qelmo", "\\"},
        {L"qelmo", "q"},
    };
    for (const auto& [path, folder] : cases) EXPECT_STREQ(ApplicationFolderOf(path).GetUtf8(), folder) << folder;
}

TEST_F(StartupTest, SettingsBasePathCommandSetsThePathAndRemovesItself) {
    StartApp();
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    // Another path comes first, so the check below cannot pass on a value left by start-up.
    store->SetBasePath(L"\\Elsewhere\\");
    auto* command = new CSetSettingsBasePathCmd(CGUIString("\\Qelmo\\"));
    CGUICommandHandler& handler = *CGUICommandHandler::GetInstance();
    ASSERT_TRUE(handler.AddCommand(command));
    handler.Process();
    EXPECT_EQ(store->GetBasePath(), L"\\Qelmo\\");
}

TEST_F(StartupTest, MissingContainerThrowsItsOpenErrorAndRunsExit) {
    appMan = std::make_unique<platform::AppManagerSimulator>();
    // WriteRoot is not called, so the device has no container and Init fails when it opens it.
    MakeApp();
    EXPECT_THROW(app->Init(), CGUIException);
    EXPECT_TRUE(HasError(errors, "Could not open resource file"));
    // Exit ran: the wrappers and the event source are gone.
    EXPECT_EQ(CGfxWrap::GetInstance(), nullptr);
    EXPECT_EQ(CSndWrap::GetInstance(), nullptr);
    // Posted before the container was opened: the open failed, and 5033 is there.
    PumpAppManager();
    EXPECT_EQ(appMan->Received(), (std::vector<uint32_t>{5033}));
}

// A start that fails says so to its caller, and its log holds why.
TEST_F(StartupTest, AStartWithoutItsContainerEndsWithOneAndLogsWhy) {
    // A log file may still be open from an earlier test, so it is closed before the run, and again
    // after it, before the file is read.
    CGUITrace::GetInstance().CloseLogFileForTesting();
    EXPECT_EQ(WinMain(nullptr, nullptr, L"", platform::kSwShow), 1);
    CGUITrace::GetInstance().CloseLogFileForTesting();
    // WinMain made its own application object. The fixture's app is null here, so TearDown would
    // not destroy this window.
    platform::DestroyWindow(platform::FindWindow(CMyGUI::kWindowName, CMyGUI::kWindowName));
    const std::vector<uint8_t> log = Root().ReadFile(L"\\TavoZorvat.log");
    const std::string text(log.begin(), log.end());
    EXPECT_NE(text.find("ERROR: CGUIResourceFileHandler::SetResourceData: Could not open resource file"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("ERROR: General Exception caught in module "), std::string::npos) << text;
}

TEST_F(StartupTest, AFailingStepReportsItsOwnTextAndRunsExit) {
    WriteRoot();
    MakeApp();
    // A reader left behind by someone else: this start cannot create its own.
    ASSERT_EQ(CGUIBinaryStreamReader::CreateInstance(), 1);
    EXPECT_THROW(app->Init(), CGUIException);
    EXPECT_TRUE(HasError(errors, "CMyGUI::Init: StreamReader could not be created.\n"));
    EXPECT_EQ(CGUIBinaryStreamReader::SetAsCurrent(), 0);
    EXPECT_EQ(CGfxWrap::GetInstance(), nullptr);
}

TEST_F(StartupTest, AFailingExitStepLeavesTheLaterOnes) {
    // Borrowed: the controller owns the core that the factory returns, and the pointer is good
    // just as long as the controller keeps it.
    FakeCoreAccess* core = nullptr;
    CNavAppController::SetCoreAccessFactory([&core]() -> std::unique_ptr<INavCoreAccess> {
        auto fake = std::make_unique<FakeCoreAccess>();
        core = fake.get();
        return fake;
    });
    StartApp();
    ASSERT_NE(core, nullptr);
    core->onCloseMap = [] { throw std::runtime_error("map will not close"); };
    // Exit keeps the step's exception to itself and logs it; the null instances below show that
    // the later steps ran.
    EXPECT_NO_THROW(app->Exit());
    EXPECT_TRUE(HasError(errors, "CMyGUI::Exit: the controller's shut-down failed.\n"));
    EXPECT_EQ(CGfxWrap::GetInstance(), nullptr);
    EXPECT_EQ(CGUIFactory::GetInstance(), nullptr);
    EXPECT_EQ(CGUIBinaryStreamReader::SetAsCurrent(), 0);
    // The controller's shut-down, this time whole, takes its listeners down.
    core->onCloseMap = nullptr;
    app->Exit();
}

TEST_F(StartupTest, SecondInstanceFailsInitAndBringsTheFirstToTheFront) {
    WriteRoot();
    platform::WindowClass other;
    other.procedure = &platform::DefWindowProc;
    other.className = L"Wayfarix 6";
    (void)platform::RegisterClass(other);  // an earlier start may have registered it
    platform::WindowHandle first = platform::CreateWindow(L"Wayfarix 6", L"Wayfarix 6");
    ASSERT_NE(first, nullptr);
    // Same class but another title, and shown after the first: a search by class alone could bring
    // this window to the front.
    platform::WindowHandle elsewhere = platform::CreateWindow(L"Wayfarix 6", L"another title");
    platform::ShowWindow(elsewhere, platform::kSwShow);
    // The running instance's log is its own: the second one neither empties nor writes it.
    CGUITrace::GetInstance().CloseLogFileForTesting();
    Root().WriteFile(L"\\TavoZorvat.log", std::string("first instance\n"));
    // Unlike the start without a container, which returns 1, a second instance returns 0.
    EXPECT_EQ(WinMain(nullptr, nullptr, L"", platform::kSwShow), 0);
    const std::vector<uint8_t> log = Root().ReadFile(L"\\TavoZorvat.log");
    EXPECT_EQ(std::string(log.begin(), log.end()), "first instance\n");
    EXPECT_TRUE(HasError(errors, "CMyGUI::Init: Could not initialize application.\n"));
    EXPECT_TRUE(HasError(errors, "General Exception caught in module "));
    EXPECT_TRUE(HasError(errors, "zorvat_win, line number 40!"));
    EXPECT_EQ(platform::GetForegroundWindow(), first);
    EXPECT_EQ(CGUI::GetInstance(), nullptr);
    platform::DestroyWindow(first);
    platform::DestroyWindow(elsewhere);
    CGUITrace::GetInstance().CloseLogFileForTesting();
}

TEST_F(StartupTest, LogFileIsEmptiedAtStartAndHoldsWholeMessagesFromManyThreads) {
    Root().WriteFile(L"\\TavoZorvat.log", std::string("old contents\n"));
    CGUITrace& trace = CGUITrace::GetInstance();
    // The capture is for the GUI thread only.
    trace.RemoveObserver(&errors);
    trace.CloseLogFileForTesting();
    trace.SetLogFile("TavoZorvat.log");
    // Has to stay below 11, so that the thread number is a single digit: the size check below
    // takes the prefix length from "ERROR: thread 0".
    constexpr int kThreads = 8;
    constexpr int kLines = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&trace, t] {
            // Each thread fills its line with a letter of its own, so a mixed line shows a foreign
            // letter: thread 2 writes "thread 2" and then 60 times 'c'.
            const std::string line = "thread " + std::to_string(t) + std::string(60, 'a' + t) + "\n";
            for (int i = 0; i < kLines; ++i) (void)trace.LogError("ERROR: ", line.c_str());
        });
    }
    // The writers must be done before the log is closed and read.
    for (std::thread& thread : threads) thread.join();
    trace.CloseLogFileForTesting();
    trace.AddObserver(&errors);
    const std::vector<uint8_t> bytes = Root().ReadFile(L"\\TavoZorvat.log");
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.find("old contents"), std::string::npos);
    size_t lines = 0;
    size_t start = 0;
    // The body moves start past the line feed before the loop's step searches again, on continue
    // too. Text after the last line feed is not looked at.
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // Lines from elsewhere are passed over; the count at the end shows whether one of the
        // threads' lines is missing.
        if (line.rfind("ERROR: thread ", 0) != 0) continue;
        ++lines;
        // The last character stands for the whole fill. From position 15, the length of "ERROR:
        // thread 0", no other character may follow, and the line must be 75 long.
        const char fill = line.back();
        EXPECT_EQ(line.size(), std::string("ERROR: thread 0").size() + 60) << line;
        EXPECT_EQ(line.find_first_not_of(fill, std::string("ERROR: thread 0").size()), std::string::npos) << line;
    }
    // 8 threads with 50 lines each make 400.
    EXPECT_EQ(lines, static_cast<size_t>(kThreads * kLines));
}

TEST_F(StartupTest, AddObjectKeepsAStateDialogOnTop) {
    StartApp();
    // The start-up dialog (152) is no state dialog: more may be added.
    auto* stateDialog = new CGUICompositeObject(0, 0, Px(10), Px(10), nullptr, testsupport::kFixtureDialogHandleBase + 7);
    app->AddObject(stateDialog);
    EXPECT_EQ(app->GetNumberOfChildren(), 2);
    auto* refused = new CGUICompositeObject(0, 0, Px(10), Px(10), nullptr, 5);
    app->AddObject(refused);
    EXPECT_EQ(app->GetNumberOfChildren(), 2);
    // Adding the dialog that is already there does not count it twice.
    app->AddObject(stateDialog);
    EXPECT_EQ(app->GetNumberOfChildren(), 2);
    // A refused object stays with the caller, who has to delete it.
    delete refused;
}

TEST_F(StartupTest, ExitTwiceDeletesNothingTwiceAndShutsBluetoothDownOnce) {
    platform::DeviceProfile profile = platform::DeviceProfile::Make(1, platform::kFeatureBluetooth);
    UseProfile(profile);
    int shutDowns = 0;
    upper::bluetoothManagerShutDown.Fill([&shutDowns] { ++shutDowns; });
    StartApp();
    // Starts at -1, which the destructor never writes, so a factory that was not deleted by Exit
    // would show.
    int kitFactoriesLeft = -1;
    CGUIFactory::SetUserFactory(new WatchedUserFactory(kitFactoriesLeft));
    app->Exit();
    app->Exit();
    EXPECT_EQ(kitFactoriesLeft, 1);  // the user factory went first
    EXPECT_EQ(CGfxWrap::GetInstance(), nullptr);
    EXPECT_EQ(CGUIFactory::GetInstance(), nullptr);
    EXPECT_EQ(CGUIFactory::GetUserFactory(), nullptr);
    // The handle comes from the application object, so the window goes first. The count of
    // shut-downs is read after the reset and thus covers both Exit calls and the destructor.
    platform::DestroyWindow(app->GetMainWindow());
    app.reset();
    EXPECT_EQ(shutDowns, 1);
}

TEST_F(StartupTest, RunPassSkipsEverythingWhileSuspendedAndDrawsOnlyAValidArea) {
    StartApp();
    int runs = 0;
    auto* command = new CountingCmd(runs);
    CGUICommandHandler& handler = *CGUICommandHandler::GetInstance();
    app->Suspend();
    ASSERT_TRUE(handler.AddCommand(command));
    // A suspended pass leaves the command queued and the rectangle invalidated; the pass after
    // Resume deals with both.
    app->RunPass();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(CGfxWrap::GetInstance()->GetInvalidatedRect().IsValid());
    app->Resume();
    app->RunPass();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(CGfxWrap::GetInstance()->GetInvalidatedRect().IsValid());
}

TEST_F(StartupTest, AnEventResetsTheDemoTimerAndNothingFeedsItWhileSuspended) {
    // An open core without an active route, in place of the fixture's default state; the demo is
    // expected to start from it.
    CDemoIdleTimer::SetCoreQuery([] { return CDemoIdleTimer::CoreState{.open = true, .routeActive = false}; });
    StartApp({.resourcePrefix = "", .startupComplete = 1});
    ASSERT_TRUE(SettingsStore::GetInstance()->SetInt(SettingsStore::kUserSettings, CDemoIdleTimer::kAutoRunKey, 1));
    CountedPtr<CDemoIdleTimer> timer = CDemoIdleTimer::GetInstance();
    // The steps of 800 ms are each below this timeout, while two of them together, 1600 ms, are
    // above it.
    timer->SetTimeout(1000);
    timer->Reset();
    app->RunPass();
    // The first dialog switch is already recorded, so the demo's switch is counted from here.
    const size_t before = switches.size();
    Clock().Advance(800);
    ASSERT_TRUE(platform::PostMessage(app->GetMainWindow(), platform::kWmKeyUp, 0, 0));
    // This pass takes the posted key message from the queue, and with it the timer starts again.
    app->RunPass();
    // 1600 ms since the start, 800 since the key: without the reset the demo would start.
    Clock().Advance(800);
    app->RunPass();
    EXPECT_EQ(switches.size(), before);
    app->Suspend();
    Clock().Advance(5000);
    // 5000 ms is far beyond the timeout, but a suspended pass does not reach the timer. The first
    // pass after Resume finds the time run out and starts the demo.
    app->RunPass();
    EXPECT_EQ(switches.size(), before);
    app->Resume();
    app->RunPass();
    ASSERT_EQ(switches.size(), before + 1);
    EXPECT_EQ(switches.back().newType,
              GetDeviceType() == 1 ? CDemoIdleTimer::kDemoSwitchTypeDevice1 : CDemoIdleTimer::kDemoSwitchType);
}

TEST_F(StartupTest, AnExceptionInTheLoopStillSavesTheChangedSettings) {
    WriteRoot({.resourcePrefix = "", .startupComplete = 1});
    // The first command changes a setting and puts a child that cannot draw on the root.
    struct ChangeAndBreakCmd : CGUICommand {
        // The setting changes before the draw that fails, so a value found on disk later was saved
        // although the loop ended with an exception.
        void Do() override {
            (void)SettingsStore::GetInstance()->SetInt(SettingsStore::kUserSettings, kChangedKey, 6);
            (new ThrowingObject)->SetParent(CGUI::GetInstance());
        }
    };
    upper::zorvatSwitchDialogCommand.Fill(
        [](int32_t, int32_t, int32_t, CGUICommand*, bool) -> CGUICommand* { return new ChangeAndBreakCmd; });
    // The exception does not leave WinMain; it becomes the return value 1, as for a start without
    // its container.
    EXPECT_EQ(WinMain(nullptr, nullptr, L"", platform::kSwShow), 1);
    CGUITrace::GetInstance().CloseLogFileForTesting();
    // The program never destroys its window; the next test makes its own.
    platform::DestroyWindow(platform::FindWindow(CMyGUI::kWindowName, CMyGUI::kWindowName));
    EXPECT_TRUE(HasError(errors, "CGUI::Run: Problem with handle draw.\n"));
    EXPECT_TRUE(HasError(errors, "General Exception caught in module "));
    // Drops the store held in memory, so the 6 below has to come from what Load reads.
    SettingsStore::ResetInstanceForTesting();
    CountedPtr<SettingsStore> reread = SettingsStore::GetInstance();
    reread->SetBasePath(L"\\Qelmo\\");
    (void)reread->Load();
    int32_t value = 0;
    EXPECT_TRUE(reread->GetInt(SettingsStore::kUserSettings, kChangedKey, value));
    EXPECT_EQ(value, 6);
}

TEST_F(StartupTest, AFailingDrawEndsThePassWithTheDrawError) {
    StartApp();
    auto* child = new ThrowingObject;
    child->SetParent(app.get());
    // Start-up leaves the whole screen invalidated, so the first pass draws and reaches the child.
    EXPECT_THROW(app->RunPass(), CGUIException);
    EXPECT_TRUE(HasError(errors, "CGUI::Run: Problem with handle draw.\n"));
}

}  // namespace
