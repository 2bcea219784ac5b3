#include "engine/render/map/LabelTextCache.h"

LabelTextCache::LabelTextCache() : slots_(kSlots) {}

void LabelTextCache::Keep(int32_t nameId, const std::wstring& text) {
    Slot& slot = slots_[SlotOf(nameId)];
    slot.nameId = nameId;
    slot.used = true;
    // assign keeps the slot's storage when it is large enough.
    slot.text.assign(text);
}

void LabelTextCache::Clear() {
    for (Slot& slot : slots_) slot.used = false;
}
