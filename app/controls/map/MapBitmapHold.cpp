#include "app/controls/map/MapBitmapHold.h"

#include "app/shell/map/CMapControlManager.h"

MapBitmapHold::MapBitmapHold() : manager_(CMapControlManager::GetInstance()) {
    if (manager_ && !manager_->AcquireMapBitmap(bitmap_)) bitmap_ = nullptr;
}

MapBitmapHold::~MapBitmapHold() {
    if (manager_) static_cast<void>(manager_->ReleaseMapBitmap());
}
