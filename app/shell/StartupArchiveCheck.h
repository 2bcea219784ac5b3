#pragma once
// The start-up check of the archives the program needs: the configured map archive and the
// voice archives of the sounds folder. Each one that fails is named in the log (and with
// it on stderr). The first failed map and voice archive are recorded on the controller, so
// that the root state's first entry shows the unusable-file message with its name.
#include <string>
#include <vector>

class CNavAppController;
class IStartupCore;

// The archives that failed, in the order checked. mapChecked: the start-up opened the map
// set itself, which checks the map before reading it (StartupMapArchivePasses).
std::vector<std::wstring> CheckStartupArchives(IStartupCore& core, CNavAppController& controller,
                                               bool mapChecked = false);

// A map archive the start-up is about to open: false (and named in the log) when it is
// missing or fails the archive check, so that it is never read.
bool StartupMapArchivePasses(const std::wstring& path);
