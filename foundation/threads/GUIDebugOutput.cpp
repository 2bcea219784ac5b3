/*
 * Widens a text and sends it out in one call; null sends nothing.
 */
#include "foundation/threads/GUIDebugOutput.h"

#include <string>

#include "platform/debug/DebugOutput.h"

void GUIDebugOutput(const char* text) {
    constexpr size_t kMaxCharacters = 255;
    if (text == nullptr) return;
    std::wstring wide;
    for (size_t i = 0; i < kMaxCharacters && text[i] != '\0'; ++i) {
        // Without the unsigned step, byte 228 could widen as a negative value.
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(text[i])));
    }
    platform::OutputDebugString(wide);
}
