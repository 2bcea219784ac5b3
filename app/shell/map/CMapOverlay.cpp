/*
 * Enters an overlay in a map listener list and takes it out again; the stored list pointer alone
 * records whether it is registered.
 */
#include "app/shell/map/CMapOverlay.h"

#include "engine/render/canvas/IDrawingContext.h"

CMapOverlay::~CMapOverlay() { Unregister(); }

bool CMapOverlay::Register(IMapManagerCore::MapListeners* listeners) {
    if (listeners_ != nullptr) return true;
    if (listeners == nullptr) return false;
    const bool added = listeners->AddCall(this, [this](IDrawingContext* canvas) {
        if (canvas != nullptr) OnDrawOverlay(*canvas);
    });
    // Stored after a successful add, so a failed Register can be tried again.
    if (added) listeners_ = listeners;
    return added;
}

void CMapOverlay::Unregister() {
    if (listeners_ == nullptr) return;
    listeners_->RemoveTarget(this);
    listeners_ = nullptr;
}
