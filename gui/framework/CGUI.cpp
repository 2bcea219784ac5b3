#include "gui/framework/CGUI.h"

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIEventHandler.h"

namespace {
CGUI* g_root = nullptr;
}

CGUI::CGUI(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height, const int32_t& objectId)
    : CGUICompositeObject(x, y, width, height, nullptr, objectId) {
    if (g_root) throw CGUITrace::GetInstance().LogError("ERROR: ", "Trying to create a second instance of CGUI!\n");
    suspended_ = false;
    g_root = this;
    running_ = true;
}

CGUI::~CGUI() {
    refused_.RemoveAll();
    // Cleared so that a later root can be made (tests make one per case).
    if (g_root == this) g_root = nullptr;
}

CGUI* CGUI::GetInstance() { return g_root; }

bool CGUI::FocusFirstObject() {
    if (CGUICompositeObject::FocusFirstObject()) return true;
    if (CGUIEventHandler* handler = CGUIEventHandler::GetInstance()) handler->SetFocussedObject(nullptr);
    return false;
}

void CGUI::Quit() { running_ = false; }

void CGUI::SetBestCandidate(CGUIObject* candidate, uint32_t distance) {
    bestCandidate_ = candidate;
    bestDistance_ = distance;
}

void CGUI::ResetSearch() {
    bestDistance_ = UINT32_MAX;
    bestCandidate_ = nullptr;
}

bool CGUI::MoveFocus(int32_t direction) {
    ResetSearch();
    lowerBound_ = 0;
    refused_.RemoveAll();
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    CGUIObject* focused = handler ? handler->GetFocussedObject() : nullptr;
    if (!focused) return false;
    int32_t neighbourId = 0;
    switch (direction) {
        case kLeft: neighbourId = focused->GetNeighbour(CGUIObject::kLeft); break;
        case kRight: neighbourId = focused->GetNeighbour(CGUIObject::kRight); break;
        case kUp: neighbourId = focused->GetNeighbour(CGUIObject::kUp); break;
        case kDown: neighbourId = focused->GetNeighbour(CGUIObject::kDown); break;
        default: break;
    }
    if (CGUIObject* neighbour = GetObjectByID(neighbourId); neighbour && neighbour->RequestFocus()) return true;
    for (;;) {
        CollectFocusCandidate(direction);
        CGUIObject* best = bestCandidate_;
        if (!best) return false;
        if (best->RequestFocus()) return true;
        refused_.PushBack(best);
        lowerBound_ = bestDistance_;
        ResetSearch();
    }
}
