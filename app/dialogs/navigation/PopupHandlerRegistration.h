#pragma once
// The factory slots of the standard popups' handlers; filled by the dialogs' registration.
void RegisterPopupHandlers();
void UnregisterPopupHandlers();
