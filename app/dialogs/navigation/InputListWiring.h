#pragma once
// What the switch-to commands of the input dialogs share: the wait animation that runs
// while they wire the dialog (stopped on every way out), and the wiring of one input list
// to its dialog filler, its list search command with the shared result filler, the
// keyboard and its list number.
#include <cstdint>

class CGUICommand;
class CGUICompositeObject;
class CGUIObject;
class CNavComplexList;
class CNavListSearchCommand;

// Starts the main dialog's wait animation; stops it when it goes.
class WaitAnimationScope {
public:
    WaitAnimationScope();
    ~WaitAnimationScope();
    WaitAnimationScope(const WaitAnimationScope&) = delete;
    WaitAnimationScope& operator=(const WaitAnimationScope&) = delete;
};

struct InputListSetup {
    CGUICommand* dialogFiller;  // the list's commit command (the dialog's own filler)
    CGUICommand* sharedFiller;  // queued by the search commands after a search
    CGUIObject* keyboard;
    int32_t keyboardLayout;
    int32_t listNumber;
};

// The list's commit command, search command (which the list owns; null leaves it without
// one), keyboard and list number; nothing else. With openListTrigger a list that opens at once (header gap 0)
// searches again when its text becomes empty.
void AttachInputList(CNavComplexList& list, CNavListSearchCommand* search, CGUICommand* dialogFiller,
                     CGUIObject* keyboard, int32_t keyboardLayout, int32_t listNumber, bool openListTrigger);

// Brings the list to the front of the dialog and wires it; the list owns the search command.
void WireInputList(CGUICompositeObject& dialog, CNavComplexList& list, CNavListSearchCommand* search,
                   const InputListSetup& setup);
