#pragma once
// What the search dialog and wizard commands share: the device search dialog and its lists
// looked up optionally or as required, the lists' header lines, and queued switches.
#include <cstdint>

#include "foundation/strings/CGUIString.h"

class CGUICommand;
class CGUIObject;
class CNavComplexList;
class CZorvatSearchDialogBase;

namespace wizardsteps {

// The same through the checked lookup (logged and thrown when missing); another class fails.
CZorvatSearchDialogBase& CheckedDialog(int32_t id);
// The root's complex list with the ID; null when missing, of another class or for ID 0.
CNavComplexList* FindList(int32_t id);
CNavComplexList& CheckedList(int32_t id);
// The text of header line `line`; empty without header, line or text.
CGUIString HeaderLine(const CNavComplexList& list, int32_t line);
void SetHeaderLine(CNavComplexList& list, int32_t line, const CGUIString& text);
// Shown or hidden with its children (a composite's); shown ones come to the front of their parent.
void ShowWithChildren(CGUIObject& object);
void HideWithChildren(CGUIObject& object);
// The results below the search manager's selected result (a missing one gives an empty
// search), counted up to limit (0: all); -1 when they cannot be counted.
int32_t CountBelowSelection(unsigned limit);
// A device switch (ZorvatSwitchDialogCommand) without follow-up, check flag set, queued for
// one run.
void QueueDeviceSwitch(int32_t fromDialog, int32_t toDialog, int32_t triggerObject);

}  // namespace wizardsteps
