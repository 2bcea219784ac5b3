#pragma once
// The map bitmap for one drawing: taken from the map control manager, which holds the
// bitmap owner's lock from then on, and given back exactly once when the hold goes, on
// every way out, so the drawing thread never waits for a lock nobody will leave.
#include "foundation/pointers/CountedPtr.h"
#include "platform/kit/Forward.h"

class CMapControlManager;

class MapBitmapHold {
public:
    MapBitmapHold();
    ~MapBitmapHold();
    MapBitmapHold(const MapBitmapHold&) = delete;
    MapBitmapHold& operator=(const MapBitmapHold&) = delete;

    // Null when the manager handed out none.
    kit::KitTarget* Bitmap() const { return bitmap_; }

private:
    CountedPtr<CMapControlManager> manager_;
    kit::KitTarget* bitmap_ = nullptr;
};
