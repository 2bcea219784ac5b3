#pragma once
// Ctrl-C asks the transfer to stop: the first one raises the flag (the transfer ends before
// its next chunk and removes the partial file); a second one ends the program at once.
#include <atomic>

// Installs the handler once; the flag it raises.
const std::atomic<bool>& InstallInterruptHandler();
