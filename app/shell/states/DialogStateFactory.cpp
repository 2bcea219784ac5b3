#include "app/shell/states/DialogStateFactory.h"

#include <new>

#include "app/shell/UpperClasses.h"
#include "app/shell/states/CDialogState.h"

CountedPtr<CDialogState> MakeDialogState(int32_t type, int32_t dialogId) {
    if (type == CDialogState::kMapType) return CountedPtr<CDialogState>(upper::mapDialogState.Create(type, dialogId));
    return CountedPtr<CDialogState>(new (std::nothrow) CDialogState(type, dialogId));
}
