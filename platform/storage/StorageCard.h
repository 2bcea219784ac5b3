#pragma once
// The device's storage card slot. Removing the card is posted to every window that asked
// for card notifications; the message carries no data.
#include <cstdint>

#include "platform/windows/Window.h"

namespace platform {

bool IsCardPresent();
// False when no card was in.
bool RemoveCard();
// False when a card was in already.
bool InsertCard();

void RequestCardNotifications(WindowHandle window, uint32_t message);
bool StopCardNotifications(WindowHandle window);

// A card in, every window forgotten (test set-up).
void ResetStorageCard();

}  // namespace platform
