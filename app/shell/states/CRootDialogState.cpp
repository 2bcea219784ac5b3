/*
 * Handles the bottom of the history: it checks what may be entered from here, clears the old
 * history when the root is shown again, and runs the start-up checks once. Leave can replace a
 * forward step to the map with a question when a home target is needed and none is set. Show drops
 * the states below before the base looks for an older state of the same type. Enter finishes the
 * base step first and then, the first time only, reports map or voice problems or opens the main
 * menu popup.
 */
#include "app/shell/states/CRootDialogState.h"

#include <string>

#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/routing/QueuedCommands.h"
#include "app/shell/states/CDialogStateStack.h"
#include "app/shell/states/StateSupport.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/settings/SettingsStore.h"
#include "platform/windows/Window.h"

namespace {

using namespace dialogstates;

constexpr int32_t kRootMapType = 3;
constexpr int32_t kHomeQuestionDialog = 20;
constexpr int32_t kHomeQuestionDialog2 = 973;
constexpr int32_t kSelectedResultDialog = 505;
constexpr int32_t kAddressInputType = 7;
constexpr int32_t kStyledAddressInputType = 67;
constexpr const wchar_t* kAddressInputStyleKey = L"/Settings/Display/AddressInputStyle";
constexpr int32_t kNoHomeText = 570;
constexpr int32_t kNoHomeQuestionText = 309;
constexpr int32_t kEnterHomeButton = 113;
constexpr int32_t kCancelButton = 29;
constexpr const wchar_t* kAppManager = L"TavoAppMan";
constexpr uint32_t kNavigationReadyMessage = 5034;
constexpr int32_t kMainMenuPopup = 1128;
constexpr int32_t kMapChoicePopup = 119;
constexpr int32_t kMapChoiceObject = 14;
constexpr int32_t kMapChoiceParameter = 2;
constexpr int32_t kNoMapText = 597;
constexpr int32_t kUnusableMapText = 598;
constexpr int32_t kQuitButton = 357;
constexpr int32_t kCloseButton = 357;

// Set at program start; the start-up checks run on the first Enter only.
bool g_firstRootEnter = true;

bool AddressInputStyle() {
    // The answer when there is no settings store, which leads to input type 7.
    bool style = false;
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        static_cast<void>(store->GetBool(SettingsStore::kUserSettings, kAddressInputStyleKey, style));
    }
    return style;
}

bool HasHomeTarget() {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    ITargetPtr home;
    // Both the controller's answer and the returned pointer have to be good, so a success without
    // a target counts as no home.
    return controller && controller->GetHomeTarget(home) && home;
}

std::wstring FileNameOf(const std::wstring& path) {
    // For example, "maps\north.dat" gives "north.dat". A name without a backslash comes back
    // whole, and a path ending in one gives an empty string.
    const size_t slash = path.rfind(L'\\');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// No usable map: the choice among several, or the message whose button ends the program.
void OfferMapChoiceOrQuit(CNavAppController& controller) {
    // One candidate or none leaves nothing to choose from and goes on to the message.
    if (controller.GetMapCandidateCount() > 1) {
        CGUICommand* choice = upper::navHandleSettingsPopupCmdFor.Create(0, 0, 2);
        QueueHolding(
            upper::navLoadPopupCmdFor.Create(kMapChoicePopup, kMapChoiceObject, kMapChoiceParameter, false, choice),
            {choice});
        return;
    }
    const std::wstring unusable = GUIStringToWString(controller.GetUnusableMapName());
    // With no name to show, text 597 stands alone; otherwise text 598 is followed by the quoted
    // file name on a new line.
    const std::wstring text =
        unusable.empty() ? LocalisedText(kNoMapText)
                         : LocalisedText(kUnusableMapText) + L"\n' " + FileNameOf(unusable) + L" '";
    QueueMessage(text, kQuitButton, upper::navQuitProgramCommand.Create());
}

void RunStartupChecks() {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (!controller) return;
    controller->ConnectDebugKeys();
    // An unusable map ends the checks here: the manager window is not told, the main menu popup
    // does not open and the voice is not looked at.
    if (!controller->IsMapUsable()) {
        OfferMapChoiceOrQuit(*controller);
        return;
    }
    // The same string serves as both search arguments. Without such a window the message is
    // skipped and the start-up goes on.
    if (platform::WindowHandle manager = platform::FindWindow(kAppManager, kAppManager)) {
        static_cast<void>(platform::PostMessage(manager, kNavigationReadyMessage, 0, 0));
    }
    QueueCommand(upper::navOpenAnimatePopupCommandFor.Create(kMainMenuPopup, 0, nullptr, true));
    // The program runs without its voice, and says why, as the unusable-map message does.
    const std::wstring& voice = controller->GetUnusableVoiceArchive();
    if (!voice.empty()) {
        QueueMessage(LocalisedText(kUnusableMapText) + L"\n' " + FileNameOf(voice) + L" '", kCloseButton, nullptr);
    }
}

}  // namespace

void CRootDialogState::ResetFirstEnterForTesting() { g_firstRootEnter = true; }

bool CRootDialogState::Leave() {
    // The home check concerns forward steps only. With the root at position 0 the base finds no
    // neighbour and returns false.
    if (dialogstack::Direction() == CDialogStateStack::kBack) return CDialogState::Leave();
    CountedPtr<CDialogState> next = GetNextState(this);
    if (IsType(next, kRootMapType)) {
        const int32_t dialog = next->GetDialogId();
        if ((dialog == kHomeQuestionDialog || dialog == kHomeQuestionDialog2) && !HasHomeTarget()) {
            // Dialog 20 with the style setting on leads to type 67; with it off, or for dialog
            // 973, to type 7.
            const int32_t inputType =
                dialog == kHomeQuestionDialog && AddressInputStyle() ? kStyledAddressInputType : kAddressInputType;
            // Drops the map state still pending, which will not be entered now. Its dialog id was
            // copied above and goes along with the address input.
            static_cast<void>(dialogstack::RemoveAbove(this));
            upper::MessageBoxRequest request;
            request.text = LocalisedText(kNoHomeText) + L"\n" + LocalisedText(kNoHomeQuestionText);
            request.button = LocalisedText(kEnterHomeButton);
            request.followUp = MakeSwitchCommand(inputType, dialog);
            request.secondButton = LocalisedText(kCancelButton);
            QueueHolding(upper::messageBoxRequest.Create(request), {request.followUp});
            // No hand-over was queued, so the root stays current until the user answers.
            return false;
        }
        // Queued before the base Leave queues the hand-over, so it stands ahead of the rest of the
        // transition.
        if (dialog == kSelectedResultDialog) QueueCommand(upper::useSelectedResultAsTargetCmd.Create());
    }
    return CDialogState::Leave();
}

bool CRootDialogState::Show() {
    // Must precede the base Show. With four old states and the root pending at 4, this empties the
    // stack and the root moves to position 0, so the base finds it as the lowest of its type and
    // switches directly. Otherwise an old root at the bottom would be reused instead.
    static_cast<void>(dialogstack::RemoveBelow(this));
    return CDialogState::Show();
}

bool CRootDialogState::Enter() {
    // First, so that the root is committed and the input release queued before any start-up popup
    // or message.
    const bool entered = CDialogState::Enter();
    if (g_firstRootEnter) {
        // Cleared before the checks run, so they are not started a second time.
        g_firstRootEnter = false;
        RunStartupChecks();
    }
    return entered;
}
