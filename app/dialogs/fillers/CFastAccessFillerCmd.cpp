#include "app/dialogs/fillers/CFastAccessFillerCmd.h"

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/search/CFastAccessFormatter.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CGeneralHelper.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"

namespace {

[[noreturn]] void FailFastAccess(const char* message) {
    fillers::Fail(CGUIString("CFastAccessFillerCmd::Do: ") + message);
}

}  // namespace

CFastAccessFillerCmd::CFastAccessFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CFastAccessFillerCmd::Do() {
    fillers::RunLogged("CFastAccessFillerCmd::Do: something bad happened.\n", [this] { Fill(); });
}

void CFastAccessFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
    CFastAccessData data;
    if (!GetFormatter()->GetData(data)) return;
    constexpr size_t kCount = std::size(kCategoryButtons);
    if (data.categories.size() != kCount) {
        FailFastAccess(
            "The categories must be 3.The number to be set in the CNavBaseSwitchDialogCommand is not correctly.\n");
    }
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    CGUI* root = CGUI::GetInstance();
    const bool greyed = data.nearbyButtonsGreyed != 0;
    helper.GetAndCheckObjectByIDNamed(root, kNearbyButton, CGUIString("nearby button"))->SetGrayedOut(greyed);
    helper.GetAndCheckObjectByIDNamed(root, kNearbyButtonName, CGUIString("nearby button name"))->SetGrayedOut(greyed);
    if (!GetTarget()->IsCompositeObject()) FailFastAccess("The parent menu is not a composite object.\n");
    auto* menu = static_cast<CGUICompositeObject*>(GetTarget());
    CNavGenericButton* buttons[kCount] = {};
    for (size_t i = 0; i < kCount; ++i) {
        buttons[i] = dynamic_cast<CNavGenericButton*>(menu->GetObjectByID(kCategoryButtons[i]));
        if (buttons[i] == nullptr) FailFastAccess("One of the pointers is NULL.\n");
    }
    for (size_t i = 0; i < kCount; ++i) {
        const CFastAccessCategory& category = data.categories[i];
        CNavGenericButton& button = *buttons[i];
        button.SetCommand(upper::navLoadPopupCmdFor.Create(
            kListPopup, kMenu, 0, false,
            ControlCommandMaker::MakeNavHandleFastAccessPopupCmd(kCategoryMode, category.categoryId, 0)));
        if (category.iconId < 0 || category.iconId > kLastIcon) {
            FailFastAccess("Invalid icon image ID was supplied by the formatter.\n");
        }
        button.SetImages(category.iconId, category.iconId, category.iconId, category.iconId, category.iconId);
        if (CGUIText* label = button.GetLabel()) label->SetText(category.name);
        button.SetGrayedOut(data.categoriesEnabled == 0);
    }
}
