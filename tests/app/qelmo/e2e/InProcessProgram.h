#pragma once
// The program started in a child process of the suite as its main starts it, on a copy of a
// built demo tree, with a scenario that drives it pass by pass and looks at its objects.
// The scenario's faults are collected and printed; the child's exit code says whether there
// were any (the program's singletons stay in the child).
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/CMyDeviceGUI.h"
#include "engine/routing/nearby/GeoResult.h"
#include "platform/kit/KitImageLoader.h"

class CGUIButton;
class CGUIObject;
class CGUIText;
class CGUITextField;

namespace platform {
class AppManagerSimulator;
}

namespace e2e {
class DemoProgramRun;
}

namespace inprocess {

// The demo starts 5 s after the last input; the menu's disclaimer presses itself after 15 s.
constexpr auto kBound = std::chrono::seconds(30);
constexpr int32_t kMainMenu = 8;
constexpr int32_t kMapScreen = 3;
constexpr int32_t kConfirmation = 64;

void Expect(bool condition, const std::string& what);

CGUIObject* FindInRoot(int32_t id);
int32_t CurrentDialog();
std::string LabelOf(const CGUIText* text);
// The visible text field below `object` that shows `text`, depth first.
CGUITextField* FindField(CGUIObject* object, const std::string& text);
// The visible text field below `object` whose text holds `part`, depth first.
CGUITextField* FindFieldWith(CGUIObject* object, const std::string& part);
// The buttons of the group below the message box whose text field is `field`.
std::vector<CGUIButton*> MessageBoxButtons(CGUITextField* field);
// The button labelled `label` in the group below the message box that shows `message`.
CGUIButton* MessageBoxButton(const std::string& message, const std::string& label);
// The buttons of the group below the message box that shows `message`.
std::vector<CGUIButton*> MessageBoxButtons(const std::string& message);
// The texts of the visible text fields below `object`, to tell what a run shows.
std::string VisibleTexts(CGUIObject* object);
// What the GPS manager holds, to tell why a wait did not end.
std::string GpsState();

void PumpAppManager(const platform::AppManagerSimulator& appManager);

template <class Condition>
bool PassUntil(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager, Condition condition,
               std::chrono::seconds bound = kBound) {
    const auto until = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < until) {
        app.RunPass();
        PumpAppManager(appManager);
        if (condition()) return true;
    }
    return false;
}

// A tap on the button, as the event handler hands it on.
void Press(CGUIButton* button);

// The town as the destination entry's lists find it: below the federal state of Germany.
GeoResultPtr FindTown(const wchar_t* name);

// The town as the chosen destination of a new destination by address, and the switch to its
// confirmation (dialog 64) from the entry's start button; false, with a fault, when the
// confirmation did not open.
bool ConfirmTown(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager, const wchar_t* town);

// From the confirmation of the town, the options menu's simulation entry (the park log
// stands in Lindenau): the map screen opens once the replay gives a fix. False, with a
// fault, when that failed.
bool OpenTheMapBySimulation(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager, const wchar_t* town);

using Scenario = void (*)(CMyDeviceGUI&, const platform::AppManagerSimulator&);

struct RunSetup {
    std::string profile = "e2e";
    // Host switches besides --root and --display ("--audio", "null" when none is given).
    std::vector<std::string> options;
    // Changes the copy of the tree before the program starts.
    std::function<void(e2e::DemoProgramRun&)> prepare;
    // The sound goes to this WAV file of the copy ("--audio wav:...").
    std::string wavFile;
    // Every "ERROR: " line of the run's log is a fault unless it holds one of these.
    bool checkErrors = false;
    std::vector<std::string> allowedErrors;
};

// Runs the scenario on a fresh copy of the profile's tree; 0 when it found no fault.
int RunAndCheck(Scenario scenario, const RunSetup& setup);
int RunAndCheck(Scenario scenario, const std::string& profile = "e2e");

// The screen as it stands, as a frame of the copy's folder decoded as the child runs' snaps;
// false, with a fault, when it cannot be taken.
bool CaptureFrame(const CMyDeviceGUI& app, kit::LoadedImage& frame);

// The Linux path of a file of the running copy ("sound.wav"), for the scenario.
std::string RunPath(const std::string& relative);

}  // namespace inprocess
