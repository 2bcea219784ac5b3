#pragma once
// A program function named and typed like a library function: `void Reset()`, defined in
// ProgramReset.cpp, away from the library's headers, as a program of ours might have one.

// Calls the program's Reset (from its own file, where the name means that one).
void CallProgramReset();
// How often the program's Reset ran.
int ProgramResetCalls();
