/*
 * Answers folder requests from a scripted value and remembers the text of the latest request. Both
 * sit in one state object, built on first use and read or written only under its mutex. A scripted
 * answer is not used up: it serves each later dialog until another replaces it.
 */
#include "platform/dialogs/FolderDialog.h"

#include <mutex>

namespace platform {
namespace {

struct FolderDialogState {
    std::mutex mutex;
    std::optional<std::wstring> answer;
    std::optional<std::wstring> lastText;
};

FolderDialogState& FolderState() {
    static FolderDialogState state;
    return state;
}

}  // namespace

bool BrowseForFolder(const wchar_t* text, std::wstring& out) {
    FolderDialogState& s = FolderState();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Recorded before the answer is looked at, so a cancelled dialog leaves its text too; a null
    // text is kept as an empty one.
    s.lastText = text ? std::wstring(text) : std::wstring();
    if (!s.answer) return false;
    out = *s.answer;
    return true;
}

void ScriptFolderAnswer(const std::optional<std::wstring>& path) {
    FolderDialogState& s = FolderState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.answer = path;
}

std::optional<std::wstring> LastFolderDialogText() {
    FolderDialogState& s = FolderState();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.lastText;
}

}  // namespace platform
