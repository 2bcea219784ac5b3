/*
 * Pairs each acquire call of the manager with the release call of the same source: the constructor
 * takes, the destructor gives back. Without a manager nothing is taken, both pointers stay null
 * and nothing is released.
 */
#include "app/controls/map/MapBitmapHold.h"

#include "app/shell/map/CMapControlManager.h"

MapBitmapHold::MapBitmapHold() : MapBitmapHold(Source::Map) {}

MapBitmapHold::MapBitmapHold(Source source) : manager_(CMapControlManager::GetInstance()), source_(source) {
    if (!manager_) return;
    bool handed = false;
    switch (source_) {
        case Source::Map: handed = manager_->AcquireMapBitmap(bitmap_); break;
        case Source::MainSchematic: handed = manager_->AcquireMainSchematicBitmap(bitmap_, mask_); break;
        case Source::SecondarySchematic: handed = manager_->AcquireSecondarySchematicBitmap(bitmap_, mask_); break;
    }
    // A refused request may have left something in the pointers, so they are cleared. The
    // destructor still releases, because it tests the manager and not the bitmap.
    if (!handed) {
        bitmap_ = nullptr;
        mask_ = nullptr;
    }
}

MapBitmapHold::~MapBitmapHold() {
    if (!manager_) return;
    switch (source_) {
        case Source::Map: static_cast<void>(manager_->ReleaseMapBitmap()); break;
        case Source::MainSchematic: static_cast<void>(manager_->ReleaseMainSchematicBitmap()); break;
        case Source::SecondarySchematic: static_cast<void>(manager_->ReleaseSecondarySchematicBitmap()); break;
    }
}
