#pragma once
// The platform's folder dialog. As with the open-file dialog there is no user to ask: it
// gives the answer scripted for it and records the text it was shown.
#include <optional>
#include <string>

namespace platform {

// True when a folder was chosen (its path in `out`); false when cancelled.
bool BrowseForFolder(const wchar_t* text, std::wstring& out);

// The answer of the following dialogs: a folder, or nothing for "cancelled" (the default).
void ScriptFolderAnswer(const std::optional<std::wstring>& path);
// The text the last dialog showed (nothing before the first one).
std::optional<std::wstring> LastFolderDialogText();

}  // namespace platform
