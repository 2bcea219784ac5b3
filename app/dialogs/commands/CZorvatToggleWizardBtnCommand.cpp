/*
 * Flips a search dialog between states 3 and 4, using the ids read from the stream. Do looks up
 * the icons, the top object, the dialog and the panel first, then the current state decides the
 * new state, the icon order and which view to show. In any other state it only hides the panel.
 */
#include "app/dialogs/commands/CZorvatToggleWizardBtnCommand.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/dialogs/CZorvatSearchDialogBase.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/commands/WizardSteps.h"
#include "gui/framework/CGUIImage.h"

namespace mc = mapcommands;
namespace ws = wizardsteps;

void CZorvatToggleWizardBtnCommand::ReadFromStream() {
    ReadControlVersion("CZorvatToggleWizardBtnCommand::ReadFromStream");
    firstIcon_ = ReadControlInt();
    secondIcon_ = ReadControlInt();
    // Not used by Do, but it has to be read so that the following ids are taken from their right
    // places in the stream.
    unused_ = ReadControlInt();
    wizard_ = ReadControlInt();
    panel_ = ReadControlInt();
    view3_ = ReadControlInt();
    view4_ = ReadControlInt();
    top_ = ReadControlInt();
}

void CZorvatToggleWizardBtnCommand::Do() {
    auto& first = mc::CheckedAs<CGUIImage>(firstIcon_, "CZorvatToggleWizardBtnCommand::Do");
    auto& second = mc::CheckedAs<CGUIImage>(secondIcon_, "CZorvatToggleWizardBtnCommand::Do");
    CGUIObject& top = mc::Checked(top_);
    CZorvatSearchDialogBase& wizard = ws::CheckedDialog(wizard_);
    CGUIObject& panel = mc::Checked(panel_);
    CGUIObject* show = nullptr;
    CGUIObject* hide = nullptr;
    switch (wizard.GetSearchState()) {
        case 3:
            first.SetImage(kFirstImage, false);
            second.SetImage(kSecondImage, false);
            wizard.SetSearchState(4);
            show = &mc::Checked(view4_);
            hide = &mc::Checked(view3_);
            break;
        case 4:
            first.SetImage(kSecondImage, false);
            second.SetImage(kFirstImage, false);
            wizard.SetSearchState(3);
            show = &mc::Checked(view3_);
            hide = &mc::Checked(view4_);
            break;
        default:
            // No presentation to switch: there is no view to show or hide.
            ws::HideWithChildren(panel);
            return;
    }
    ws::HideWithChildren(*hide);
    ws::ShowWithChildren(*show);
    // Only a direct child of the wizard is reordered within it; top is raised afterwards, so its
    // turn comes after the panel's.
    if (panel.GetParent() == &wizard) wizard.BringObjectToFront(&panel);
    show->SetGrayedOut(false);
    static_cast<void>(show->RequestFocus());
    mc::Raise(top);
    panel.InvalidateArea();
}
