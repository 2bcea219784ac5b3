// Demo mode in this process, on a copy of the e2e tree (the demo starts after 5 s idle):
// the idle main menu opens the demo dialog, whose intro runs with the map dialog hidden in
// its container; a tap asks whether to leave, "Continue" goes on, "Leave" returns to the menu.
// Also the message box frame with a message longer than its text area, the destination
// confirmation of a chosen destination, an address typed on the keys of the classic entry,
// and the night map style chosen in the settings popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/commands/CNavOpenRollMenuCommand.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "app/controls/device/CZorvatDemoControl.h"
#include "app/controls/dialogs/CZorvatSearchDialogBase.h"
#include "app/controls/fields/CNavExtended3LineTextField.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "app/controls/fields/CNavTextFieldAutoFontSize.h"
#include "app/controls/keyboard/CNavKeyboard.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/map/CNavMap.h"
#include "app/controls/settings/CNavSettingsControl.h"
#include "app/dialogs/commands/CMessageBoxRequester.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/commands/CZorvatHandleConfirmationOptionsCmd.h"
#include "app/dialogs/navigation/CListBoxRequester.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/PopupBoundFiller.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/input/CSearchResultCallbackCmd.h"
#include "app/formatters/search/SearchListFormatters.h"
#include "app/search/ISearchRequest.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "app/shell/states/CDialogStateStack.h"
#include "app/shell/states/StateSupport.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "navcore/audio/AudioPlayer.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/display/InputTranslator.h"
#include "platform/display/WindowSurface.h"
#include "platform/text/TextConvert.h"
#include "tests/app/qelmo/e2e/DemoProgramRun.h"
#include "tests/app/qelmo/e2e/InProcessProgram.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/DialogGeometry.h"
#include "tests/support/RegionManifest.h"
#include "tests/support/SourceTree.h"

namespace demo_e2e {

using namespace inprocess;

constexpr int32_t kDemoDialog = 87;
constexpr int32_t kDemoContainer = 1018;
constexpr int32_t kDemoControl = 1019;
constexpr int32_t kMapRoot = 149;
constexpr int32_t kMapControl = 159;
constexpr char kQuestion[] = "Leave the demo?";  // text 844
constexpr char kContinueLabel[] = "No";         // text 127, the left button
constexpr char kLeaveLabel[] = "Yes";           // text 126, the right button

void DriveTheDemo(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kMainMenu; })) {
        return Expect(false, "the main menu did not open");
    }
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kDemoDialog && FindInRoot(kDemoControl); })) {
        return Expect(false, "the idle menu did not open the demo dialog");
    }
    auto* container = dynamic_cast<CGUICompositeObject*>(FindInRoot(kDemoContainer));
    if (container == nullptr) return Expect(false, "no demo container 1018");
    // Entering moves the map dialog's root into the container, hidden during the intro.
    if (!PassUntil(app, appManager, [&] { return container->GetObjectByID(kMapRoot) != nullptr; })) {
        return Expect(false, "the map dialog's root 149 is not in the container");
    }
    CGUIObject* map = container->GetObjectByID(kMapRoot);
    // A map dialog without its map control (the placeholder) stops the entry before the hiding.
    if (container->GetObjectByID(kMapControl) != nullptr) {
        Expect(map->IsInvisible(), "the map dialog's root is visible in the intro");
    }
    auto* control = dynamic_cast<CZorvatDemoControl*>(FindInRoot(kDemoControl));
    if (control == nullptr) return Expect(false, "no demo control 1019");

    // A tap on the intro asks; "Continue" closes the box and the intro goes on.
    Press(control);
    if (!PassUntil(app, appManager, [] { return MessageBoxButton(kQuestion, kContinueLabel) != nullptr; })) {
        return Expect(false, "the tap did not ask whether to leave");
    }
    Expect(MessageBoxButton(kQuestion, kLeaveLabel) != nullptr, "the question has no leave button");
    Press(MessageBoxButton(kQuestion, kContinueLabel));
    Expect(PassUntil(app, appManager, [] { return FindField(CGUI::GetInstance(), kQuestion) == nullptr; }),
           "the question stayed after Continue");
    Expect(CurrentDialog() == kDemoDialog, "Continue left the demo");

    // Asked again, "Leave" returns to the menu.
    Press(control);
    if (!PassUntil(app, appManager, [] { return MessageBoxButton(kQuestion, kLeaveLabel) != nullptr; })) {
        return Expect(false, "the second tap did not ask");
    }
    Press(MessageBoxButton(kQuestion, kLeaveLabel));
    Expect(PassUntil(app, appManager, [] { return CurrentDialog() == kMainMenu && !FindInRoot(kDemoControl); }),
           "Leave did not return to the main menu");
}

// A message far longer than the frame's text area: the field's last line ends in "...", and
// the lines stay inside the field, which stays inside the frame.
void ShowALongMessage(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kMainMenu; })) {
        return Expect(false, "the main menu did not open");
    }
    std::string message;
    for (int i = 0; i < 40; ++i) message += "The route cannot be calculated from here. ";
    CGUICommandHandler::GetInstance()->AddCommand(
        new CMessageBoxRequester(CGUIString(message.c_str()), CGUIString("OK"), nullptr, false));
    CNavTextFieldAutoFontSize* field = nullptr;
    const bool shown = PassUntil(app, appManager, [&] {
        field = dynamic_cast<CNavTextFieldAutoFontSize*>(FindField(CGUI::GetInstance(), message));
        return field != nullptr;
    });
    if (!shown) return Expect(false, "the long message was not shown");
    CGUIText* label = field->GetLabel();
    Expect(label->IsTruncated(), "the long message was not cut");
    std::string last;
    for (auto line = label->GetLines().Begin(); line.IsValid(); line.Next()) last = line.Get().GetUtf8();
    Expect(last.size() >= 3 && last.compare(last.size() - 3, 3, "...") == 0, "the last line \"" + last + "\" lacks \"...\"");
    Expect(label->GetLines().GetCount() * label->GetLineHeight() <= field->GetHeight(), "the lines overrun the field");
    auto* frame = field->GetParent();
    Expect(frame != nullptr && field->GetAbsoluteY() >= frame->GetAbsoluteY() &&
               field->GetAbsoluteBottom() <= frame->GetAbsoluteBottom() && field->GetAbsXPos() >= frame->GetAbsXPos() &&
               field->GetAbsXPosREdge() <= frame->GetAbsXPosREdge(),
           "the message field leaves the frame");
}

// A town confirmed from the destination entry's start button
// (trigger 504): a town has no name of its own, so the address shows it (as the index holds
// it, in capitals) and the name field is hidden; the status panels in the dialog, the start button
// navigates, the options button opens the menu of a plan without a route.
void ConfirmADestination(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    constexpr int32_t kEntryStart = 504;
    if (!ConfirmTown(app, appManager, L"Lindenau")) return;
    auto label = [](int32_t id) {
        auto* field = dynamic_cast<CGUITextField*>(FindInRoot(id));
        return field ? LabelOf(field->GetLabel()) : std::string("(none)");
    };
    const bool shown = PassUntil(app, appManager, [&] {
        return CurrentDialog() == kConfirmation && label(577).find("LINDENAU") != std::string::npos;
    });
    if (!shown) {
        return Expect(false, "the confirmation shows \"" + label(576) + "\", \"" + label(577) + "\" in dialog " +
                                 std::to_string(CurrentDialog()));
    }
    auto* root = dynamic_cast<CGUICompositeObject*>(FindInRoot(563));
    if (root == nullptr) return Expect(false, "no confirmation root 563");
    for (int32_t panel : {19143, 19063}) {
        Expect(root->GetObjectByID(panel) != nullptr, "status panel " + std::to_string(panel) + " not in 563");
    }
    Expect(FindInRoot(576) != nullptr && FindInRoot(576)->IsInvisible(), "the empty name shows");
    Expect(FindInRoot(564) != nullptr && FindInRoot(564)->IsInvisible(), "the point-of-interest extras show");
    auto* start = dynamic_cast<CGUIButton*>(FindInRoot(kEntryStart));
    auto* navigate = start ? dynamic_cast<CZorvatHandleConfirmationOptionsCmd*>(start->GetCommand()) : nullptr;
    Expect(navigate != nullptr && navigate->GetOption() == 8, "the start button does not navigate");
    auto* options = dynamic_cast<CGUIButton*>(FindInRoot(22));
    auto* open = options ? dynamic_cast<CNavOpenRollMenuCommand*>(options->GetCommand()) : nullptr;
    Expect(open != nullptr && open->GetRollMenuId() == 580,
           "the options button opens " + std::to_string(open ? open->GetRollMenuId() : -1) + ", not 580");
}

std::string CommandOf(CGUIObject* object) {
    auto* button = dynamic_cast<CGUIButton*>(object);
    if (button == nullptr) return "(no button)";
    return button->GetCommand() ? typeid(*button->GetCommand()).name() : "(no command)";
}

int32_t MapModeOf(CGUIObject* object) {
    auto* map = dynamic_cast<CNavMap*>(object);
    return map ? map->GetMapMode() : -1;
}

// Then the route is calculated and driven in simulation on the map screen.
void SimulateTheRoute(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    if (!OpenTheMapBySimulation(app, appManager, L"Birkenfeld")) return;
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    Expect(PassUntil(app, appManager, [] { return dialogstates::HasRoute(); }),
           "no route was calculated: plan " + std::to_string(dialogstates::RoutePlanTargetCount()) + ", simulation flag " +
               std::to_string(controller->IsSimulationRunning()) + ", pending map command " +
               (CNavLibMapInterface::GetInstance().GetPendingCommand() ? "yes" : "no") + ", map mode " +
               std::to_string(MapModeOf(FindInRoot(kMapControl))) + ", leave button 155 " + CommandOf(FindInRoot(155)) +
               ", shown: " + VisibleTexts(CGUI::GetInstance()) +
               GpsState());
    Expect(PassUntil(app, appManager, [&] { return controller->Core().IsSimulationRunning(); }),
           "the route simulation does not run");
}

void ReachTheMapBySimulation(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    static_cast<void>(OpenTheMapBySimulation(app, appManager, L"Birkenfeld"));
}

// The classic entry as a user types into it: taps reach the program as pointer messages.
void Tap(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager, int32_t x, int32_t y) {
    namespace display = platform::display;
    const intptr_t point = display::PointParam(x, y);
    // The kit's event source takes them from the queue, one a pass.
    auto deliver = [&](uint32_t message, uintptr_t keys) {
        static_cast<void>(platform::PostMessage(app.GetMainWindow(), message, keys, point));
        for (int pass = 0; pass < 3; ++pass) app.RunPass();
    };
    deliver(display::kWmLButtonDown, display::kMkLButton);
    deliver(display::kWmLButtonUp, 0);
    PumpAppManager(appManager);
}

void TapCentre(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager, const testsupport::DialogRect& r) {
    Tap(app, appManager, static_cast<int32_t>(r.CentreX()), static_cast<int32_t>(r.CentreY()));
}

// The key IDs of a keyboard page by the character their command types.
std::map<wchar_t, int32_t> KeysOfPage(const std::string& file) {
    std::ifstream in(testsupport::SourceFile("data/gui/dialogs/" + file), std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    const std::regex key(R"re(id="(\d+)"[^>]*><command class="CNavKeyboardCommand" keyCode="0x([0-9A-Fa-f]+)")re");
    std::map<wchar_t, int32_t> keys;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it) {
        keys[static_cast<wchar_t>(std::stoul((*it)[2], nullptr, 16))] = std::stoi((*it)[1]);
    }
    return keys;
}

CNavComplexList* InputList(int32_t id) { return dynamic_cast<CNavComplexList*>(FindInRoot(id)); }

std::wstring LineText(CNavComplexList* list, int32_t line) {
    CNavExtended3LineTextField* header = list ? list->GetHeader() : nullptr;
    CNavSearchInputField* field = header ? header->GetTextLine(line) : nullptr;
    CGUIText* text = field ? field->GetText() : nullptr;
    return text ? platform::Utf8ToWide(text->GetTextString().GetUtf8()) : std::wstring();
}

// The header's lines and the first lines of the rows below it (the entries from the first
// visible one on: the one above it is the header's candidate).
std::wstring Listed(CNavComplexList* list) {
    std::wstring all = LineText(list, 0) + L"|" + LineText(list, 1);
    CNavScrollableList* rows = list ? list->GetList() : nullptr;
    for (int32_t i = rows ? std::max(rows->GetFirstVisibleIndex(), 0) : 0; rows && i < rows->GetNumberOfEntries(); ++i) {
        auto* entry = dynamic_cast<CNavExtended3LineTextField*>(rows->GetEntry(i));
        CNavSearchInputField* line = entry ? entry->GetTextLine(0) : nullptr;
        if (line && line->GetText()) all += L"|" + platform::Utf8ToWide(line->GetText()->GetTextString().GetUtf8());
    }
    return all;
}

bool HasFocus(CNavComplexList* list) {
    return list != nullptr && CGUIEventHandler::GetInstance()->GetFocussedObject() == list;
}

std::string Utf8(const std::wstring& text) { return platform::WideToUtf8(text); }

constexpr int32_t kEntryDialog = 7, kWizardDialog = 67;
constexpr int32_t kCountryList = 52, kTownList = 131, kStreetList = 49, kNumberList = 50;
constexpr int32_t kStartButton = 504;

// Types `text` on the open page's keys into the focused list, waiting after each letter for
// its search; true once `shown` holds (at most `most` letters are typed).
template <class Shown>
bool TypeUntil(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager, const std::wstring& text,
               size_t most, const std::string& page, Shown shown) {
    const testsupport::DialogGeometry geometry = testsupport::DialogGeometry::FromGuiData(page);
    const std::map<wchar_t, int32_t> keys = KeysOfPage(page);
    for (size_t i = 0; i < text.size() && i < most; ++i) {
        const auto key = keys.find(text[i]);
        if (key == keys.end()) return Expect(false, "no key for " + Utf8(text.substr(i, 1)) + " on " + page), false;
        TapCentre(app, appManager, geometry.RectOf(key->second));
        if (PassUntil(app, appManager, shown, std::chrono::seconds(3))) return true;
    }
    return false;
}

// The house number on the digit page: the house-number list takes the focus with layout 2,
// which shows the digits and stays open while they are typed; the first digit lists the
// number, typed in full it is the candidate. Empty when it is, else what went wrong.
std::string TypeTheNumber(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager, const std::wstring& number,
                          const std::string& digitPage) {
    auto* keyboard = dynamic_cast<CNavKeyboard*>(FindInRoot(341));
    if (keyboard == nullptr) return "no keyboard";
    // The page rolls open after the letter page has rolled closed; its keys take taps once
    // the roll has ended.
    const std::map<wchar_t, int32_t> keys = KeysOfPage(digitPage);
    auto opened = [&] {
        CNavRollMenu* page = keyboard->GetPage(2);
        CGUIObject* key = page != nullptr && keys.count(number[0]) ? page->GetObjectByID(keys.at(number[0])) : nullptr;
        return keyboard->GetLayoutState() == 2 && page->IsOpened() && key != nullptr && !key->IsDisabled();
    };
    if (!PassUntil(app, appManager, opened, std::chrono::seconds(3))) {
        return "the house-number list shows keyboard layout " + std::to_string(keyboard->GetLayoutState());
    }
    if (!TypeUntil(app, appManager, number.substr(0, 1), 1, digitPage, [&] {
            return Listed(InputList(kNumberList)).find(L"|" + number) != std::wstring::npos ||
                   LineText(InputList(kNumberList), 0) == number;
        })) {
        return "the house-number list lacks the number: " + Utf8(Listed(InputList(kNumberList)));
    }
    for (size_t i = 1; i < number.size(); ++i) {
        static_cast<void>(TypeUntil(app, appManager, number.substr(i, 1), 1, digitPage, [] { return true; }));
    }
    if (keyboard->GetLayoutState() != 2) {
        return "the digits left layout 2 for layout " + std::to_string(keyboard->GetLayoutState());
    }
    // The entry rows end in a blank (the name of the number's entry would follow it).
    auto candidate = [](CNavComplexList* list) {
        std::wstring text = LineText(list, 0).empty() ? LineText(list, 1) : LineText(list, 0);
        while (!text.empty() && text.back() == L' ') text.pop_back();
        return text;
    };
    if (!PassUntil(app, appManager, [&] { return candidate(InputList(kNumberList)) == number; },
                   std::chrono::seconds(3))) {
        return "the number is not the candidate: " + Utf8(Listed(InputList(kNumberList)));
    }
    return {};
}

// From the main menu's enter-destination button: the first manifest town typed on the keys
// shows within four letters and is taken from the header; the focus goes on to the street,
// whose list shows the manifest street once; taken, the house-number list lists the number
// (typed on the digit page), which is taken too; the start button then confirms the address
// with its number, street and town, without an error in the log.
void TypeAnAddress(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    const testsupport::ManifestAddress address = testsupport::FirstManifestAddress();
    if (address.number.empty()) return Expect(false, "no address in the region manifest");
    const std::wstring town = testsupport::IndexCapitals(address.town);
    const std::wstring street = testsupport::IndexCapitals(address.street);
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kMainMenu; })) {
        return Expect(false, "the main menu did not open");
    }
    // The switch the menu's enter-destination button makes (its filler gives it the button).
    static_cast<void>(CDialogStateStack::GetInstance()->SetTargetActionMode(0));
    CGUICommandHandler::GetInstance()->AddCommand(new CNavSwitchDialogCommand(kMainMenu, kEntryDialog, 26, nullptr, true));
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kEntryDialog && HasFocus(InputList(kTownList)); })) {
        CGUIObject* focused = CGUIEventHandler::GetInstance()->GetFocussedObject();
        return Expect(false, "the enter-destination button did not open the classic entry with the town list focused: dialog " +
                                 std::to_string(CurrentDialog()) + ", focus " + std::to_string(focused ? focused->GetID() : -1) +
                                 (FindInRoot(1129) ? ", disclaimer at " + std::to_string(FindInRoot(1129)->GetCenterX() >> 16) + "," +
                                                         std::to_string(FindInRoot(1129)->GetCenterY() >> 16) +
                                                         (FindInRoot(1129)->IsInvisible() ? " hidden" : " shown")
                                                   : std::string()) +
                                 ", 26 at " + std::to_string(FindInRoot(26)->GetCenterX() >> 16) + "," +
                                 std::to_string(FindInRoot(26)->GetCenterY() >> 16) +
                                 (FindInRoot(26)->IsGrayedOut() ? " greyed" : "") +
                                 (app.GetMainWindow() ? "" : ", no main window"));
    }
    const testsupport::DialogGeometry entry = testsupport::DialogGeometry::FromGuiData("destinationentry.gui");
    auto header = [&](int32_t list) {
        testsupport::DialogRect r = entry.RectOf(list);
        r.bottom = r.top + 22;
        return r;
    };

    if (!TypeUntil(app, appManager, town, 4, "keyboard140.gui", [&] { return LineText(InputList(kTownList), 0) == town; })) {
        return Expect(false, "the town is not the candidate after four letters: " + Utf8(Listed(InputList(kTownList))));
    }
    // The keys stay as the entry's filler leaves them: no step of the entry greys a key by the
    // letters that may follow.
    for (const auto& [character, id] : KeysOfPage("keyboard140.gui")) {
        CGUIObject* key = FindInRoot(id);
        Expect(key != nullptr && !key->IsGrayedOut() && !key->IsDisabled(), "key " + std::to_string(id) + " is greyed");
    }
    TapCentre(app, appManager, header(kTownList));
    if (!PassUntil(app, appManager, [&] { return HasFocus(InputList(kStreetList)); })) {
        return Expect(false, "taking the town left the focus off the street list");
    }
    Expect(LineText(InputList(kTownList), 1) == town || LineText(InputList(kTownList), 0) == town,
           "the town field shows \"" + Utf8(Listed(InputList(kTownList))) + "\"");

    if (!TypeUntil(app, appManager, street, 4, "keyboard140.gui", [&] { return LineText(InputList(kStreetList), 0) == street; })) {
        return Expect(false, "the street is not the candidate: " + Utf8(Listed(InputList(kStreetList))));
    }
    const std::wstring streets = Listed(InputList(kStreetList));
    Expect(streets.find(street) == streets.rfind(street), "the street shows more than once: " + Utf8(streets));
    TapCentre(app, appManager, header(kStreetList));
    if (!PassUntil(app, appManager, [&] { return HasFocus(InputList(kNumberList)); })) {
        return Expect(false, "taking the street left the focus off the house-number list");
    }

    if (const std::string fault = TypeTheNumber(app, appManager, address.number, "keyboard141.gui"); !fault.empty()) {
        return Expect(false, fault);
    }
    auto label = [](int32_t id) {
        auto* field = dynamic_cast<CGUITextField*>(FindInRoot(id));
        return field ? LabelOf(field->GetLabel()) : std::string("(none)");
    };
    TapCentre(app, appManager, header(kNumberList));
    static_cast<void>(PassUntil(app, appManager, [&] { return !HasFocus(InputList(kNumberList)); }, std::chrono::seconds(3)));
    TapCentre(app, appManager, entry.RectOf(kStartButton));
    const std::string numberText = Utf8(address.number);
    const bool confirmed = PassUntil(app, appManager, [&] {
        const std::string shown = label(576) + " " + label(577);
        // "STREET NUMBER" on the address's first line.
        return CurrentDialog() == 64 && shown.find(Utf8(street) + " " + numberText + "\n") != std::string::npos &&
               shown.find(Utf8(town)) != std::string::npos;
    });
    Expect(confirmed, "the start button shows \"" + label(576) + "\", \"" + label(577) + "\" in dialog " +
                          std::to_string(CurrentDialog()) + ", shown: " + VisibleTexts(CGUI::GetInstance()));
}

// What the wizard shows, to tell why a step did not come.
std::string WizardState() {
    auto* wizard = dynamic_cast<CZorvatSearchDialogBase*>(FindInRoot(894));
    std::string state = "dialog " + std::to_string(CurrentDialog()) + ", step " +
                        (wizard ? std::to_string(wizard->GetSearchState()) : std::string("(no wizard)"));
    CGUIObject* focused = CGUIEventHandler::GetInstance()->GetFocussedObject();
    state += ", focus " + std::to_string(focused ? focused->GetID() : -1) + ", shown lists";
    for (int32_t id : {52, 131, 49, 50, 51}) {
        if (CGUIObject* list = FindInRoot(id); list && !list->IsInvisible()) state += " " + std::to_string(id);
    }
    auto* keyboard = dynamic_cast<CNavKeyboard*>(FindInRoot(341));
    CGUIObject* step = FindInRoot(910);
    return state + ", keyboard layout " + (keyboard ? std::to_string(keyboard->GetLayoutState()) : std::string("(none)")) +
           ", step button " + CommandOf(step) + (step && step->IsGrayedOut() ? " greyed" : "") +
           (step && step->IsDisabled() ? " disabled" : "");
}

// The wizard style: the menu's button opens dialog 67 on the country step, and its step button
// takes the map's country, then the first manifest town, its street and its house number
// (typed as in the classic entry) to the confirmation of that address.
void TypeAnAddressInTheWizard(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    const testsupport::ManifestAddress address = testsupport::FirstManifestAddress();
    if (address.number.empty()) return Expect(false, "no address in the region manifest");
    const std::wstring town = testsupport::IndexCapitals(address.town);
    const std::wstring street = testsupport::IndexCapitals(address.street);
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kMainMenu; })) {
        return Expect(false, "the main menu did not open");
    }
    static_cast<void>(CDialogStateStack::GetInstance()->SetTargetActionMode(0));
    CGUICommandHandler::GetInstance()->AddCommand(new ZorvatSwitchDialogCommand(kMainMenu, kWizardDialog, 26, nullptr, true));
    // It opens on the country step, the map's one country as its candidate, once its filler
    // has given the step button its command.
    auto onCountryStep = [] {
        auto* button = dynamic_cast<CGUIButton*>(FindInRoot(910));
        return CurrentDialog() == kWizardDialog && HasFocus(InputList(kCountryList)) && button != nullptr &&
               button->GetCommand() != nullptr;
    };
    if (!PassUntil(app, appManager, onCountryStep,
                   std::chrono::seconds(5))) {
        return Expect(false, "the wizard did not open on its country step: " + WizardState());
    }
    auto* step = dynamic_cast<CGUIButton*>(FindInRoot(910));
    if (step == nullptr) return Expect(false, "the wizard has no step button 910");
    Press(step);
    if (!PassUntil(app, appManager, [] { return HasFocus(InputList(kTownList)); }, std::chrono::seconds(5))) {
        return Expect(false, "the step button did not go on to the town: " + WizardState() + ", country " +
                                 Utf8(Listed(InputList(kCountryList))));
    }
    if (!TypeUntil(app, appManager, town, 4, "keyboard071.gui", [&] { return LineText(InputList(kTownList), 0) == town; })) {
        return Expect(false, "the town is not the candidate after four letters: " + Utf8(Listed(InputList(kTownList))) +
                                 ": " + WizardState());
    }
    Press(step);
    if (!PassUntil(app, appManager, [&] { return HasFocus(InputList(kStreetList)); }, std::chrono::seconds(5))) {
        return Expect(false, "the step button did not go on to the street: " + WizardState());
    }
    if (!TypeUntil(app, appManager, street, 4, "keyboard071.gui", [&] { return LineText(InputList(kStreetList), 0) == street; })) {
        return Expect(false, "the street is not the candidate: " + Utf8(Listed(InputList(kStreetList))));
    }
    Press(step);
    if (!PassUntil(app, appManager, [&] { return HasFocus(InputList(kNumberList)); }, std::chrono::seconds(5))) {
        return Expect(false, "the step button did not go on to the house number: " + WizardState());
    }
    if (const std::string fault = TypeTheNumber(app, appManager, address.number, "keyboard073.gui"); !fault.empty()) {
        return Expect(false, fault + ": " + WizardState());
    }
    // The number's step ends the input: the confirmation of the address.
    Press(dynamic_cast<CGUIButton*>(FindInRoot(910)));
    auto label = [](int32_t id) {
        auto* field = dynamic_cast<CGUITextField*>(FindInRoot(id));
        return field ? LabelOf(field->GetLabel()) : std::string("(none)");
    };
    const bool confirmed = PassUntil(app, appManager, [&] {
        const std::string shown = label(576) + " " + label(577);
        return CurrentDialog() == 64 && shown.find(Utf8(street) + " " + Utf8(address.number) + "\n") != std::string::npos &&
               shown.find(Utf8(town)) != std::string::npos;
    });
    Expect(confirmed, "the wizard's last step shows \"" + label(576) + "\", \"" + label(577) + "\": " + WizardState());
}

// Passes for a while, for the searches of what was typed to end.
void RunFor(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager, std::chrono::milliseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
        app.RunPass();
        PumpAppManager(appManager);
    }
}

// Taps the keys of `text` on the first page, each `gap` after the one before.
void TapKeys(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager, const std::wstring& text,
             std::chrono::milliseconds gap) {
    static const testsupport::DialogGeometry geometry = testsupport::DialogGeometry::FromGuiData("keyboard140.gui");
    static const std::map<wchar_t, int32_t> keys = KeysOfPage("keyboard140.gui");
    for (wchar_t c : text) {
        const auto key = keys.find(c);
        if (key == keys.end()) return Expect(false, "no key for " + Utf8(std::wstring(1, c)));
        TapCentre(app, appManager, geometry.RectOf(key->second));
        RunFor(app, appManager, gap);
    }
}

// Typing faster than the searches answer ends in the list that slow typing gives; a town the
// region does not hold empties the list and greys the start button, without a message box.
void TypeFastAndAnUnknownTown(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    const std::wstring town = testsupport::IndexCapitals(testsupport::FirstManifestAddress().town);
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kMainMenu; })) {
        return Expect(false, "the main menu did not open");
    }
    static_cast<void>(CDialogStateStack::GetInstance()->SetTargetActionMode(0));
    CGUICommandHandler::GetInstance()->AddCommand(new CNavSwitchDialogCommand(kMainMenu, kEntryDialog, 26, nullptr, true));
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kEntryDialog && HasFocus(InputList(kTownList)); })) {
        return Expect(false, "the classic entry did not open with the town list focused");
    }
    const std::wstring erase(town.size(), L'\b');
    const auto settle = std::chrono::milliseconds(1500);
    TapKeys(app, appManager, town, std::chrono::milliseconds(0));
    RunFor(app, appManager, settle);
    const std::wstring fast = Listed(InputList(kTownList));
    TapKeys(app, appManager, erase, std::chrono::milliseconds(0));
    RunFor(app, appManager, settle);
    TapKeys(app, appManager, town, std::chrono::milliseconds(300));
    RunFor(app, appManager, settle);
    const std::wstring slow = Listed(InputList(kTownList));
    Expect(slow.find(town) != std::wstring::npos, "slow typing does not list the town: " + Utf8(slow));
    Expect(fast == slow, "fast typing lists \"" + Utf8(fast) + "\", slow typing \"" + Utf8(slow) + "\"");

    TapKeys(app, appManager, erase, std::chrono::milliseconds(0));
    // No town of the region starts with "LK".
    TapKeys(app, appManager, L"LK", std::chrono::milliseconds(300));
    RunFor(app, appManager, settle);
    CNavComplexList* towns = InputList(kTownList);
    const int32_t rows = towns ? towns->GetList()->GetNumberOfEntries() : -1;
    Expect(rows == 0 && towns->GetHeader()->GetValue() == 0,
           "an unknown town lists " + std::to_string(rows) + " rows: " + Utf8(Listed(towns)));
    CGUIObject* start = FindInRoot(kStartButton);
    Expect(start != nullptr && start->IsGrayedOut(), "the start button is usable for an unknown town");
    Expect(CurrentDialog() == kEntryDialog && HasFocus(towns), "something took the focus from the town list");
}

// What the choice of a list box saw; the command goes with its requester.
struct ListBoxChoice {
    int runs = 0;
    int32_t resultId = -1;
    bool chosen = true;
};
ListBoxChoice g_listBoxChoice;

class NotingListBoxChoice final : public CSearchResultCallbackCmd {
public:
    void SetResult(int32_t resultId, bool chosen) override {
        g_listBoxChoice.resultId = resultId;
        g_listBoxChoice.chosen = chosen;
    }
    void Do() override { ++g_listBoxChoice.runs; }
};

// A list box whose list stays empty (no search behind it, its filler finds no rows) opens
// over the menu; its button closes it, the popup goes, and the choice reports no entry.
void CloseAnEmptyListBox(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kMainMenu; })) {
        return Expect(false, "the main menu did not open");
    }
    auto* requester = new CListBoxRequester(CGUIString("Pick"), CGUIString("Abort Button"), nullptr,
                                            new NotingListBoxChoice(), std::make_unique<CHouseNumberListFormatter>(),
                                            nullptr, false, false);
    CGUICommandHandler::GetInstance()->AddCommand(requester);
    CNavAnimatedPopup* popup = nullptr;
    const bool open = PassUntil(app, appManager, [&] {
        popup = dynamic_cast<CNavAnimatedPopup*>(requester->GetPopup());
        return popup != nullptr && popup->IsFullyOpen();
    });
    if (!open) return Expect(false, "the list box did not open");
    CGUICompositeObject* host = popup->GetParent();
    const int32_t hostChildren = host ? host->GetNumberOfChildren() : -1;
    // Its filler once more, as a search's update would queue it: still no rows.
    if (PopupBoundFiller* filler = requester->GetFiller()) {
        CGUICommandHandler::GetInstance()->AddCommand(filler);
    }
    RunFor(app, appManager, std::chrono::milliseconds(300));
    auto* list = dynamic_cast<CNavScrollableList*>(popup->GetChild(2));
    Expect(list != nullptr && list->GetNumberOfEntries() == 0,
           "the empty list box shows " + std::to_string(list ? list->GetNumberOfEntries() : -1) + " rows");
    auto* button = dynamic_cast<CGUIButton*>(popup->GetChild(1));
    if (button == nullptr) return Expect(false, "the list box has no button");
    Press(button);
    const bool closed = PassUntil(app, appManager, [&] {
        return g_listBoxChoice.runs > 0 && host->GetNumberOfChildren() == hostChildren - 1;
    });
    Expect(closed, "the empty list box did not close: choice runs " + std::to_string(g_listBoxChoice.runs));
    RunFor(app, appManager, std::chrono::milliseconds(300));
    Expect(g_listBoxChoice.runs == 1 && g_listBoxChoice.resultId == 0 && !g_listBoxChoice.chosen,
           "the choice ran " + std::to_string(g_listBoxChoice.runs) + " times with entry " +
               std::to_string(g_listBoxChoice.resultId));
    Expect(CurrentDialog() == kMainMenu && !CGUIEventHandler::GetInstance()->IsInputBlocked(),
           "the menu is not back in use");
}

// The "home" line of data/demo/demo.txt: town, street and number.
std::vector<std::string> DemoHomeAddress() {
    std::ifstream in(testsupport::SourceFile("data/demo/demo.txt"));
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        if (fields.size() == 4 && fields[0] == "home") return {fields[1], fields[2], fields[3]};
    }
    return {};
}

// The index spells names in capitals, umlauts too.
std::wstring IndexSpelling(const std::string& utf8) {
    std::wstring name = platform::Utf8ToWide(utf8);
    for (wchar_t& c : name) {
        if ((c >= L'a' && c <= L'z') || c == L'\u00E4' || c == L'\u00F6' || c == L'\u00FC') c = static_cast<wchar_t>(c - 32);
    }
    return name;
}

constexpr int kHouseNumberKind = 16;

// Once the menu is there, the start-up has loaded the navigation data: the home target of
// the user settings is the demo user's home address: its street and town, and its house
// number unless it was stored on the street.
void CheckTheHomeTarget(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kMainMenu; })) {
        return Expect(false, "the main menu does not open");
    }
    const std::vector<std::string> address = DemoHomeAddress();
    Expect(address.size() == 3, "data/demo/demo.txt has no home line");
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    ITargetPtr home;
    if (!controller || !controller->GetHomeTarget(home) || !home || address.size() != 3) {
        return Expect(false, "the controller has no home target");
    }
    const GeoResultPtr result = home->GetSearchResult(false);
    const GeoResultPtr street = GeoResult::FindAncestor(result, GeoResult::kStreet);
    const GeoResultPtr town = GeoResult::FindAncestor(result, 6);
    Expect(street && street->GetName() == IndexSpelling(address[1]), "the home target is not on " + address[1]);
    Expect(town && town->GetName() == IndexSpelling(address[0]), "the home target is not in " + address[0]);
    // The house number above the address point (the street itself while numbers had no point),
    // within 30 m of where the region's manifest puts the address.
    if (result && result->GetKind() != GeoResult::kStreet) {
        const GeoResultPtr number = GeoResult::FindAncestor(result, kHouseNumberKind);
        Expect(number && number->GetName() == platform::Utf8ToWide(address[2]), "the home target is not number " + address[2]);
        std::ifstream manifest(std::string(testsupport::BuildFolder()) + "/region/region.manifest");
        const std::string row = "address\t" + address[0] + "\t" + address[1] + "\t" + address[2] + "\t";
        double lat = 0.0, lon = 0.0;
        for (std::string line; std::getline(manifest, line);) {
            if (line.rfind(row, 0) == 0) std::sscanf(line.c_str() + row.size(), "%lf\t%lf", &lat, &lon);
        }
        GeoPoint at;
        Expect(lat != 0.0 && home->GetPosition(&at) && GeoDistance(at.x, at.y, lon, lat) <= 30.0,
               "the home target is not within 30 m of the manifest's address");
    }
}

// The screen's colour at a point as 0xRRGGBB, whatever the window's pixel format.
uint32_t ScreenRgb(const gfx::Surface& screen, int32_t x, int32_t y) {
    const uint32_t v = screen.GetPixel(x, y);
    if (screen.Format() != gfx::PixelFormat::RGB565) return v & 0xFFFFFFu;
    const uint32_t r = (v >> 11) & 31u, g = (v >> 5) & 63u, b = v & 31u;
    return ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

// Pixels of the map control's rectangle (from its dialog source) near the colour.
int MapPixelsOf(CMyDeviceGUI& app, uint32_t colour) {
    const std::shared_ptr<platform::display::WindowSurface> surface =
        platform::display::WindowSurface::ForWindow(app.GetMainWindow());
    gfx::Surface screen;
    if (!surface || !platform::display::HeadlessDisplay(surface).Capture(screen)) return -1;
    const testsupport::DialogRect map = testsupport::DialogGeometry::FromGuiData("map.gui").RectOf(kMapControl);
    int count = 0;
    for (int32_t y = static_cast<int32_t>(map.top); y < static_cast<int32_t>(map.bottom) && y < screen.Height(); ++y) {
        for (int32_t x = static_cast<int32_t>(map.left); x < static_cast<int32_t>(map.right) && x < screen.Width(); ++x) {
            const uint32_t c = ScreenRgb(screen, x, y);
            bool near = true;
            for (int shift : {0, 8, 16}) near = near && std::abs(int((c >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) <= 8;
            if (near) ++count;
        }
    }
    return count;
}

// The settings control of the page's row with the label, in the list of popup 119.
CNavSettingsControl* SettingsRow(const std::string& label) {
    auto* list = dynamic_cast<CNavScrollableList*>(FindInRoot(430));
    for (int32_t i = 0; list != nullptr && i < list->GetNumberOfEntries(); ++i) {
        auto* row = dynamic_cast<CGUICompositeObject*>(list->GetEntry(i));
        auto* control = row ? dynamic_cast<CNavSettingsControl*>(row->GetChild(0)) : nullptr;
        if (control != nullptr && LabelOf(control->GetLabel()) == label) return control;
    }
    return nullptr;
}

// The map opened from the main menu shows the day style (automatic, and the park log's noon);
// "Night" chosen for the map style in the main settings page of popup 119 (its rows copied
// from the row template, dialog 127) and confirmed, the day/night button shows the night style.
void ChooseTheNightStyle(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    constexpr uint32_t kLandDay = 0xF2EFE9;    // data/map/styles/palette.txt
    constexpr uint32_t kLandNight = 0x1E2228;
    constexpr int kMostOfTheMap = 10000;
    constexpr int32_t kMainSettingsAction = 2;  // the main settings page's list kind
    constexpr int32_t kNightEntry = 1;
    if (!PassUntil(app, appManager, [] { return dynamic_cast<CGUIButton*>(FindInRoot(1129)) != nullptr; })) {
        return Expect(false, "no disclaimer button 1129");
    }
    Press(dynamic_cast<CGUIButton*>(FindInRoot(1129)));
    auto show = [] { return dynamic_cast<CGUIButton*>(FindInRoot(121)); };
    if (!PassUntil(app, appManager, [&] { return show() && !show()->IsInvisible() && !show()->IsGrayedOut(); })) {
        return Expect(false, "the main menu's map button 121 stays hidden or grey");
    }
    Press(show());
    if (!PassUntil(app, appManager, [&] { return CurrentDialog() == 3 && MapPixelsOf(app, kLandDay) > kMostOfTheMap; })) {
        return Expect(false, "the map does not show the day style: " + std::to_string(MapPixelsOf(app, kLandDay)) +
                                 " day pixels in dialog " + std::to_string(CurrentDialog()));
    }

    CGUICommandHandler::GetInstance()->AddCommand(new CNavLoadPopupCmd(
        119, kMapRoot, 0, false, upper::navHandleSettingsPopupCmdFor.Create(0, kMainSettingsAction, 0)));
    CNavSettingsControl* style = nullptr;
    if (!PassUntil(app, appManager, [&] { return (style = SettingsRow("Map style")) != nullptr; })) {
        return Expect(false, "popup 119 lists no \"Map style\" row");
    }
    Expect(style->GetMode() == CNavSettingsControl::kInline && style->GetNumberOfEntries() == 3,
           "the map style's values are not side by side in its row: mode " + std::to_string(style->GetMode()));
    for (int step = 0; step < 3 && style->GetCurrentEntry() != kNightEntry; ++step) {
        const uint32_t before = style->GetCurrentEntry();
        Press(style);
        static_cast<void>(PassUntil(app, appManager, [&] { return style->GetCurrentEntry() != before; }));
    }
    if (style->GetCurrentEntry() != kNightEntry) return Expect(false, "the map style row does not step to \"Night\"");
    Press(dynamic_cast<CGUIButton*>(FindInRoot(428)));
    if (!PassUntil(app, appManager, [] { return FindInRoot(430) == nullptr; })) return Expect(false, "OK left popup 119 open");
    int32_t stored = -1;
    Expect(SettingsStore::GetInstance()->GetInt(SettingsStore::kUserSettings, L"/Settings/Display/Mapstyle", stored) &&
               stored == kNightEntry,
           "the map style stored is " + std::to_string(stored));

    Press(dynamic_cast<CGUIButton*>(FindInRoot(23006)));
    Expect(PassUntil(app, appManager, [&] { return MapPixelsOf(app, kLandNight) > kMostOfTheMap; }),
           "the day/night button does not show the night style: " + std::to_string(MapPixelsOf(app, kLandNight)) +
               " night pixels");
}


// The fixes of a GPS log ("$GPGGA,time,ddmm.mmmm,N,dddmm.mmmm,E,..."), as degrees.
std::vector<GeoPoint> LogFixes(const std::string& path) {
    std::ifstream in(path);
    std::vector<GeoPoint> fixes;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("$GPGGA,", 0) != 0) continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, ',');) fields.push_back(field);
        if (fields.size() < 6 || fields[2].empty() || fields[4].empty()) continue;
        const double lat = std::stod(fields[2].substr(0, 2)) + std::stod(fields[2].substr(2)) / 60.0;
        const double lon = std::stod(fields[4].substr(0, 3)) + std::stod(fields[4].substr(3)) / 60.0;
        fixes.push_back(GeoPoint{static_cast<float>(lon), static_cast<float>(lat)});
    }
    return fixes;
}

PositionInfo CurrentPosition() {
    PositionInfo position;
    if (quor::IntfPtr<IGPSManager> gps = RariDidCoreImpl::GetInstance()->GetGPSManager(false)) gps->GetCurrentPosition(position);
    return position;
}

// Within a few metres of a fix of the log.
bool OnTheLog(const std::vector<GeoPoint>& fixes, const PositionInfo& position) {
    constexpr double kNearMetres = 30.0;
    for (const GeoPoint& fix : fixes) {
        if (GeoDistance(fix.x, fix.y, position.longitude, position.latitude) <= kNearMetres) return true;
    }
    return false;
}

// The demo past its intro: the demo files are there, the drive replays the demo log away
// from the park log's place, the route to the demo destination comes from the replayed
// position with the map dialog shown in the container, and an advice is handed to the voice.
// A tap asks, "Continue" goes on; "Leave" returns to the menu, where the park log plays again.
// The next manoeuvre's schematics (the main one and the one for a long way ahead) show a
// distance whenever they show at all; what is shown goes to `shown`.
bool ShownSchematicsHaveDistances(std::string& shown) {
    shown.clear();
    bool complete = true;
    for (int32_t id : {174, 175}) {
        auto* schematic = dynamic_cast<CGUIButton*>(FindInRoot(id));
        if (schematic == nullptr || schematic->IsInvisible()) continue;
        const std::string distance = LabelOf(schematic->GetLabel());
        shown += " " + std::to_string(id) + " \"" + distance + "\"";
        complete = complete && distance.find_first_of("0123456789") != std::string::npos;
    }
    return complete;
}

// The route overlay's day colour (classes 1001 and 1002 of data/map/styles) on the map, left
// of the schematics' column: a line of a few streets, at least.
constexpr uint32_t kRouteDay = 0x3050e0;
constexpr int32_t kRouteColourTolerance = 12;  // the screen holds 5 or 6 bits per channel
constexpr int32_t kRoutePixels = 300;
const testsupport::DialogRect kLeftOfTheSchematics{0, 0, 356, 272};

int32_t RoutePixels(CMyDeviceGUI& app) {
    kit::LoadedImage frame;
    if (!CaptureFrame(app, frame)) return -1;
    return e2e::PixelsNear(frame, kLeftOfTheSchematics, kRouteDay, kRouteColourTolerance);
}

void DriveTheDemoToAnAdvice(CMyDeviceGUI& app, const platform::AppManagerSimulator& appManager) {
    std::atomic<int> advices{0};
    AudioPlayer::SetPhraseListenerForTesting([&advices](const std::wstring& text, bool) {
        if (text.find(L"[EOF]") != std::wstring::npos && text != L"[EOF]" && text != L"[Beep][EOF]") ++advices;
    });
    struct Unlisten {
        ~Unlisten() { AudioPlayer::SetPhraseListenerForTesting(nullptr); }
    } unlisten;
    if (!PassUntil(app, appManager, [] { return CurrentDialog() == kDemoDialog && FindInRoot(kDemoControl); })) {
        return Expect(false, "the idle menu did not open the demo dialog");
    }
    auto* control = dynamic_cast<CZorvatDemoControl*>(FindInRoot(kDemoControl));
    auto* container = dynamic_cast<CGUICompositeObject*>(FindInRoot(kDemoContainer));
    if (control == nullptr || container == nullptr) return Expect(false, "no demo control 1019 or container 1018");
    const std::vector<GeoPoint> drive = LogFixes(RunPath("Qelmo/Settings/Demo/Drive1.nmea"));
    const std::vector<GeoPoint> park = LogFixes(RunPath("Qelmo/GPS/Park.nmea"));
    if (drive.empty() || park.empty()) return Expect(false, "no fixes in the demo or park log");
    // The demo manager tells the control whether the demo files are there once it has looked.
    bool filesAvailable = false;
    const bool driving = PassUntil(
        app, appManager,
        [&] {
            filesAvailable = filesAvailable || control->IsDriveAfterShow();
            CGUIObject* map = container->GetObjectByID(kMapRoot);
            return map != nullptr && !map->IsInvisible() && dialogstates::HasRoute();
        },
        std::chrono::seconds(90));
    Expect(filesAvailable, "the demo control never found the demo files");
    if (!driving) return Expect(false, "the drive did not start with a route" + GpsState());
    Expect(PassUntil(app, appManager, [&] { return OnTheLog(drive, CurrentPosition()) && !OnTheLog(park, CurrentPosition()); }),
           "the position is not on the demo log" + GpsState());
    Expect(PassUntil(app, appManager, [&] { return advices.load() > 0; }, std::chrono::seconds(60)),
           "no advice spoken in the drive");
    std::string schematics;
    Expect(ShownSchematicsHaveDistances(schematics), "a schematic shows without its distance:" + schematics);
    int32_t route = 0;
    const bool drawn = PassUntil(app, appManager, [&] { return (route = RoutePixels(app)) >= kRoutePixels; });
    Expect(drawn, "the demo's map shows " + std::to_string(route) + " pixels of the route's colour");

    Press(control);
    if (!PassUntil(app, appManager, [] { return MessageBoxButton(kQuestion, kContinueLabel) != nullptr; })) {
        return Expect(false, "the tap did not ask whether to leave");
    }
    Expect(MessageBoxButton(kQuestion, kLeaveLabel) != nullptr, "the question has no leave button");
    Press(MessageBoxButton(kQuestion, kContinueLabel));
    Expect(PassUntil(app, appManager, [] { return FindField(CGUI::GetInstance(), kQuestion) == nullptr; }),
           "the question stayed after Continue");
    Press(control);
    if (!PassUntil(app, appManager, [] { return MessageBoxButton(kQuestion, kLeaveLabel) != nullptr; })) {
        return Expect(false, "the second tap did not ask");
    }
    Press(MessageBoxButton(kQuestion, kLeaveLabel));
    Expect(PassUntil(app, appManager, [] { return CurrentDialog() == kMainMenu && !FindInRoot(kDemoControl); }),
           "Leave did not return to the main menu");
    Expect(PassUntil(app, appManager, [&] { return OnTheLog(park, CurrentPosition()); }),
           "the park log's replay did not restart" + GpsState());
}

// A run in which every "ERROR: " line of the log is a fault.
int RunWithoutErrors(Scenario scenario, const std::string& profile) {
    RunSetup setup;
    setup.profile = profile;
    setup.checkErrors = true;
    return RunAndCheck(scenario, setup);
}

class E2eDemoInProcess : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(E2eDemoInProcess, TheIdleMenuStartsTheDemoWhichAsksAndLeavesBackToTheMenu) {
    EXPECT_EXIT(std::exit(RunAndCheck(&DriveTheDemo)), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, TheDemoDrivesTheDemoLogToAnAdviceAndLeavesBackToTheParkLog) {
    EXPECT_EXIT(std::exit(RunAndCheck(&DriveTheDemoToAnAdvice)), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, AMessageLongerThanTheBoxIsCutWithAnEllipsisInsideTheFrame) {
    EXPECT_EXIT(std::exit(RunAndCheck(&ShowALongMessage, "demo")), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, AChosenTownIsConfirmedWithItsAddressStatusPanelsStartAndOptionsButtons) {
    EXPECT_EXIT(std::exit(RunAndCheck(&ConfirmADestination, "demo")), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, AnAddressTypedOnTheKeysReachesTheConfirmation) {
    EXPECT_EXIT(std::exit(RunWithoutErrors(&TypeAnAddress, "demo")), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, TheWizardsStepsTakeTheAddressToTheConfirmation) {
    EXPECT_EXIT(std::exit(RunWithoutErrors(&TypeAnAddressInTheWizard, "wizard-entry")), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, FastTypingListsWhatSlowTypingListsAndAnUnknownTownNothing) {
    EXPECT_EXIT(std::exit(RunWithoutErrors(&TypeFastAndAnUnknownTown, "demo")), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, AListBoxWithoutEntriesClosesByItsButton) {
    EXPECT_EXIT(std::exit(RunWithoutErrors(&CloseAnEmptyListBox, "demo")), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, TheConfirmationsSimulationEntryKeepsTheParkReplayAndOpensTheMap) {
    EXPECT_EXIT(std::exit(RunAndCheck(&ReachTheMapBySimulation, "demo")), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, TheStartupLoadsTheDemoUsersHomeTarget) {
    EXPECT_EXIT(std::exit(RunAndCheck(&CheckTheHomeTarget, "demo")), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, TheConfirmationsSimulationEntryDrivesTheCalculatedRouteOnTheMap) {
    EXPECT_EXIT(std::exit(RunAndCheck(&SimulateTheRoute, "demo")), ::testing::ExitedWithCode(0), "");
}

TEST_F(E2eDemoInProcess, NightChosenForTheMapStyleMakesTheDayNightButtonShowTheNightStyle) {
    EXPECT_EXIT(std::exit(RunAndCheck(&ChooseTheNightStyle, "demo")), ::testing::ExitedWithCode(0), "");
}

}  // namespace demo_e2e
