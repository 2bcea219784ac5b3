#pragma once
// The one-button message boxes of the search requests and commands: a localised text, the
// OK button (text 357) and an optional follow-up; nothing without the requester's slot.
#include <cstdint>
#include <string>

class CGUICommand;

constexpr int32_t kSearchMessageOkText = 357;

// Queued on the command handler; a follow-up is dropped when no box can be made.
void QueueSearchMessageBox(int32_t textId, CGUICommand* followUp = nullptr);
// The loaded language's text of the id; empty without a localisation handler.
std::wstring SearchMessageText(int32_t textId);
