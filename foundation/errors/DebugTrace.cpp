#include "foundation/errors/DebugTrace.h"

#include <atomic>

namespace {
std::atomic<DebugTraceSink> g_debugTraceSink{nullptr};
}

void SetDebugTraceSink(DebugTraceSink sink) { g_debugTraceSink.store(sink); }
DebugTraceSink GetDebugTraceSink() { return g_debugTraceSink.load(); }
