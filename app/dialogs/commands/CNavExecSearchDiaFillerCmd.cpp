/*
 * Turns a dialog's object ID into the filler command that belongs to that dialog and queues it.
 * The lookup happens when the command runs, so the dialog has to exist then, not when the ID is
 * read.
 */
#include "app/dialogs/commands/CNavExecSearchDiaFillerCmd.h"

#include <string>

#include "app/controls/base/ControlStream.h"
#include "app/dialogs/commands/DialogFillers.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/shell/CBaseFillerCmd.h"
#include "foundation/errors/CGUIException.h"

namespace mc = mapcommands;

void CNavExecSearchDiaFillerCmd::ReadFromStream() {
    ReadControlVersion("CNavExecSearchDiaFillerCmd::ReadFromStream");
    dialogObjectId_ = ReadControlInt();
}

void CNavExecSearchDiaFillerCmd::Do() {
    try {
        Run();
    } catch (const CGUIException&) {
        mc::LogError("CNavExecSearchDiaFillerCmd::Do: Caught an exception.\n");
    }
}

void CNavExecSearchDiaFillerCmd::Run() {
    const std::string name = "dialog with object handle " + std::to_string(dialogObjectId_);
    // The result is a reference, so the code below has no null case to handle.
    CGUIObject& dialog = mc::CheckedNamed(dialogObjectId_, name.c_str());
    mc::Queue(DialogFillerCommand(&dialog));
}
