/*
 * Makes the selected stored destination the home address by queueing two commands that build on
 * each other; options other than 0 are ignored. The command given to the constructor or read from
 * the stream is only held, and is taken off the command handler when it is replaced or this object
 * goes.
 */
#include "app/dialogs/commands/CNavAddressBookOptionsCmd.h"

#include "app/controls/base/ControlStream.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/formatters/route/TargetPlaceCommands.h"
#include "app/formatters/route/TargetStorageCommands.h"
#include "app/shell/CommandRemoval.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUIFactory.h"

namespace mc = mapcommands;

CNavAddressBookOptionsCmd::~CNavAddressBookOptionsCmd() { RemoveFromCommandHandler(command_); }

void CNavAddressBookOptionsCmd::ReadFromStream() {
    ReadControlVersion("CNavAddressBookOptionsCmd::ReadFromStream");
    option_ = ReadControlInt();
    RemoveFromCommandHandler(command_);
    // Cleared before the load: should loading throw, the destructor would otherwise remove the old
    // command a second time.
    command_ = nullptr;
    command_ = CGUIFactory::LoadCommandFromStream();
}

void CNavAddressBookOptionsCmd::Do() {
    if (option_ != kSetHome) return;
    try {
        // Both go on the next pass, in this order: the selection becomes the last target,
        // which then becomes home.
        mc::Queue(new CSelectStoredTargetCmd());
        mc::Queue(new CSetHomeFromLastTargetCmd(nullptr));
    } catch (const CGUIException&) {
        SetExecuteOnce(true);
        mc::LogError("CNavAddressBookOptionsCmd::Do: An exception happens.\n");
    }
}
