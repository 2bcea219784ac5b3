#pragma once
// The display texts of names a map layer has read, by name reference: a moving map asks
// for the same few hundred names frame after frame, each read and widened from the names
// file again otherwise. Only texts read without a failure are kept, so a failing name still
// fails (and records its error) every time. Direct-mapped and fixed in size; a slot's text
// keeps its storage, so a warm frame allocates nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class LabelTextCache {
public:
    LabelTextCache();

    // The text kept for the name, or null.
    const std::wstring* Find(int32_t nameId) const {
        const Slot& slot = slots_[SlotOf(nameId)];
        return slot.used && slot.nameId == nameId ? &slot.text : nullptr;
    }
    void Keep(int32_t nameId, const std::wstring& text);
    // Forgets every text (another name source).
    void Clear();

private:
    static constexpr size_t kSlots = 1024;
    struct Slot {
        int32_t nameId = 0;
        bool used = false;
        std::wstring text;
    };
    static size_t SlotOf(int32_t nameId) {
        // Name references are file offsets, often a multiple of a small power of two.
        const uint32_t h = static_cast<uint32_t>(nameId) * 2654435761u;
        return h >> (32 - 10);
    }
    static_assert(kSlots == size_t{1} << 10);
    std::vector<Slot> slots_;
};
