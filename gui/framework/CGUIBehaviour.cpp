/*
 * Declines every input by default: each reaction ignores its arguments, so a null object or event
 * does no harm here, and returns false. A subclass overrides just the reactions it handles; the
 * others leave the input unhandled.
 */
#include "gui/framework/CGUIBehaviour.h"

bool CGUIBehaviour::DoClick(const int32_t&, const int32_t&) { return false; }
bool CGUIBehaviour::DoLongClick(const int32_t&, const int32_t&) { return false; }
bool CGUIBehaviour::DoDoubleClick(const int32_t&, const int32_t&) { return false; }
bool CGUIBehaviour::DoButtonDown(const int32_t&, const int32_t&) { return false; }
bool CGUIBehaviour::DoButtonUp(const int32_t&, const int32_t&) { return false; }
bool CGUIBehaviour::FocusPreviousBefore(CGUIObject*, bool) { return false; }
bool CGUIBehaviour::FocusNextAfter(CGUIObject*, bool) { return false; }
bool CGUIBehaviour::DoStepDown() { return false; }
bool CGUIBehaviour::DoStepUp() { return false; }
bool CGUIBehaviour::DoDrag(const int32_t&, const int32_t&, const int32_t&, const int32_t&) { return false; }
bool CGUIBehaviour::DoUserEvent(CGUIEvent*) { return false; }
