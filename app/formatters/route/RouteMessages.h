#pragma once
// The message boxes and follow-ups of the route, storage and guidance commands. A box whose
// requester cannot be made frees the commands of its buttons, so nothing stays idle.
#include <cstdint>
#include <string>

class CGUICommand;

namespace route_message {
constexpr int32_t kPopupId = 135;
constexpr int32_t kOneButtonMode = 1;
constexpr int32_t kTwoButtonMode = 2;
constexpr int32_t kOkButton = 357;
constexpr int32_t kYesButton = 126;
constexpr int32_t kNoButton = 127;
}  // namespace route_message

// The loaded language's text of the id; empty without texts.
std::wstring RouteText(int32_t id);
// Queued on the command handler; nothing for null.
void QueueRouteCommand(CGUICommand* command);

// One button with its label text and command (null: the button only closes the box).
void QueueOneButtonBox(const std::wstring& text, int32_t buttonText, CGUICommand* command = nullptr);
void QueueOneButtonBox(int32_t textId, int32_t buttonText, CGUICommand* command = nullptr);
// Button A, then button B, each with its label text and command (null: none).
void QueueTwoButtonBox(const std::wstring& text, int32_t textA, CGUICommand* commandA, int32_t textB,
                       CGUICommand* commandB);
// The usual question: button A 127 runs the discarding command, button B 126 the
// confirming one.
void QueueQuestion(int32_t textId, CGUICommand* confirm, CGUICommand* discard = nullptr);

// Queued for one run; the handler deletes it afterwards. Nothing for null.
void RunOnce(CGUICommand* command);
