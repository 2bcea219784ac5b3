// Destination arrival: a stand-in until the route commands are built.
#include "app/shell/controller/CNavAppController.h"

void CNavAppController::OnDestinationReached(bool) {}
