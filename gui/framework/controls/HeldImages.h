#pragma once
// A fixed set of image IDs whose resource uses a control holds: replacing the set gives the
// old uses back before the new ones are taken, and the uses still held go back with it.
#include <array>
#include <cstddef>
#include <cstdint>

#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUIStreamReader.h"

// N image IDs read as ints from the current stream reader.
template <size_t N>
std::array<int32_t, N> ReadImageIds() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    std::array<int32_t, N> ids{};
    for (int32_t& id : ids) id = reader.ReadInt();
    return ids;
}

template <size_t N>
class HeldImages {
public:
    HeldImages() { ids_.fill(0); }
    ~HeldImages() {
        for (int32_t id : ids_) CGUIResourceManager::GiveBackImageUse(id);
    }
    HeldImages(const HeldImages&) = delete;
    HeldImages& operator=(const HeldImages&) = delete;

    // A refused ID throws; the IDs before it are held, the ones from it on are 0, so
    // nothing is given back twice.
    void Replace(const std::array<int32_t, N>& ids) {
        CGUIResourceManager& resources = *CGUIResourceManager::GetInstance();
        for (int32_t& id : ids_) {
            const int32_t old = id;
            id = 0;
            resources.FreeImageResource(old);
        }
        for (size_t i = 0; i < N; ++i) {
            resources.RequestImageResource(ids[i]);
            ids_[i] = ids[i];
        }
    }
    int32_t operator[](size_t index) const { return ids_[index]; }
    const std::array<int32_t, N>& Ids() const { return ids_; }

private:
    std::array<int32_t, N> ids_;
};
