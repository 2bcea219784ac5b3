#pragma once
// What the popup handlers share: their stream's version check, closing their popup, the
// catch path that logs and closes it, and the check of a typed name before it is stored.
#include <cstdint>
#include <string>

class CGUICommand;
class CGUIObject;
class CGUIString;

namespace popuphandlers {

// Reads the version; above 1 logs "<Class>::ReadFromStream: Incompatible class version!
// Current version is 1, read version is <v>.\n" and throws.
void ReadVersion(const char* className);
// Queues CNavDestroyPopupCmd(popup, fade, keyboard, follow-up) to run once.
void ClosePopup(int32_t popupDialogId, int32_t fadeObjectId, bool destroyKeyboard, CGUICommand* followUp = nullptr);
// Logs "ERROR: " + text + action + " .\n" and closes the popup without follow-up.
void CatchPath(const char* text, int32_t action, int32_t popupDialogId, int32_t fadeObjectId, bool destroyKeyboard);
// Queues the command to run once (add, then remove); null queues nothing.
void QueueOnce(CGUICommand* command);
// Whether a toggle entry or a selection row is selected; any other object (or none) is not.
bool IsEntrySelected(const CGUIObject* entry);

constexpr size_t kMaxNameLength = 64;
// The name without leading and trailing blanks when it can name a stored file: not empty,
// at most 64 characters, no control characters, none of \ / : * ? " < > |, not "." or
// ".."; empty otherwise.
std::wstring PlainName(const std::wstring& typed);
// Logs "ERROR: <Class>::Do: The name is not a plain file name.\n".
void LogNotPlainName(const char* className);

}  // namespace popuphandlers
