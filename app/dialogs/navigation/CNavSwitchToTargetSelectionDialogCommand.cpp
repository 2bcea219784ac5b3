/*
 * Switches to the target selection dialog and starts everything that keeps its buttons up to date.
 * Do treats the very first switch, with old dialog -1, apart from later ones: it ends the start-up
 * animation and attaches an extra dialog where a later switch shows the wait animation. After the
 * base exchange it queues fillers for the status panels, the menu, the phone button and the
 * destination buttons, then arms the disclaimer button. A process-wide flag, read by Do and
 * cleared while arming that button, marks the first display.
 */
#include "app/dialogs/navigation/CNavSwitchToTargetSelectionDialogCommand.h"

#include <atomic>
#include <memory>
#include <optional>

#include "app/controls/animator/CNavPictureAnimator.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/controls/commands/CNavCloseRollMenuCommand.h"
#include "app/controls/commands/CNavOpenRollMenuCommand.h"
#include "app/controls/device/CZorvatTimerButton.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CEnterDestinationButtonFillerCmd.h"
#include "app/dialogs/fillers/CZorvatTargetInputButtonsFiller.h"
#include "app/dialogs/fillers/TargetSelectionFillers.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/InputListWiring.h"
#include "app/dialogs/navigation/StatusPanels.h"
#include "app/formatters/base/CPhoneButtonFormatter.h"
#include "app/formatters/base/ControllerUpdates.h"
#include "app/formatters/status/CAddressInputStyleFormatter.h"
#include "app/formatters/status/CEnterDestinationButtonFormatter.h"
#include "app/formatters/status/CMapAvailabilityFormatter.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/threads/CGUITime.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIImageButton.h"
#include "libs/hwabstraction/DeviceInfo.h"
#include "platform/time/Clock.h"
#include "platform/windows/Window.h"

namespace targetselectionswitch {

constexpr int32_t kNoDialog = -1;
// The pause between two looks at the animation thread, which also bounds how far the wait can
// overrun its limit by more than scheduling delay.
constexpr int32_t kWaitStepMs = 10;
constexpr int32_t kNoFadeRectangle = 0;
// The enter-destination button's roll menu: closes 23 (16 to 17), then opens 375 (17 to 18).
constexpr int32_t kRollOldButton = 16, kRollMenu = 23, kRollNewButton = 17;
constexpr int32_t kOpenRollNewButton = 18, kOpenRollMenu = 375;
constexpr int32_t kDestinationEntryDialog = 7;
constexpr int32_t kEnterDestinationAlternative = 374;
constexpr int32_t kHomeAlternative = 973;
// Passed to SetImages in this order; image 694 fills three of the five places.
constexpr int32_t kSubstituteImages[] = {694, 696, 694, 695, 694};
constexpr int32_t kSubstituteWidth = 410;

constexpr const char* kNoRoot = "CNavSwitchToTargetSelectionDialogCommand::Do: Cannot get object handle.\n";
constexpr const char* kAnimationHangs =
    "CNavSwitchToTargetSelectionDialogCommand::Do: The start-up animation did not stop; it stays with its dialog.\n";

// Shared by all instances of the command and atomic, so it can be read and cleared without a lock.
// It turns false once a disclaimer button has been found and armed.
std::atomic<bool> g_firstDisplay{true};

CGUIObject* Find(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

// A dialog ID whose handle lookup throws a CGUIException counts as not present, so an unknown ID
// makes Do return quietly instead of failing.
bool OldDialogPresent(int32_t oldDialogId) {
    try {
        return Find(CMyGUI::GetDialogObjectHandle(oldDialogId)) != nullptr;
    } catch (const CGUIException&) {
        return false;
    }
}

// Deleted once its thread has ended; a thread that does not end within the bound is left
// hidden to its dialog, since the GUI thread must not wait for ever.
void EndStartupAnimation() {
    auto* animator = dynamic_cast<CNavPictureAnimator*>(Find(CNavSwitchToTargetSelectionDialogCommand::kStartupAnimation));
    // No animation, or an object of another type under that ID, means there is nothing to end.
    if (animator == nullptr) return;
    // This only asks the thread to stop; the loop below waits until it really has.
    animator->StopAnimation(true);
    // A monotonic clock is used so that a change of the system time can neither cut the wait short
    // nor stretch it.
    const uint64_t start = platform::MonotonicMs();
    while (animator->IsRunning()) {
        if (platform::MonotonicMs() - start >= CNavSwitchToTargetSelectionDialogCommand::kStartupAnimationWaitMs) {
            static_cast<void>(CGUITrace::GetInstance().LogError("ERROR: ", kAnimationHangs));
            // The object is hidden and not deleted, because its thread may still be using it.
            animator->SetInvisible(true);
            return;
        }
        static_cast<void>(CGUITime::Wait(kWaitStepMs, false));
    }
    // Reached only when IsRunning has returned false, so the thread no longer works on the object.
    delete animator;
}

// Loads the extra dialog for the first switch and hangs it under the GUI root. Without a root, or
// when loading gives nothing, the switch goes on without it.
void AttachFirstSwitchDialog() {
    CGUI* root = CGUI::GetInstance();
    if (root == nullptr) return;
    CGUIObject* dialog = CGUIFactory::GetInstance()->LoadDialogFromFile(
        GetDialogPath() + CMyGUI::GetDialogFilename(CNavSwitchToTargetSelectionDialogCommand::kFirstSwitchDialog));
    if (dialog != nullptr) dialog->SetParent(root);
}

// Returns the base class pointer that the filler constructors take, so a formatter can be created
// directly in the argument list.
template <class Formatter>
std::unique_ptr<CFormatter> Make() {
    return std::make_unique<Formatter>();
}

// Three separate fillers for the same object: one is queued directly for the initial state, the
// others are wrapped in the GPS and TMC update commands. Each has its own formatter, since a
// filler owns the one it is given.
void QueueTargetSelectionFillers(int32_t rootId) {
    QueueCommand(new CTargetSelectionFillerCmd(rootId, Make<CTargetSelectionMenuFormatter>()));
    QueueCommand(new CStatusGPSUpdateCmd(new CTargetSelectionFillerCmd(rootId, Make<CTargetSelectionMenuFormatter>())));
    QueueCommand(new CStatusTMCUpdateCmd(new CTargetSelectionFillerCmd(rootId, Make<CTargetSelectionMenuFormatter>())));
}

// Creates a new filler with a new formatter on each call, as every update command needs one of its
// own. The result may be null, and the caller checks for that.
CBaseFillerCmd* PhoneButtonFiller() {
    std::unique_ptr<CFormatter> formatter = Make<CPhoneButtonFormatter>();
    return upper::zorvatBluetoothPhoneButtonFillerCmd.Create(CNavSwitchToTargetSelectionDialogCommand::kPhoneButton,
                                                              std::move(formatter));
}

// The filler itself, then one each under Bluetooth events 18 and 13 and the manager's
// observer list.
void QueuePhoneButtonFillers() {
    if (CBaseFillerCmd* filler = PhoneButtonFiller()) QueueCommand(filler);
    for (const upper::UpdateCommandSlot* update :
         {&upper::bluetoothEvent18UpdateCmd, &upper::bluetoothEvent13UpdateCmd, &upper::bluetoothFillerCmd}) {
        CBaseFillerCmd* filler = PhoneButtonFiller();
        // One filler or update command that cannot be created does not stop the remaining ones.
        if (filler == nullptr) continue;
        CGUICommand* bound = update->Create(filler);
        if (bound == nullptr) {
            // Without an update command nothing would take over this filler, so it is removed here
            // before the loop moves on.
            RemoveFromCommandHandler(filler);
            continue;
        }
        QueueCommand(bound);
    }
}

void QueueDestinationButtons() {
    using Self = CNavSwitchToTargetSelectionDialogCommand;
    // Two roll menu steps are chained: the opening command is handed to the closing one as its
    // follow-up.
    auto* rollMenu = new CNavCloseRollMenuCommand(
        kRollOldButton, kRollMenu, kRollNewButton, kNoFadeRectangle,
        new CNavOpenRollMenuCommand(kRollNewButton, kOpenRollNewButton, kOpenRollMenu, kNoFadeRectangle, true));
    auto* toEntry = new CNavSwitchDialogCommand(Self::kDialogId, kDestinationEntryDialog, Self::kEnterDestinationButton,
                                                nullptr, true);
    // The filler receives both possible actions, the roll menu and the direct switch to dialog 7,
    // together with the formatter.
    QueueCommand(new CEnterDestinationButtonFillerCmd(Self::kEnterDestinationButton, rollMenu, toEntry,
                                                      Make<CEnterDestinationButtonFormatter>()));
    QueueCommand(new CZorvatTargetInputButtonsFiller(Self::kEnterDestinationButton, Make<CAddressInputStyleFormatter>(),
                                                     Self::kEnterDestinationButton, kEnterDestinationAlternative));
    QueueCommand(new CZorvatTargetInputButtonsFiller(Self::kHomeButton, Make<CAddressInputStyleFormatter>(),
                                                     Self::kHomeButton, kHomeAlternative));
}

// Gives the disclaimer button its command on every display, but starts its delay only on the
// first. If the button is missing the flag stays set, so the next display still counts as the
// first.
void ArmDisclaimerButton(bool bluetooth) {
    auto* button = dynamic_cast<CZorvatTimerButton*>(Find(CNavSwitchToTargetSelectionDialogCommand::kDisclaimerButton));
    if (button == nullptr) return;
    // Exchange reads and clears the flag in one step, so only one call can start the timer. The
    // delay is passed shifted left by 16 bits; a value of 1000 would become 65536000.
    if (g_firstDisplay.exchange(false)) button->StartTimer(CNavSwitchToTargetSelectionDialogCommand::kDisclaimerDelayMs << 16);
    CGUICommand* ok = upper::zorvatDisclaimerOKBtnCommand.Create();
    CGUICommand* command = ok;
    if (bluetooth) {
        // With phone hardware the OK command is wrapped in the Bluetooth start command. If that
        // wrapper cannot be created, the OK command has no holder and is removed.
        command = upper::zorvatBluetoothRealStartCmd.Create(ok);
        if (command == nullptr) RemoveFromCommandHandler(ok);
    }
    button->SetCommand(command);
}

// The popup is queued whether or not the application manager's window is found; only the message
// depends on it.
void PostReenteredMessage() {
    if (platform::WindowHandle appManager = platform::FindWindow(CMyGUI::kAppManagerName, CMyGUI::kAppManagerName)) {
        static_cast<void>(platform::PostMessage(appManager, CNavSwitchToTargetSelectionDialogCommand::kReenteredMessage, 0, 0));
    }
    QueueCommand(new CNavOpenAnimatePopupCommand(CNavSwitchToTargetSelectionDialogCommand::kReenteredPopup,
                                                 kNoFadeRectangle, nullptr, true));
}

// Without phone hardware the neighbour takes the phone button's room.
void HidePhoneButton() {
    if (auto* substitute = dynamic_cast<CGUIImageButton*>(Find(CNavSwitchToTargetSelectionDialogCommand::kPhoneSubstituteButton))) {
        const auto& i = kSubstituteImages;
        substitute->SetImages(i[0], i[1], i[2], i[3], i[4]);
        // Widths are fixed point with 16 fraction bits, so 410 pixels are passed as 26869760.
        substitute->SetWidth(kSubstituteWidth << 16);
    }
    // Independent of the neighbour: the phone button is hidden even if there is no substitute to
    // widen.
    if (CGUIObject* phone = Find(CNavSwitchToTargetSelectionDialogCommand::kPhoneButton)) phone->SetInvisible(true);
}

}  // namespace targetselectionswitch

using namespace targetselectionswitch;

CNavSwitchToTargetSelectionDialogCommand::CNavSwitchToTargetSelectionDialogCommand(const int32_t& oldDialogId,
                                                                                   const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

bool CNavSwitchToTargetSelectionDialogCommand::IsFirstDisplay() { return g_firstDisplay.load(); }

void CNavSwitchToTargetSelectionDialogCommand::ResetFirstDisplayForTesting() { g_firstDisplay.store(true); }

// Order is important throughout: the old dialog is checked before any state changes, the root is
// looked up after the exchange, and the first-display flag is read before ArmDisclaimerButton
// clears it.
void CNavSwitchToTargetSelectionDialogCommand::Do() {
    const int32_t oldDialogId = GetOldDialogId();
    // Not the same as the first display: this depends on the old dialog ID of this command, the
    // other on the process-wide flag.
    const bool firstSwitch = oldDialogId == kNoDialog;
    // If the old dialog has already gone, the command ends here with the state stack untouched.
    if (!firstSwitch && !OldDialogPresent(oldDialogId)) return;

    if (CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance()) {
        static_cast<void>(stack->SetTargetActionMode(0));
        stack->SetFollowUpFlagA(false).SetFollowUpFlagB(false);
    }

    // Stopped on every way out, a throw included.
    std::optional<WaitAnimationScope> wait;
    // On the first switch the optional stays empty, so no wait animation is started.
    if (firstSwitch) {
        EndStartupAnimation();
        AttachFirstSwitchDialog();
    } else {
        wait.emplace();
    }

    CNavBaseSwitchDialogCommand::Do();
    auto* root = dynamic_cast<CGUICompositeObject*>(Find(kRootObject));
    if (root == nullptr) throw CGUITrace::GetInstance().LogError("ERROR: ", kNoRoot);

    AddStatusPanelDialogs(*root);
    // Must come before ArmDisclaimerButton, which clears the flag; after it the map check would
    // not be queued. On later displays the root is simply made active again.
    if (g_firstDisplay.load()) {
        QueueCommand(new CTargetSelectionCheckMapFillerCmd(kRootObject, Make<CMapAvailabilityFormatter>(), true));
    } else {
        root->SetGrayedOut(false, false);
    }
    QueueStatusPanelRows();
    QueueTargetSelectionFillers(kRootObject);
    const bool bluetooth = HasBluetooth();
    if (bluetooth) QueuePhoneButtonFillers();
    QueueDestinationButtons();
    // Ends the wait animation before the last button changes. On the first switch the optional is
    // empty and this does nothing.
    wait.reset();

    ArmDisclaimerButton(bluetooth);
    // True when the dialog was opened from itself, which is reported by a message and a popup.
    if (oldDialogId == kDialogId) PostReenteredMessage();
    if (!bluetooth) HidePhoneButton();
    // Comes last so that the redraw covers the button changes made above.
    root->InvalidateArea();
}
