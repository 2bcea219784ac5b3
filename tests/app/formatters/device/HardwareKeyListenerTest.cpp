/*
 * Follows hardware keys from the settings document to what the GUI side sees. Loaded key elements
 * become a map from raw codes to functions, the listener hands that map to the platform's hot
 * keys, and incoming keys are then either polled with PopKey or turned into queued commands that
 * run when the handler is pumped. Zoom commands report into a vector owned by the fixture through
 * a global pointer, because their makers are plain functions without context. Hot keys, library
 * and state stack outlive a single test, so the fixture resets them on both sides.
 */
#include "app/formatters/device/CHardwareKeyListener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/formatters/FormatterRegistration.h"
#include "app/formatters/device/CUpdateDayNightModeCmd.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/states/CDialogStateStack.h"
#include "libs/hwabstraction/DeviceListeners.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/input/HotKeys.h"
#include "platform/input/KeyInput.h"
#include "tests/support/RecordingListeners.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/formatters/FormatterKit.h"

namespace {

// What the zoom commands did, in order; the makers are plain functions.
std::vector<std::string>* g_keyTestRuns = nullptr;

// Stands in for the real zoom commands. Do records the name first and then removes the command
// from the handler, so each queued zoom key leaves exactly one entry in the vector.
class RecordedZoomCmd final : public CGUICommand {
public:
    explicit RecordedZoomCmd(const char* name) : CGUICommand(0), name_(name) {}
    void Do() override {
        // The pointer is null outside a running test, so a command executed then records nothing
        // instead of writing through a dead fixture.
        if (g_keyTestRuns != nullptr) g_keyTestRuns->push_back(name_);
        CGUICommandHandler::GetInstance()->RemoveCommand(self_ = this);
    }

private:
    const char* name_;
    CGUICommand* self_ = nullptr;
};

CGUICommand* MakePreviousZoom() { return new RecordedZoomCmd("previous"); }
CGUICommand* MakeNextZoom() { return new RecordedZoomCmd("next"); }

// An empty function leaves out the Function element and the code "none" leaves out Keycode, which
// lets a test write incomplete entries. KeyElement("HK_RETURN", "none") gives a Key with only
// Function and Other in it. The Other element is present in either case, so the Key is not empty
// even when both parts are missing.
std::string KeyElement(const std::string& function, const std::string& code) {
    std::string element = "<Key>";
    if (!function.empty()) element += "<Function>" + function + "</Function>";
    if (code != "none") element += "<Keycode>" + code + "</Keycode>";
    return element + "<Other>x</Other></Key>";
}

// A set makes the comparison independent of registration order. It also folds duplicates, so it
// cannot show that a code was registered twice.
std::set<uint32_t> HotKeyCodes() {
    std::set<uint32_t> codes;
    for (const platform::HotKeyEntry& entry : platform::RegisteredHotKeys()) codes.insert(entry.rawCode);
    return codes;
}

class HardwareKeyListenerTest : public testsupport::FormatterKitTest {
protected:
    void SetUp() override {
        FormatterKitTest::SetUp();
        FreeDLL();
        platform::ClearHotKeys();
        platform::ResetKeyInput();
        // Points into this fixture object, which gtest creates anew for each test, so the vector
        // starts empty and the pointer must not outlast TearDown.
        g_keyTestRuns = &runs;
        CHardwareKeyListener::SetZoomCommandMakers(&MakePreviousZoom, &MakeNextZoom);
        CDialogStateStack::ReleaseInstance();
    }
    void TearDown() override {
        CHardwareKeyListener::SetZoomCommandMakers(nullptr, nullptr);
        g_keyTestRuns = nullptr;
        CDialogStateStack::ReleaseInstance();
        FreeDLL();
        platform::ClearHotKeys();
        FormatterKitTest::TearDown();
    }
    // Has to run before the listener is constructed, since the tests find the hot keys registered
    // right after construction. The base path is set before Load because the document lies in the
    // Settings folder below it. A failed assertion here leaves only this helper, not the calling
    // test.
    void LoadKeys(const std::string& elements) {
        WriteSettingsDocuments(device, L"\\Qelmo\\Settings", {.user = "<HWKeys>" + elements + "</HWKeys>\n"});
        store->SetBasePath(L"\\Qelmo\\");
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
    static void SetStateType(int32_t type) { CDialogStateStack::GetInstance()->SetCurrentType(type); }

    std::vector<std::string> runs;
};

// Case and surrounding blanks count, so "hk_up" and "HK_UP " are both unknown. HK_DEVICE_BUTTON_1
// exists as a value but cannot be reached by its name. A failed lookup gives KeyFunctionNone and
// no error.
TEST_F(HardwareKeyListenerTest, NamesMatchExactly) {
    EXPECT_EQ(CHardwareKeyListener::KeyFunctionFromName(L"HK_UP"), HK_UP);
    EXPECT_EQ(CHardwareKeyListener::KeyFunctionFromName(L"HK_ZOOMOUT"), HK_ZOOMOUT);
    EXPECT_EQ(CHardwareKeyListener::KeyFunctionFromName(L"HK_SCREENLOCK_OFF"), HK_SCREENLOCK_OFF);
    for (const wchar_t* name : {L"hk_up", L"HK_UP ", L" HK_UP", L"", L"HK_DEVICE_BUTTON_1", L"KeyFunctionNone"}) {
        EXPECT_EQ(CHardwareKeyListener::KeyFunctionFromName(name), KeyFunctionNone);
    }
}

// Ten rows leave four entries. Their order matters: HK_RETURN without a code takes 0 first, so
// HK_HOME, whose "abc" also reads as 0, is dropped.
TEST_F(HardwareKeyListenerTest, TheMapSkipsWhatCannotBeUsedAndTheFirstOfACodeWins) {
    const XmlMapList keys = {
        {{L"Function", L"HK_UP"}, {L"Keycode", L"38"}},
        {{L"Function", L"HK_DOWN"}, {L"Keycode", L"40"}},
        {{L"Function", L"HK_LEFT"}, {L"Keycode", L"38"}},    // code taken: the first wins
        {{L"Function", L"HK_BACK"}, {L"Keycode", L"-1"}},    // skipped
        {{L"Function", L"hk_up"}, {L"Keycode", L"41"}},      // unknown name
        {{L"Function", L"HK_UP "}, {L"Keycode", L"42"}},     // unknown name
        {{L"Function", L"HK_RETURN"}},                       // no code: raw code 0
        {{L"Keycode", L"43"}},                               // no function
        {{L"Function", L"HK_MUTE"}, {L"Keycode", L" 12x"}},  // the number up to the first non-digit
        {{L"Function", L"HK_HOME"}, {L"Keycode", L"abc"}},   // not a number: 0, taken already
    };
    EXPECT_EQ(BuildHardwareKeyMap(keys),
              (std::map<uint32_t, eHardwareKey>{{0, HK_RETURN}, {12, HK_MUTE}, {38, HK_UP}, {40, HK_DOWN}}));
}

TEST_F(HardwareKeyListenerTest, TheMapGoesToTheLibraryOnlyWhenItHasEntries) {
    const struct {
        std::string elements;
        std::set<uint32_t> hotKeys;
    } cases[] = {
        {"", {}},
        // (The settings reader trims element texts: a trailing blank never reaches the lookup.)
        {KeyElement("hk_up", "38") + KeyElement("HK_NOPE", "41") + KeyElement("", "42"), {}},
        {KeyElement("HK_UP", "38") + KeyElement("HK_DOWN", "40") + KeyElement("HK_BACK", "-1"), {38, 40}},
        {KeyElement("HK_RETURN", "none"), {0}},
    };
    for (const auto& c : cases) {
        // Without this reset, codes 38 and 40 from the third row would still be registered when
        // the fourth row expects only 0.
        FreeDLL();
        platform::ClearHotKeys();
        LoadKeys(c.elements);
        CHardwareKeyListener listener;
        EXPECT_EQ(HotKeyCodes(), c.hotKeys) << c.elements;
    }
}

TEST_F(HardwareKeyListenerTest, NavigationKeysFromTheKeyThreadPopInOrder) {
    LoadKeys(KeyElement("HK_UP", "38") + KeyElement("HK_DOWN", "40") + KeyElement("HK_RIGHT", "39") +
             KeyElement("HK_LEFT", "37") + KeyElement("HK_RETURN", "13"));
    CHardwareKeyListener listener;
    // Told after the listener on the same thread: once it has all five, so has the listener.
    testsupport::RecordingKeyListener witness;
    ASSERT_TRUE(Connect(&listener));
    ASSERT_TRUE(Connect(&witness));
    for (const uint32_t code : {38u, 40u, 39u, 37u, 13u}) ASSERT_TRUE(platform::InjectKey(code, true));
    // Keys are delivered on another thread, so popping straight after the injection could find
    // fewer than five.
    ASSERT_TRUE(witness.record.WaitFor(5));
    // Both listeners are locals, so they are disconnected before they go out of scope and while
    // the library could still call them.
    EXPECT_TRUE(Disconnect(&witness));
    EXPECT_TRUE(Disconnect(&listener));
    // The order of the injected codes decides the order here: 38, 40, 39, 37, 13 come back as up,
    // down, right, left, return. The sixth pop finds the queue empty, and so does the one after
    // the loop.
    for (const eHardwareKey expected : {HK_UP, HK_DOWN, HK_RIGHT, HK_LEFT, HK_RETURN, KeyFunctionNone}) {
        EXPECT_EQ(listener.PopKey(), expected);
    }
    EXPECT_EQ(listener.PopKey(), KeyFunctionNone);
}

// State type 3 is the map screen: there zoom in runs the "previous" command and zoom out the
// "next" one, while type 5 drops both. None of these keys, zoom or other, may turn up in PopKey,
// which is for navigation keys.
TEST_F(HardwareKeyListenerTest, ZoomKeysQueueTheirMapCommandOnlyOnTheMapScreen) {
    CHardwareKeyListener listener;
    const struct {
        int32_t stateType;
        eHardwareKey key;
        std::vector<std::string> runs;
    } cases[] = {
        {3, HK_ZOOMIN, {"previous"}}, {3, HK_ZOOMOUT, {"next"}}, {5, HK_ZOOMIN, {}}, {5, HK_ZOOMOUT, {}},
        {3, HK_SETTINGS, {}},         {3, HK_DEVICE_BUTTON_1, {}}, {3, KeyFunctionNone, {}},
    };
    for (const auto& c : cases) {
        SetStateType(c.stateType);
        runs.clear();
        listener.OnHardwareKey(c.key);
        Pump();
        EXPECT_EQ(runs, c.runs) << c.stateType << " " << c.key;
        EXPECT_EQ(listener.PopKey(), KeyFunctionNone);
    }
}

TEST_F(HardwareKeyListenerTest, TheBackKeyGoesBackOnTheGuiThread) {
    CHardwareKeyListener listener;
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    ASSERT_EQ(stack->GetDirection(), CDialogStateStack::kForward);
    std::thread library([&listener] { listener.OnHardwareKey(HK_BACK); });
    // Joining before the check rules out a race: the key call has fully returned, so an unchanged
    // direction means it only queued the step.
    library.join();
    // Nothing has touched the stack yet: the back step waits for the GUI thread's pass.
    EXPECT_EQ(stack->GetDirection(), CDialogStateStack::kForward);
    Pump();
    EXPECT_EQ(stack->GetDirection(), CDialogStateStack::kBack);
    EXPECT_EQ(listener.PopKey(), KeyFunctionNone);
}

TEST_F(HardwareKeyListenerTest, KeysFromTheLibraryThreadMeetTheGuiThreadsPolls) {
    CHardwareKeyListener listener;
    // Set before the thread starts, because zoom keys queue commands only in state type 3.
    SetStateType(3);
    constexpr int kKeys = 1000;
    std::atomic<bool> done{false};
    std::thread library([&] {
        // The back key is left out: its steps on the stack would change the state type.
        const eHardwareKey cycle[] = {HK_UP, HK_DOWN, HK_RIGHT, HK_LEFT, HK_RETURN, HK_ZOOMIN, HK_ZOOMOUT, HK_DEVICE_BUTTON_2};
        for (int i = 0; i < kKeys; ++i) listener.OnHardwareKey(cycle[i % 8]);
        // Set after the last key, so the polling loop may end with keys and commands still
        // waiting. That is why the queue is drained and pumped once more after the join.
        done = true;
    });
    std::vector<eHardwareKey> popped;
    while (!done) {
        const eHardwareKey key = listener.PopKey();
        if (key != KeyFunctionNone) popped.push_back(key);
        Handler().Process();
    }
    library.join();
    for (eHardwareKey key = listener.PopKey(); key != KeyFunctionNone; key = listener.PopKey()) popped.push_back(key);
    Pump();
    // Of every eight keys five are navigation keys, in the order pressed.
    ASSERT_EQ(popped.size(), static_cast<size_t>(kKeys / 8 * 5));
    // The five navigation functions have the values 0 to 4 in the order of the cycle. The eighth
    // popped key, index 7, must therefore be 7 % 5 = 2, which is HK_RIGHT.
    for (size_t i = 0; i < popped.size(); ++i) EXPECT_EQ(popped[i], static_cast<eHardwareKey>(i % 5)) << i;
    EXPECT_EQ(std::count(runs.begin(), runs.end(), "previous"), kKeys / 8);
    EXPECT_EQ(std::count(runs.begin(), runs.end(), "next"), kKeys / 8);
}

}  // namespace

namespace {

// Without registration a zoom key queues nothing, even on the map screen. After RegisterFormatters
// the two zoom keys queue one command each, which gives the count of 2. That count is read without
// pumping, so the commands are not run here.
TEST_F(HardwareKeyListenerTest, RegistrationMakesTheListenerTheDayNightCommandAndTheZoomCommands) {
    UnregisterFormatters();
    CHardwareKeyListener listener;
    SetStateType(3);
    listener.OnHardwareKey(HK_ZOOMIN);
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting), 0);

    RegisterFormatters();
    std::unique_ptr<IHardwareKeyListener> made(upper::hardwareKeyMapListener.Create());
    EXPECT_NE(dynamic_cast<CHardwareKeyListener*>(made.get()), nullptr);
    CGUICommand* dayNight = upper::updateDayNightModeCmd.Create();
    EXPECT_NE(dynamic_cast<CUpdateDayNightModeCmd*>(dayNight), nullptr);
    Handler().RemoveCommand(dayNight);
    for (const eHardwareKey key : {HK_ZOOMIN, HK_ZOOMOUT}) listener.OnHardwareKey(key);
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting), 2);
    UnregisterFormatters();
    // Registering and unregistering replace the zoom makers, so the recording ones from SetUp are
    // put back.
    CHardwareKeyListener::SetZoomCommandMakers(&MakePreviousZoom, &MakeNextZoom);
}

}  // namespace
