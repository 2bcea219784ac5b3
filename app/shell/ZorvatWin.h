#pragma once
// The program's entry: the log file, the application object, Init, Run and Exit.
#include "platform/Handle.h"

// Always 0. An exception is logged with this file's module path and handler line.
int WinMain(platform::Handle instance, platform::Handle previousInstance, const wchar_t* commandLine, int showCommand);
