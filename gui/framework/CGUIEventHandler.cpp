#include "gui/framework/CGUIEventHandler.h"

#include <memory>

#include "gui/framework/CGUIObject.h"

namespace {
std::unique_ptr<CGUIEventHandler> g_eventHandler;
}

CGUIEventHandler* CGUIEventHandler::CreateInstance() {
    if (!g_eventHandler) g_eventHandler.reset(new CGUIEventHandler());
    return g_eventHandler.get();
}

CGUIEventHandler* CGUIEventHandler::GetInstance() { return g_eventHandler.get(); }
void CGUIEventHandler::DeleteInstance() { g_eventHandler.reset(); }

CGUIEventHandler::~CGUIEventHandler() = default;

void CGUIEventHandler::SetFocussedObject(CGUIObject* object) {
    if (!object && focused_) static_cast<void>(focused_->ReleaseFocus());
    focused_ = object;
}

CGUIObject* CGUIEventHandler::GetModalDialog() const {
    return modalDialogs_.GetLast() ? modalDialogs_.GetLast()->element : nullptr;
}

bool CGUIEventHandler::IsInModalStack(CGUIObject* object) const { return modalDialogs_.Contains(object); }

void CGUIEventHandler::SetInputBlocked(bool on) {
    inputBlocked_ = on;
    if (!on) pressed_ = nullptr;
}

void CGUIEventHandler::ObjectDestroyed(CGUIObject* object) {
    if (highlighted_ == object) highlighted_ = nullptr;
    if (focused_ == object) SetFocussedObject(nullptr);
    if (previousHighlighted_ == object) previousHighlighted_ = nullptr;
    if (pressed_ == object) pressed_ = nullptr;
    if (underPointer_ == object) underPointer_ = nullptr;
    // The modal-stack release rules come with the dispatch; until then the entry goes.
    modalDialogs_.Remove(modalDialogs_.Find(object));
    if (dispatchCursor_ == object) dispatchCursor_ = nullptr;
}
