#pragma once
// A bitmap of the map control manager for one drawing: the map bitmap, or one of the two
// schematic pictures with its mask. Taking it leaves the provider's lock held (also when
// no bitmap comes back), so the hold gives it back exactly once when it goes, on every way
// out, and the drawing thread never waits for a lock nobody will leave.
#include "foundation/pointers/CountedPtr.h"
#include "platform/kit/Forward.h"

class CMapControlManager;

class MapBitmapHold {
public:
    enum class Source { Map, MainSchematic, SecondarySchematic };

    // The map bitmap.
    MapBitmapHold();
    explicit MapBitmapHold(Source source);
    ~MapBitmapHold();
    MapBitmapHold(const MapBitmapHold&) = delete;
    MapBitmapHold& operator=(const MapBitmapHold&) = delete;

    // Null when the manager handed out none.
    kit::KitTarget* Bitmap() const { return bitmap_; }
    // The schematic's transparency mask; null for the map bitmap or when none came.
    kit::KitBitmap* Mask() const { return mask_; }

private:
    CountedPtr<CMapControlManager> manager_;
    Source source_;
    kit::KitTarget* bitmap_ = nullptr;
    kit::KitBitmap* mask_ = nullptr;
};
