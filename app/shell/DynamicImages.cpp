/*
 * Hands out image IDs by probing the graphics wrapper's table, so no separate list of used IDs is
 * kept. Registration searches, stores and counts the first use under one lock.
 */
#include "app/shell/DynamicImages.h"

#include "foundation/errors/CGUITrace.h"
#include "foundation/gfx/GUIBitmapPair.h"
#include "foundation/threads/RecursiveLock.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGfxWrapeGML.h"

RecursiveLock& DynamicImageLock() {
    static RecursiveLock lock;
    return lock;
}

int32_t GetFreeDynamicImageID() {
    // The lock must be recursive: RegisterDynamicImage already holds it when it calls this.
    RecursiveLockGuard guard(DynamicImageLock());
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    for (int32_t id = kFirstDynamicImageID; id <= kLastDynamicImageID; ++id) {
        // Without a graphics wrapper the first ID, 703, is returned.
        if (gfx == nullptr || gfx->GetImage(id) == nullptr) return id;
    }
    static_cast<void>(
        CGUITrace::GetInstance().LogError("ERROR: ", "Unable to generate dynamic image ID. All IDs are in use.\n"));
    return 0;
}

int32_t RegisterDynamicImage(std::unique_ptr<GUIBitmapPair>& entry) {
    RecursiveLockGuard guard(DynamicImageLock());
    auto* table = dynamic_cast<CGfxWrapeGML*>(CGfxWrap::GetInstance());
    if (table == nullptr) return 0;
    const int32_t id = GetFreeDynamicImageID();
    if (id == 0) return 0;
    // Stored before the lock is released, so another thread's search cannot pick the same ID.
    static_cast<void>(table->SetImage(entry, id));
    if (CGUIResourceManager* resources = CGUIResourceManager::GetInstance()) resources->RequestImageResource(id);
    return id;
}

void FreeDynamicImage(int32_t imageId) {
    if (imageId < kFirstDynamicImageID || imageId > kLastDynamicImageID) return;
    RecursiveLockGuard guard(DynamicImageLock());
    if (CGUIResourceManager* resources = CGUIResourceManager::GetInstance()) resources->FreeImageResource(imageId);
}
