/*
 * Opens the two stored-route dialogs and sets up their objects once the base class has made the
 * switch. The load dialog first asks the provider whether there are routes and grays itself out if
 * not, and it turns a failure into a switch back to the old dialog. The delete dialog shows one of
 * two sets of buttons and lets a failure reach its caller. The list itself is filled by a queued
 * search, after the buttons have been set up.
 */
#include "app/dialogs/commands/RouteListSwitchCommands.h"

#include <memory>

#include "app/dialogs/commands/CZorvatEraseRoutesConfirmationCmd.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/fillers/CZorvatScrollableListFillerCmd.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/InputListWiring.h"
#include "app/formatters/search/InfoProviderSearch.h"
#include "app/search/SearchManager.h"
#include "app/shell/CGeneralHelper.h"
#include "engine/routing/plan/IRouteFileIterator.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kRouteListList = 983;
constexpr int32_t kRouteListReturnTrigger = 0;
// The provider's result list of the stored routes.
constexpr int kRouteListRouteResultKind = 1;

// Load route.
constexpr int32_t kRouteListLoadRoutePanel = 982;
constexpr int32_t kRouteListLoadRouteButton = 979;

// Delete routes.
constexpr int32_t kRouteListDeleteRoutesPanel = 985;
constexpr int32_t kRouteListSecondButton = 984;
constexpr int32_t kRouteListSelectAllObject = 1114;
constexpr int32_t kRouteListSelectNoneObject = 1115;
constexpr int32_t kRouteListEraseButton = 1111;
constexpr int32_t kRouteListTitleField = 1149;
constexpr int32_t kRouteListDeleteTitleText = 42;
constexpr int32_t kRouteListSecondTitleText = 40;
constexpr const char* kRouteListNoPanel = "CZorvatSwitchToDeleteRoutesDialogCommand::Do: Cannot get object handle.\n";

void InvalidateRouteDialog() {
    if (CGUI* root = CGUI::GetInstance()) root->InvalidateArea();
}

// A missing manager, provider or iterator counts as no routes, and so does an iterator that is not
// valid right after its creation. No route is read here.
bool ProviderHasRoutes() {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    const IRouteStoragePtr provider = manager ? manager->GetTargetListSource() : nullptr;
    const IRouteFileIteratorPtr results = provider ? provider->CreateIterator(nullptr, kRouteListRouteResultKind) : nullptr;
    return results && results->IsValid();
}

// Gives a reference without a null test of its own, relying on the helper to throw for an id that
// the panel lacks.
CGUIObject& RoutePanelObject(CGUICompositeObject& panel, int32_t id) {
    return *CGeneralHelper::GetInstance().GetAndCheckObjectByID(&panel, id);
}

// A null field, or one that is no text field, makes the cast null and the title stays as it is.
// The title is thus optional, unlike the panel's buttons.
void SetRouteDialogTitle(CGUIObject* field, int32_t textId) {
    auto* title = dynamic_cast<CGUITextField*>(field);
    if (CGUIText* label = title ? title->GetLabel() : nullptr) label->SetTextID(textId);
}

}  // namespace

void QueueRouteListFill() {
    // The filler stays with the command handler; the search goes after its run.
    auto* filler = new CZorvatScrollableListFillerCmd(kRouteListList, std::make_unique<CInfoProviderResultFormatter>());
    // The search gets the filler as its follow-up, so the list is filled with results that are
    // already there.
    mc::Queue(new CInfoProviderSearchCmd(filler, CGUIString("")));
}

CZorvatSwitchToLoadRouteCommand::CZorvatSwitchToLoadRouteCommand(const int32_t& oldDialogId,
                                                                 const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

void CZorvatSwitchToLoadRouteCommand::Do() {
    try {
        // Stopped on every way out, a failure included.
        const WaitAnimationScope wait;
        // The switch comes first because Wire looks for objects of the new dialog. Both are inside
        // the try, so a failure in either one takes the same way back.
        CNavBaseSwitchDialogCommand::Do();
        Wire();
    } catch (...) {
        mc::LogError("CZorvatSwitchToLoadRouteCommand::Do: Caught an exception. Something bad happened.\n");
        // The target is the dialog the user came from. The switch is run at once and outside the
        // try, so an exception from it would not be caught here.
        mc::RunOnce(new CNavSwitchDialogCommand(-1, GetOldDialogId(), kRouteListReturnTrigger, nullptr, true));
    }
}

void CZorvatSwitchToLoadRouteCommand::Wire() {
    auto* panel = dynamic_cast<CGUICompositeObject*>(mc::Find(kRouteListLoadRoutePanel));
    // Without the panel the dialog stays open with its list unfilled; this is not treated as a
    // failure and does not lead back.
    if (panel == nullptr) return;
    if (ProviderHasRoutes()) {
        QueueRouteListFill();
    } else {
        // Looked up before the panel is changed, so a missing button throws while the panel is
        // still untouched, and Do then switches back.
        CGUIObject& load = RoutePanelObject(*panel, kRouteListLoadRouteButton);
        panel->SetGrayedOut(true, false);
        load.SetDisabled(true);
    }
    InvalidateRouteDialog();
}

CZorvatSwitchToDeleteRoutesDialogCommand::CZorvatSwitchToDeleteRoutesDialogCommand(const int32_t& oldDialogId,
                                                                                   const int32_t& parentObjectId,
                                                                                   const int32_t& presentation)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId), presentation_(presentation) {}

// Unlike the load command, this has no try: the dialog is already switched when a missing object
// throws, and the caller has to deal with it.
void CZorvatSwitchToDeleteRoutesDialogCommand::Do() {
    CNavBaseSwitchDialogCommand::Do();
    auto* panel = dynamic_cast<CGUICompositeObject*>(mc::Find(kRouteListDeleteRoutesPanel));
    // The code below uses the panel without another test, so it depends on Fail not returning.
    if (panel == nullptr) mc::Fail(kRouteListNoPanel);
    CGUIObject* title = mc::Find(kRouteListTitleField);
    // A presentation that is neither 985 nor 984 skips both branches: buttons and title stay as
    // the dialog has them, and the list is still filled.
    if (presentation_ == kDeletePresentation) {
        // The four objects are all looked up before the first one is changed, so a missing one
        // leaves no half-changed set of buttons. The lookup of 1111 also needs the cast, since a
        // command can be set on a button but not on a plain object.
        CGUIObject& second = RoutePanelObject(*panel, kRouteListSecondButton);
        CGUIObject& selectAll = RoutePanelObject(*panel, kRouteListSelectAllObject);
        CGUIObject& selectNone = RoutePanelObject(*panel, kRouteListSelectNoneObject);
        auto* erase = dynamic_cast<CGUIButton*>(&RoutePanelObject(*panel, kRouteListEraseButton));
        if (erase == nullptr) mc::Fail(kRouteListNoPanel);
        selectAll.SetInvisible(false);
        selectNone.SetInvisible(false);
        selectNone.SetGrayedOut(true);
        erase->SetInvisible(false);
        erase->SetGrayedOut(true);
        erase->SetCommand(new CZorvatEraseRoutesConfirmationCmd());
        // The two presentations mirror each other: 985 shows 1114, 1115 and 1111 and hides 984,
        // while 984 hides those three and shows 984. Each branch sets both sides, so neither
        // relies on how the dialog was left.
        second.SetInvisible(true);
        SetRouteDialogTitle(title, kRouteListDeleteTitleText);
    } else if (presentation_ == kSecondPresentation) {
        for (int32_t id : {kRouteListSelectAllObject, kRouteListSelectNoneObject, kRouteListEraseButton}) RoutePanelObject(*panel, id).SetInvisible(true);
        CGUIObject& second = RoutePanelObject(*panel, kRouteListSecondButton);
        second.SetInvisible(false);
        second.SetGrayedOut(true);
        SetRouteDialogTitle(title, kRouteListSecondTitleText);
    }
    QueueRouteListFill();
    InvalidateRouteDialog();
}
