#pragma once
// The engine's debug texts ("Constructor ...", "Destructor ...") come here and are
// discarded on purpose: only the GUI side's trace log produces output.

template <typename... Args>
inline const wchar_t* DebugTrace(const wchar_t* format, Args&&...) {
    return format;
}
