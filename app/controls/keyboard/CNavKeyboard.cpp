/*
 * Keeps the state of which key page is open and moves between the pages. ReadFromStream makes
 * three switch buttons from one streamed button; SetKeyboardLayouts must follow it to load the
 * pages and make one command per ordered pair of different pages. A click on a switch button then
 * reaches DoClick, which calls SwitchLayout; that posts the command for the pair, or opens the
 * page directly when none was shown. Buttons, pages and commands are found by layout minus one and
 * owned elsewhere, so the destructor hands back only the commands.
 */
#include "app/controls/keyboard/CNavKeyboard.h"

#include <memory>
#include <string>

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/commands/CNavCloseOpenRollMenuCommand.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CMyGUI.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIText.h"

namespace {

constexpr int32_t kKeyboardVersion = 1;
// The blanks and the missing one before the version read are the device's wording.
constexpr char kKeyboardVersionText[] =
    "CNavKeyboard::ReadFromStream:                                        Incompatible class version! Current "
    "version is ";
constexpr int32_t kSwitchLabelLayout2 = 134;
constexpr int32_t kSwitchLabelLayout3 = 135;
constexpr wchar_t kLanguageKey[] = L"/Settings/Language";
// US English: its keys show their labels; every other language shows their images.
constexpr int32_t kLabelledKeysLanguage = 21;
// The two language-dependent keys of each page, by layout.
constexpr std::array<std::array<int32_t, 2>, CNavKeyboard::kLayoutCount> kLanguageKeys{
    {{1142, 1143}, {1145, 1144}, {1147, 1146}}};
constexpr char kSingleBlank[] = " ";

// Leaves out 0 and 4, which are states without a page, and so guards the [layout - 1] indexing
// below.
bool IsKeyboardLayout(int32_t value) { return value >= 1 && value <= CNavKeyboard::kLayoutCount; }

int32_t KeyboardLanguage() {
    int32_t language = 0;
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    // A missing store or a failed read both end in language 0, which counts as a language whose
    // keys show images.
    if (store && !store->GetInt(SettingsStore::kUserSettingsLanguage, kLanguageKey, language)) language = 0;
    return language;
}

// With the labelled language only the label shows, with every other one only the images.
void AdaptKeyboardLanguageKey(CNavRollMenu& page, int32_t keyId, int32_t language) {
    auto* key = dynamic_cast<CNavGenericButton*>(page.GetObjectByID(keyId));
    // A page without this key, or with another kind of object under its ID, is left as it is.
    if (key == nullptr) return;
    if (language == kLabelledKeysLanguage) {
        key->SetImages(0, 0, 0, 0, 0);
    } else if (CGUIText* label = key->GetLabel()) {
        label->SetText(CGUIString(kSingleBlank));
    }
}

CGUICompositeObject* FindKeyboardHost(int32_t hostObjectId) {
    CGUI* gui = CGUI::GetInstance();
    CGUIObject* host = gui ? gui->GetObjectByID(hostObjectId) : nullptr;
    auto* composite = dynamic_cast<CGUICompositeObject*>(host);
    // The cast of a null host is null too, so this one check covers an unknown ID, a missing GUI
    // and an object that is no composite.
    if (composite == nullptr) {
        ThrowControlError("CNavKeyboard::SetKeyboardLayouts: Can't find the host object with ID " +
                          CGUIString(hostObjectId) + ".\n");
    }
    return composite;
}

// The root of the layout dialog; a file that cannot be loaded, or whose root is no roll
// menu, logs and throws.
std::unique_ptr<CNavRollMenu> LoadKeyboardPage(int32_t dialogId) {
    std::unique_ptr<CGUIObject> root;
    try {
        root.reset(CGUIFactory::GetInstance()->LoadDialogFromFile(GetDialogPath() +
                                                                  CMyGUI::GetDialogFilename(dialogId)));
    } catch (...) {
        // A throwing load is turned into an empty root, so that it ends in the same error as a
        // load that returns nothing.
        root.reset();
    }
    if (!root) ThrowControlError("CNavKeyboard::SetKeyboardLayouts: Can't find Keyboard layout file.\n");
    // If the cast fails, root still owns the dialog and deletes it on the throw. If it succeeds,
    // both pointers own the same object until the release below, so nothing that can throw may
    // come between them.
    std::unique_ptr<CNavRollMenu> page(dynamic_cast<CNavRollMenu*>(root.get()));
    if (!page) ThrowControlError("CNavKeyboard::SetKeyboardLayouts: The root of a keyboard layout is no roll menu.\n");
    static_cast<void>(root.release());
    return page;
}

}  // namespace

CNavKeyboard::CNavKeyboard() = default;

CNavKeyboard::~CNavKeyboard() { RemoveTransitionCommands(); }

void CNavKeyboard::ReadFromStream() {
    const int32_t version = ReadControlInt();
    // Only a newer version is refused; version 1 and lower ones are read in the same way.
    if (version > kKeyboardVersion) {
        ThrowControlError(CGUIString(kKeyboardVersionText) + CGUIString(kKeyboardVersion) + ", read version is" +
                          CGUIString(version) + ".\n");
    }
    state_ = ReadControlInt();
    // An inert keyboard has no further data in the stream, so its switch buttons stay null.
    if (state_ == kInert) return;
    CNavRepositionCompositeObject::ReadFromStream();
    auto* first = dynamic_cast<CNavGenericButton*>(GetChild(0));
    if (first == nullptr) {
        ThrowControlError("CNavKeyboard::ReadFromStream: The first child is no CNavGenericButton.\n");
    }
    // The duplicates become children of the template's parent, this keyboard, on creation.
    auto* toLayout2 = new CNavGenericButton(*first);
    toLayout2->SetLabel(kSwitchLabelLayout2);
    auto* toLayout3 = new CNavGenericButton(*first);
    toLayout3->SetLabel(kSwitchLabelLayout3);
    switchButtons_ = {first, toLayout2, toLayout3};
    first->SetInvisible(true);
    AddObject(toLayout3);
    AddObject(toLayout2);
    InvalidateArea();
    RepositionElements();
    InvalidateArea();
}

void CNavKeyboard::SetKeyboardLayouts(int32_t dialogId1, int32_t dialogId2, int32_t dialogId3, int32_t hostObjectId) {
    const int32_t language = KeyboardLanguage();
    // State 0 is final, so an inert keyboard loads no pages and makes no commands.
    if (state_ == kInert) return;
    CGUICompositeObject* host = FindKeyboardHost(hostObjectId);
    const std::array<int32_t, kLayoutCount> dialogIds{dialogId1, dialogId2, dialogId3};
    for (int32_t i = 0; i < kLayoutCount; ++i) {
        std::unique_ptr<CNavRollMenu> page = LoadKeyboardPage(dialogIds[i]);
        for (int32_t keyId : kLanguageKeys[i]) AdaptKeyboardLanguageKey(*page, keyId, language);
        // The page is released only after the host has taken it; from then on pages_ merely points
        // to it.
        host->AddObject(page.get());
        pages_[i] = page.release();
    }
    // Brings a streamed state of 1 to 3 to 4, so that the next switch opens its page directly. In
    // state 4 the call returns at once.
    SwitchLayout(kNoPage);
    ReplaceTransitionCommands();
}

void CNavKeyboard::ReplaceTransitionCommands() {
    // A second call of SetKeyboardLayouts would otherwise overwrite the pointers to commands the
    // handler still holds.
    RemoveTransitionCommands();
    for (int32_t from = 1; from <= kLayoutCount; ++from) {
        for (int32_t to = 1; to <= kLayoutCount; ++to) {
            // Six of the nine slots are filled. From 1 to 2, for example, goes into [0][1] and
            // names the pages 343 and 342.
            if (from == to) continue;
            // Registered with the handler, idle until a switch posts it.
            transitions_[from - 1][to - 1] =
                new CNavCloseOpenRollMenuCommand(0, kPageIds[from - 1], 0, kPageIds[to - 1], true);
        }
    }
}

void CNavKeyboard::RemoveTransitionCommands() {
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    for (auto& row : transitions_) {
        for (CNavCloseOpenRollMenuCommand*& command : row) {
            if (command == nullptr) continue;
            CGUICommand* held = command;
            if (handler) handler->RemoveCommand(held);
            // Cleared with or without a handler, so no slot keeps pointing to a command that was
            // handed back.
            command = nullptr;
        }
    }
}

void CNavKeyboard::SwitchLayout(const int32_t& target) {
    const int32_t current = state_;
    if (current == kInert || current == target) return;
    // Must come before SwitchToPage, as cancelling afterwards would also reach the transition just
    // posted.
    for (auto& row : transitions_) {
        for (CNavCloseOpenRollMenuCommand* command : row) {
            if (command && !command->IsExecuteOnce()) command->Cancel();
        }
    }
    if (target != kNoPage && IsInvisible()) SetInvisible(false);
    if (target == kInert) {
        CloseOpenPage();
    } else if (IsKeyboardLayout(target)) {
        SwitchToPage(current, target);
    } else if (target == kNoPage) {
        SetInvisible(true, true);
    }
    // Set only now, because SwitchToPage needs the state being left to choose its way.
    state_ = target;
    RepositionElements();
    InvalidateArea();
}

void CNavKeyboard::CloseOpenPage() {
    for (CNavRollMenu* page : pages_) {
        // Stops at the first open page, as the switches leave at most one to close.
        if (page && !page->IsClosed()) {
            page->Close();
            return;
        }
    }
}

void CNavKeyboard::SwitchToPage(int32_t from, int32_t to) {
    // From 1 to 3, button 3 disappears, the command in [0][2] is posted and button 1 appears;
    // button 2 is visible already and is not touched.
    ShowSwitchButton(to, false);
    if (IsKeyboardLayout(from)) {
        CGUICommand* transition = transitions_[from - 1][to - 1];
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) {
            static_cast<void>(handler->AddCommand(transition));
        }
        ShowSwitchButton(from, true);
        return;
    }
    if (from != kNoPage) return;
    // Coming from no page, the button of the last page shown may still be hidden, so both other
    // buttons are shown explicitly.
    for (int32_t layout = 1; layout <= kLayoutCount; ++layout) {
        if (layout != to) ShowSwitchButton(layout, true);
    }
    // The page is null until SetKeyboardLayouts has run; the buttons change even then.
    if (CNavRollMenu* page = pages_[to - 1]) {
        page->SetInvisible(false);
        page->Open();
    }
}

void CNavKeyboard::ShowSwitchButton(int32_t layout, bool shown) {
    if (CNavGenericButton* button = GetSwitchButton(layout)) button->SetInvisible(!shown);
}

bool CNavKeyboard::DoClick(const int32_t&, const int32_t&) {
    const CGUIEventHandler* events = CGUIEventHandler::GetInstance();
    const CGUIObject* pressed = events ? events->GetPressedObject() : nullptr;
    for (int32_t layout = 1; layout <= kLayoutCount; ++layout) {
        // The pressed object decides, not the coordinates. The null test matters because the
        // buttons are null before the stream is read, and null would equal null.
        if (pressed != nullptr && pressed == GetSwitchButton(layout)) {
            SwitchLayout(layout);
            break;
        }
    }
    return true;
}

CNavGenericButton* CNavKeyboard::GetSwitchButton(int32_t layout) const {
    return IsKeyboardLayout(layout) ? switchButtons_[layout - 1] : nullptr;
}

CNavRollMenu* CNavKeyboard::GetPage(int32_t layout) const {
    return IsKeyboardLayout(layout) ? pages_[layout - 1] : nullptr;
}

CNavCloseOpenRollMenuCommand* CNavKeyboard::GetTransitionCommand(int32_t from, int32_t to) const {
    return IsKeyboardLayout(from) && IsKeyboardLayout(to) ? transitions_[from - 1][to - 1] : nullptr;
}
