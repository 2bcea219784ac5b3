#include "app/dialogs/commands/CIssueMP3PlayerCmd.h"

#include "app/controls/base/ControlStream.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/formatters/device/CLaunchMediaPlayerCmd.h"

void CIssueMP3PlayerCmd::ReadFromStream() { ReadControlVersion("CIssueMP3PlayerCmd::ReadFromStream"); }

// The launch command leaves the handler by itself.
void CIssueMP3PlayerCmd::Do() { mapcommands::Queue(new CLaunchMediaPlayerCmd()); }
