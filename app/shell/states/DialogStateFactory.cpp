/*
 * Turns a state type number into an object of the class that implements it and returns it in a
 * counted pointer. Several numbers share one class, which is why the type is also passed to the
 * constructor: the class can still tell its variants apart at run time.
 */
#include "app/shell/states/DialogStateFactory.h"

#include <new>

#include "app/shell/UpperClasses.h"
#include "app/shell/states/CConfirmationDialogState.h"
#include "app/shell/states/CDialogState.h"
#include "app/shell/states/CLoadRouteDialogState.h"
#include "app/shell/states/CRootDialogState.h"
#include "app/shell/states/CRoutePlanningDialogState.h"
#include "app/shell/states/CStoredTargetDialogState.h"
#include "app/shell/states/CTargetInputDialogState.h"
#include "app/shell/states/CViewResetDialogState.h"

namespace {

template <class State>
CDialogState* MakeStateOf(int32_t type, int32_t dialogId) {
    // The non-throwing new gives null when memory runs out, and that null travels through to the
    // caller of MakeDialogState.
    return new (std::nothrow) State(type, dialogId);
}

CDialogState* MakeStateObject(int32_t type, int32_t dialogId) {
    switch (type) {
        case CDialogState::kMapType:
            return upper::mapDialogState.Create(type, dialogId);
        case 8:
            return MakeStateOf<CRootDialogState>(type, dialogId);
        case 1: case 2: case 4: case 7: case 16: case 67: case 74: case 75: case 78:
            return MakeStateOf<CTargetInputDialogState>(type, dialogId);
        // CStoredTargetDialogState tests its own type for 0 and 89, so these four numbers do not
        // all behave alike.
        case 0: case 5: case 89: case 90:
            return MakeStateOf<CStoredTargetDialogState>(type, dialogId);
        case 64:
            return MakeStateOf<CConfirmationDialogState>(type, dialogId);
        case 10:
            return MakeStateOf<CLoadRouteDialogState>(type, dialogId);
        case 12:
            return MakeStateOf<CViewResetDialogState>(type, dialogId);
        case 6:
            return MakeStateOf<CRoutePlanningDialogState>(type, dialogId);
        default:
            // An unlisted number is not an error: type 11, for example, becomes a plain
            // CDialogState.
            return MakeStateOf<CDialogState>(type, dialogId);
    }
}

}  // namespace

CountedPtr<CDialogState> MakeDialogState(int32_t type, int32_t dialogId) {
    return CountedPtr<CDialogState>(MakeStateObject(type, dialogId));
}
