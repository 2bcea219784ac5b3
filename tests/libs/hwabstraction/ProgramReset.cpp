#include "tests/libs/hwabstraction/ProgramReset.h"

namespace {
int g_calls = 0;
}  // namespace

// The program's own, at global scope; no header declares it, on purpose.
void Reset() { ++g_calls; }

void CallProgramReset() { Reset(); }

int ProgramResetCalls() { return g_calls; }
