#pragma once
// Commands log what their work throws and go on: "An Exception is caught in <class>::Do:
// Something bad happened.\n".
#include <utility>

void LogCaughtInDo(const char* className);

// Runs work; whatever it throws ends in caught() instead.
template <class Work, class Caught>
void RunOrCatch(Work&& work, Caught&& caught) {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        std::forward<Caught>(caught)();
    }
}

template <class Work>
void RunCaught(const char* className, Work&& work) {
    RunOrCatch(std::forward<Work>(work), [className] { LogCaughtInDo(className); });
}
