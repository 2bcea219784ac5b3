#pragma once
// The base of the overlays that draw on every map frame: Register enters a delegate in the
// map view's listener list that calls OnDrawOverlay with the frame's canvas at the end of
// each drawing pass; Unregister (and the destructor) takes it out again.
#include "app/shell/map/IMapManagerCore.h"

class ICanvas;

class CMapOverlay {
public:
    CMapOverlay() = default;
    virtual ~CMapOverlay();
    CMapOverlay(const CMapOverlay&) = delete;
    CMapOverlay& operator=(const CMapOverlay&) = delete;

    // False for no list or when memory is short; an overlay registered already stays so.
    bool Register(IMapManagerCore::MapListeners* listeners);
    void Unregister();
    bool IsRegistered() const { return listeners_ != nullptr; }

    virtual void OnDrawOverlay(ICanvas& canvas) = 0;

private:
    IMapManagerCore::MapListeners* listeners_ = nullptr;
};
