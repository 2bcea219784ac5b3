/*
 * Hands the stored kind and folder to the search manager, provided that hook is filled.
 */
#include "app/shell/states/CSelectRouteListCmd.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"

void CSelectRouteListCmd::Do() {
    if (kind_ >= 0 && kind_ <= 2 && upper::searchManagerSelectTargetListSource.IsFilled()) {
        upper::searchManagerSelectTargetListSource.Call(kind_, folder_);
    }
    RemoveFromCommandHandler(this);
}

