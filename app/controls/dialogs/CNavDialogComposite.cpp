/*
 * Builds filler commands for dialogs and hands them to the command handler. QueueSearchFiller
 * supplies the maker function, QueueFiller carries out the transfer of ownership, and
 * TakeBackFiller withdraws a queued command.
 */
#include "app/controls/dialogs/CNavDialogComposite.h"

#include <utility>

#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFormatter.h"
#include "gui/framework/CGUICommandHandler.h"

CNavDialogComposite::CNavDialogComposite() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CNavDialogComposite::CNavDialogComposite(const int32_t& x, const int32_t& y, const int32_t& width,
                                         const int32_t& height, CGUICompositeObject* parent, const int32_t& objectId)
    : CGUICompositeObject(x, y, width, height, parent, objectId) {}

CBaseFillerCmd* CNavDialogComposite::QueueSearchFiller(int32_t targetId, std::unique_ptr<CFormatter> formatter,
                                                       const SearchDialogFillerIds& ids) {
    // Capturing by reference works because QueueFiller calls the maker before it returns and does
    // not keep it.
    return QueueFiller(std::move(formatter), [&](CFormatter* made) {
        return ControlCommandMaker::MakeSearchDialogFillerCmd(targetId, made, ids);
    });
}

CBaseFillerCmd* CNavDialogComposite::QueueFiller(std::unique_ptr<CFormatter> formatter, const FillerMaker& make) {
    CBaseFillerCmd* filler = make(formatter.get());
    // No filler took the formatter, so the unique_ptr deletes it on return.
    if (filler == nullptr) return nullptr;
    formatter.release();  // the filler owns it
    static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(filler));
    return filler;
}

void CNavDialogComposite::TakeBackFiller(CBaseFillerCmd*& filler) {
    if (filler == nullptr) return;
    CGUICommand* command = filler;
    // The caller's pointer is cleared even when there is no handler; the local copy still
    // identifies the command to remove.
    filler = nullptr;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RemoveCommand(command);
}
