/*
 * Queues two commands, the toggle of the message's mark and then a filler for the traffic message
 * list with a fresh formatter.
 */
#include "app/dialogs/commands/CNavToggleTMCMessageModeCmd.h"

#include <memory>

#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/fillers/TMCMessageFillers.h"
#include "app/formatters/traffic/CTMCMessageListFormatter.h"
#include "app/formatters/traffic/TrafficCommands.h"
#include "foundation/errors/CGUIException.h"

namespace {

constexpr int32_t kTrafficMessageList = 441;

}  // namespace

void CNavToggleTMCMessageModeCmd::Do() {
    try {
        // Must be queued ahead of the filler, which would otherwise list the message in its old
        // state.
        mapcommands::Queue(new CToggleTMCMessageCmd(static_cast<uint32_t>(messageId_)));
        mapcommands::Queue(
            new CZorvatTMCDialogFillerCmd(kTrafficMessageList, std::make_unique<CTMCMessageListFormatter>()));
    } catch (const CGUIException&) {
        mapcommands::LogError("CNavToggleTMCMessageModeCmd::Do: Caught an exception.\n");
    }
}
