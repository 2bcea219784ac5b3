#pragma once
// The navigation core's components the status bar reads. A formatter never makes the core:
// without one there is no TMC manager and the logbook is not recording.
#include <optional>

#include "foundation/pointers/IntfPtr.h"

class ITMCManager;

quor::IntfPtr<ITMCManager> CurrentTmcManager();
bool IsLogbookRecording();

// Tests: these answers in place of the core's (none: the core's again).
void OverrideTmcManagerForTesting(std::optional<quor::IntfPtr<ITMCManager>> manager);
void OverrideLogbookRecordingForTesting(std::optional<bool> recording);
