#pragma once
// The platform's open-file dialog. There is no user here to ask: the dialog gives the
// answer that was scripted for it (tests, or a start-up option) and records what it was
// asked.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The dialog's request record.
struct OpenFileName {
    uint32_t structSize = 0;  // kOpenFileNameSize
    void* owner = nullptr;
    // Pairs of zero-terminated texts (description, pattern), the list ended by an empty text.
    const wchar_t* filter = nullptr;
    wchar_t* file = nullptr;  // receives the chosen path
    uint32_t maxFile = 0;     // characters of `file`, terminator included
    const wchar_t* title = nullptr;
    uint32_t flags = 0;
};
constexpr uint32_t kOpenFileNameSize = 76;

// True when a file was chosen: its path is copied into `file` (cut to fit). False for a
// cancelled dialog, a null record, one of another size, or a missing result buffer.
bool GetOpenFileName(OpenFileName* record);

// The answer of the following dialogs: a path, or nothing for "cancelled" (the default).
void ScriptOpenFileAnswer(const std::optional<std::wstring>& path);

// What the last dialog was asked.
struct OpenFileRequest {
    uint32_t structSize = 0;
    std::vector<std::wstring> filter;  // the texts of the filter list in order
    uint32_t maxFile = 0;
    std::wstring title;
};
std::optional<OpenFileRequest> LastOpenFileRequest();
void ClearOpenFileRequests();

}  // namespace platform
