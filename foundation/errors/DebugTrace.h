#pragma once
// The engine's debug texts ("Constructor ...", "Destructor ...") come here and are
// discarded on purpose: only the GUI side's trace log produces output. Tests may install a
// sink that sees each call's format text; nothing is formatted or written.

using DebugTraceSink = void (*)(const wchar_t* format);
void SetDebugTraceSink(DebugTraceSink sink);
DebugTraceSink GetDebugTraceSink();

template <typename... Args>
inline const wchar_t* DebugTrace(const wchar_t* format, Args&&...) {
    if (DebugTraceSink sink = GetDebugTraceSink()) sink(format);
    return format;
}
