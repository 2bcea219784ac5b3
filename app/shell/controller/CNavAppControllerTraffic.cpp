// Traffic-message decisions: stand-ins until they are built.
#include "app/shell/controller/CNavAppController.h"

void CNavAppController::OnTMCMessagesChanged() {}

void CNavAppController::ShowTMCDecisionRequest() { RaiseEvent(kEventTmcDecision); }
