#pragma once
// The program's entry: the application object, its log file, Init, Run and Exit.
#include "platform/Handle.h"

// 0 after a run, and when another instance was running and was brought to the front; 1
// when the program could not start or its run ended by an exception. An exception is
// logged with this file's module path and handler line.
int WinMain(platform::Handle instance, platform::Handle previousInstance, const wchar_t* commandLine, int showCommand);
