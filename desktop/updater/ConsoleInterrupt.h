#pragma once
// Ctrl-C asks the transfer to stop: the first one raises the flag (the transfer ends before
// its next chunk and removes the partial file); a second one ends the program at once.
#include <atomic>

// Installs the handler; the flag it raises. It also raises the transfer's stop flag, so
// that the transfer stops before its next chunk whatever the main thread is doing.
const std::atomic<bool>& InstallInterruptHandler(std::atomic<bool>* stop);
