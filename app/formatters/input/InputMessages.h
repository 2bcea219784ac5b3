#pragma once
// The one-button message boxes of the search input: a localised text and a localised
// button label, with the button's command (null: none). Nothing is queued when no message
// box can be made.
#include <cstdint>
#include <string>

class CGUICommand;

namespace upper {
struct ListBoxRequest;
}

namespace input_message {
constexpr int32_t kPopupId = 135;
constexpr int32_t kOkButtonText = 357;
}  // namespace input_message

// Queues the command on the command handler; null queues nothing.
void QueueInputCommand(CGUICommand* command);

void QueueInputMessage(int32_t textId, int32_t mode, CGUICommand* followUp);
// The same with a text of its own.
void QueueInputMessageText(const std::wstring& text, int32_t mode, CGUICommand* followUp);

// The root object of the current dialog state's dialog; false (logged) for a state
// without dialog.
[[nodiscard]] bool CurrentDialogRootObject(int32_t& root);

// Queues the list box; without a formatter or when no list box can be made, the formatter
// and the callback are freed instead.
void QueueListBox(const upper::ListBoxRequest& list);
