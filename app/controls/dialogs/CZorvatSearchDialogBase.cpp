#include "app/controls/dialogs/CZorvatSearchDialogBase.h"

#include "app/shell/CFormatter.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/ClassVersion.h"

CZorvatSearchDialogBase::CZorvatSearchDialogBase() = default;

CZorvatSearchDialogBase::CZorvatSearchDialogBase(const int32_t& x, const int32_t& y, const int32_t& width,
                                                 const int32_t& height, CGUICompositeObject* parent,
                                                 const int32_t& objectId)
    : CNavDialogComposite(x, y, width, height, parent, objectId) {}

CZorvatSearchDialogBase::~CZorvatSearchDialogBase() { TakeBackFiller(filler_); }

void CZorvatSearchDialogBase::SetUpFiller(const FillerSetup& setup) {
    filler_ = QueueFiller(setup.makeFormatter(), [&](CFormatter* formatter) {
        return setup.make(setup.targetId, formatter, setup.ids, setup.furtherId);
    });
    searchState_ = kInitialSearchState;
}

void CZorvatSearchDialogBase::ReadDialog(const char* versionText) {
    CheckClassVersionWithText(versionText, CGUIStreamReader::GetInstance()->ReadInt());
    CGUICompositeObject::ReadFromStream();
}
