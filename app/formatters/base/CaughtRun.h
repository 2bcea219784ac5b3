#pragma once
// Commands log what their work throws and go on: "An Exception is caught in <class>::Do:
// Something bad happened.\n".
#include <utility>

void LogCaughtInDo(const char* className);

template <class Work>
void RunCaught(const char* className, Work&& work) {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        LogCaughtInDo(className);
    }
}
