#pragma once
// The start-up check of the archives the program needs: the configured map archive and the
// voice archives of the sounds folder. Each one that fails is named in the log (and with
// it on stderr). The first failed map and voice archive are recorded on the controller, so
// that the root state's first entry shows the unusable-file message with its name.
#include <string>
#include <vector>

class CNavAppController;
class IStartupCore;

// The archives that failed, in the order checked.
std::vector<std::wstring> CheckStartupArchives(IStartupCore& core, CNavAppController& controller);
