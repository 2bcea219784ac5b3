#include "app/dialogs/fillers/FillerFailure.h"

#include "app/controls/map/CNavMap.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUI.h"

namespace fillers {

namespace {
constexpr int32_t kMapObject = 159;
}  // namespace

void Fail(const CGUIString& message) { throw CGUITrace::GetInstance().LogError("ERROR: ", message); }

CNavMap* FindMap() {
    CGUI* root = CGUI::GetInstance();
    return root == nullptr ? nullptr : dynamic_cast<CNavMap*>(root->GetObjectByID(kMapObject));
}

CNavMap& MapOrFail(const char* message) {
    CNavMap* map = FindMap();
    if (map == nullptr) Fail(message);
    return *map;
}

}  // namespace fillers
