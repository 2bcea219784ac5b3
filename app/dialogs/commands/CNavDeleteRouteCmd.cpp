/*
 * Deletes nothing directly: it makes sure the load-route dialog is there, then queues the route
 * deletion in its asking mode.
 */
#include "app/dialogs/commands/CNavDeleteRouteCmd.h"

#include "app/controls/base/ControlStream.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/formatters/route/RouteStorageCommands.h"
#include "foundation/errors/CGUIException.h"

namespace mc = mapcommands;

void CNavDeleteRouteCmd::ReadFromStream() { ReadControlVersion("CNavDeleteRouteCmd::ReadFromStream"); }

void CNavDeleteRouteCmd::Do() {
    try {
        Run();
    } catch (const CGUIException&) {
        mc::LogError("CNavDeleteRouteCmd::Do: Caught an exception. Something bad happened.\n");
    }
}

void CNavDeleteRouteCmd::Run() {
    // The lookup serves as a gate: the dialog pointer itself is not used, and a CGUIException
    // raised here is logged by Do.
    if (mc::Find(kLoadRouteDialog) == nullptr) {
        mc::Fail("CNavDeleteRouteCmd::Do: Did not find the 'load route' dialog pointer.\n");
    }
    mc::Queue(new CDeleteSelectedRouteCmd(CDeleteSelectedRouteCmd::kAsk, nullptr));
}
