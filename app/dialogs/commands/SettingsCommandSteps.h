#pragma once
// The steps the settings commands share: objects found through the GUI root, the
// "ERROR: " log with its exception, message boxes through the shell's request, and a
// redraw of the whole screen.
#include <cstdint>
#include <string>

class CGUICommand;
class CGUIObject;

namespace settingscmd {

// Null when there is no GUI root or no such object.
CGUIObject* FindObject(int32_t id);
// Logs the message with "ERROR: " and throws it as CGUIException.
[[noreturn]] void Fail(const std::string& message);
void LogError(const std::string& message);
// An animated box with one button, or two when the second has a label.
// Nothing is queued when it cannot be made (the follow-ups are freed then).
void QueueMessageBox(const std::wstring& text, int32_t buttonTextId, CGUICommand* followUp,
                     int32_t secondButtonTextId = 0, CGUICommand* secondFollowUp = nullptr);
void InvalidateScreen();

}  // namespace settingscmd
