#include "app/controls/dialogs/CNavDialogComposite.h"

#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFormatter.h"
#include "gui/framework/CGUICommandHandler.h"

CNavDialogComposite::CNavDialogComposite() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CNavDialogComposite::CNavDialogComposite(const int32_t& x, const int32_t& y, const int32_t& width,
                                         const int32_t& height, CGUICompositeObject* parent, const int32_t& objectId)
    : CGUICompositeObject(x, y, width, height, parent, objectId) {}

CBaseFillerCmd* CNavDialogComposite::QueueSearchFiller(int32_t targetId, std::unique_ptr<CFormatter> formatter,
                                                       const SearchDialogFillerIds& ids) {
    CBaseFillerCmd* filler = ControlCommandMaker::MakeSearchDialogFillerCmd(targetId, formatter.get(), ids);
    if (filler == nullptr) return nullptr;
    formatter.release();  // the filler owns it
    static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(filler));
    return filler;
}
