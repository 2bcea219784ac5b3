#include "app/shell/map/CSetMapSizeCmd.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/map/CMapControlManager.h"
#include "foundation/errors/DebugTrace.h"

namespace NavigationManagement {

void CSetViewSizeCmd::Do() {
    {
        const CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
        if (manager && !Apply(*manager, left_, top_, right_, bottom_)) static_cast<void>(DebugTrace(FailureText()));
    }
    RemoveFromCommandHandler(this);
}

bool CSetMapSizeCmd::Apply(CMapControlManager& manager, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return manager.SetMapRect(left, top, right, bottom);
}

bool CSetMainSchematicSizeCmd::Apply(CMapControlManager& manager, int32_t left, int32_t top, int32_t right,
                                     int32_t bottom) {
    return manager.SetMainSchematicRect(left, top, right, bottom);
}

bool CSetSecondarySchematicSizeCmd::Apply(CMapControlManager& manager, int32_t left, int32_t top, int32_t right,
                                          int32_t bottom) {
    return manager.SetSecondarySchematicRect(left, top, right, bottom);
}

}  // namespace NavigationManagement
