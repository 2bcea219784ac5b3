#pragma once
// A target storage in which targets can be pinned to a place of the list; the others float
// and fill the places no pinned target takes. RemoveAt takes a pinned target's place number.
#include "engine/routing/targets/ITargetStorage.h"

class IExtendedTargetStorage : public ITargetStorage {
public:
    [[nodiscard]] virtual bool PinAt(unsigned place) = 0;
    [[nodiscard]] virtual bool Pin(ITargetPtr target) = 0;
    [[nodiscard]] virtual bool UnpinAt(unsigned place) = 0;
    [[nodiscard]] virtual bool Unpin(ITargetPtr target) = 0;
    [[nodiscard]] virtual bool MoveUpAt(unsigned place) = 0;
    [[nodiscard]] virtual bool MoveUp(ITargetPtr target) = 0;
    [[nodiscard]] virtual bool MoveDownAt(unsigned place) = 0;
    [[nodiscard]] virtual bool MoveDown(ITargetPtr target) = 0;
    virtual bool IsPinned(ITargetPtr target) = 0;
};
