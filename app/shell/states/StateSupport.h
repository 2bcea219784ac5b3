#pragma once
// What the dialog state classes share: type tests on neighbours that may be missing, the
// controller's route state, and queueing commands whose parts may fail to be made.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "foundation/pointers/CountedPtr.h"

class CDialogState;
class CGUICommand;

namespace dialogstates {

// The stack runs forward (a push) rather than back.
bool IsForward();
bool IsType(const CountedPtr<CDialogState>& state, int32_t type);
bool IsOneOf(int32_t value, std::initializer_list<int32_t> values);
// Whether routing holds a calculated route; the number of targets of the route plan, and
// whether it has changes not saved.
bool HasRoute();
int RoutePlanTargetCount();
bool RoutePlanModified();
// Queues the command; when it was not made, the commands it would have held are dropped.
void QueueHolding(CGUICommand* command, std::initializer_list<CGUICommand*> held = {});
// A message box with one button (its label a text id) whose command is the follow-up.
void QueueMessage(const std::wstring& text, int32_t buttonTextId, CGUICommand* followUp = nullptr);
// CStopNavigationCmd, then the command (a route plan change).
void QueueStopThen(CGUICommand* planChange);

}  // namespace dialogstates
